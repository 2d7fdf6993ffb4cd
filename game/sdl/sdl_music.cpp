#include "game/sdl/sdl_music.h"

namespace game {

std::unique_ptr<SdlMusic> SdlMusic::Make(const SdlLibrary& sdl, PlayEnds& ends, const char* soundFont) {
  if (!sdl.fluid) return nullptr;
  int frequency = 0;
  Uint16 format = 0;
  int channels = 0;
  // The synthesiser writes 16-bit stereo samples straight into the output.
  if (sdl.Mix_QuerySpec(&frequency, &format, &channels) == 0 || format != AUDIO_S16SYS || channels != 2) return nullptr;

  std::unique_ptr<SdlMusic> music(new SdlMusic(sdl, ends, frequency, soundFont));
  if (music->synth_.Synth() == nullptr) return nullptr;
  sdl.Mix_HookMusic(&SdlMusic::Render, music.get());
  return music;
}

SdlMusic::~SdlMusic() {
  if (synth_.Synth() == nullptr) return;  // never hooked
  // Unhooking waits for a render under way.
  sdl_.Mix_HookMusic(nullptr, nullptr);
  if (player_ != nullptr) fluid_.delete_fluid_player(player_);
}

void SdlMusic::DropPlayer() {
  rendering_ = false;
  owner_ = nullptr;
  if (player_ == nullptr) return;
  fluid_.delete_fluid_player(player_);
  player_ = nullptr;
  // As a new start of the mixer's MIDI music did: what sounded stops at once.
  fluid_.fluid_synth_all_sounds_off(synth_.Synth(), -1);
}

std::optional<std::uint32_t> SdlMusic::Start(const void* owner, const std::vector<std::uint8_t>& midi) {
  std::lock_guard lock(mutex_);
  DropPlayer();
  // A player of its own for each start: it plays the file once, from its start.
  player_ = fluid_.new_fluid_player(synth_.Synth());
  if (player_ == nullptr) return std::nullopt;
  if (fluid_.fluid_player_add_mem(player_, midi.data(), midi.size()) == FLUID_FAILED ||
      fluid_.fluid_player_play(player_) == FLUID_FAILED) {
    DropPlayer();
    return std::nullopt;
  }
  owner_ = owner;
  ended_ = false;
  rendering_ = true;
  return ends_.Count(PlayEnds::kMusic);
}

void SdlMusic::Pause(const void* owner) {
  std::lock_guard lock(mutex_);
  if (owner_ == owner) rendering_ = false;
}

bool SdlMusic::Resume(const void* owner) {
  std::lock_guard lock(mutex_);
  if (owner_ != owner || player_ == nullptr) return false;
  if (fluid_.fluid_player_get_status(player_) == FLUID_PLAYER_PLAYING) rendering_ = true;
  return true;
}

void SdlMusic::Drop(const void* owner) {
  std::lock_guard lock(mutex_);
  if (owner_ == owner) DropPlayer();
}

void SdlMusic::Render(void* self, Uint8* stream, int length) {
  auto& music = *static_cast<SdlMusic*>(self);
  std::lock_guard lock(music.mutex_);
  if (!music.rendering_) return;  // the stream holds silence
  const FluidLibrary& fluid = music.fluid_;
  fluid.fluid_synth_write_s16(music.synth_.Synth(), length / 4, stream, 0, 2, stream, 1, 2);
  const bool done = fluid.fluid_player_get_status(music.player_) == FLUID_PLAYER_DONE;
  // The length is known once the player has read the file, at its first event.
  const int lastTick = fluid.fluid_player_get_total_ticks(music.player_);
  if (!music.ended_ && (done || (lastTick > 0 && fluid.fluid_player_get_current_tick(music.player_) >= lastTick))) {
    music.ended_ = true;
    music.ends_.Add(PlayEnds::kMusic);
  }
  // Its last notes die away; then the mixer's MIDI music fell silent too.
  if (done) music.rendering_ = false;
}

}  // namespace game
