#include "game/sdl/sdl_music.h"

namespace game {
namespace {

// The game reports nothing, so neither does the synthesiser.
void DiscardFluidLog(int, const char*, void*) {}

constexpr int kLogLevels[] = {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG};

}  // namespace

std::unique_ptr<SdlMusic> SdlMusic::Make(const SdlLibrary& sdl, PlayEnds& ends, const char* soundFont) {
  if (!sdl.fluid) return nullptr;
  int frequency = 0;
  Uint16 format = 0;
  int channels = 0;
  // The synthesiser writes 16-bit stereo samples straight into the output.
  if (sdl.Mix_QuerySpec(&frequency, &format, &channels) == 0 || format != AUDIO_S16SYS || channels != 2) return nullptr;

  const FluidLibrary& fluid = *sdl.fluid;
  for (int level : kLogLevels) fluid.fluid_set_log_function(level, &DiscardFluidLog, nullptr);
  std::unique_ptr<SdlMusic> music(new SdlMusic(sdl, ends));
  music->settings_ = fluid.new_fluid_settings();
  if (music->settings_ == nullptr) return nullptr;
  fluid.fluid_settings_setnum(music->settings_, "synth.sample-rate", frequency);
  fluid.fluid_settings_setint(music->settings_, "synth.dynamic-sample-loading", 1);
  fluid.fluid_settings_setint(music->settings_, "synth.polyphony", kVoices);
  music->synth_ = fluid.new_fluid_synth(music->settings_);
  if (music->synth_ == nullptr || fluid.fluid_synth_sfload(music->synth_, soundFont, 1) == FLUID_FAILED) return nullptr;
  // The synthesiser's own default is a fifth of this.
  fluid.fluid_synth_set_gain(music->synth_, 1.0f);
  sdl.Mix_HookMusic(&SdlMusic::Render, music.get());
  return music;
}

SdlMusic::~SdlMusic() {
  // Unhooking waits for a render under way.
  if (player_ != nullptr || synth_ != nullptr) sdl_.Mix_HookMusic(nullptr, nullptr);
  if (player_ != nullptr) fluid_.delete_fluid_player(player_);
  if (synth_ != nullptr) fluid_.delete_fluid_synth(synth_);
  if (settings_ != nullptr) fluid_.delete_fluid_settings(settings_);
}

void SdlMusic::DropPlayer() {
  rendering_ = false;
  owner_ = nullptr;
  if (player_ == nullptr) return;
  fluid_.delete_fluid_player(player_);
  player_ = nullptr;
  // As a new start of the mixer's MIDI music did: what sounded stops at once.
  fluid_.fluid_synth_all_sounds_off(synth_, -1);
}

std::optional<std::uint32_t> SdlMusic::Start(const void* owner, const std::vector<std::uint8_t>& midi) {
  std::lock_guard lock(mutex_);
  DropPlayer();
  // A player of its own for each start: it plays the file once, from its start.
  player_ = fluid_.new_fluid_player(synth_);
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
  fluid.fluid_synth_write_s16(music.synth_, length / 4, stream, 0, 2, stream, 1, 2);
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
