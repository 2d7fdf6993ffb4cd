#include "game/sdl/sdl_media_devices.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <optional>

#include "common/bounded_file.h"
#include "game/sdl/sdl_library.h"
#include "game/sdl/sdl_music.h"

namespace game {
namespace {

// Larger files are not loaded: no tune of a game is near these sizes, and
// the synthesiser or the decoder would hold many times as much.
constexpr std::size_t kLargestMidiFile = 1u << 20;
constexpr std::size_t kLargestWaveFile = 16u << 20;

std::string LowerCased(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

bool StartsWith(const std::vector<std::uint8_t>& bytes, std::size_t at, const char* text) {
  const std::size_t length = std::strlen(text);
  return bytes.size() >= at + length && std::memcmp(bytes.data() + at, text, length) == 0;
}

// Whether the bytes are of the kind their name says, by the file's own
// marks: a Standard MIDI File, a RIFF/WAVE file.
bool IsOfItsKind(const std::vector<std::uint8_t>& bytes, bool music) {
  return music ? StartsWith(bytes, 0, "MThd") : StartsWith(bytes, 0, "RIFF") && StartsWith(bytes, 8, "WAVE");
}

// Gives the memory back (clear() would keep it).
void Release(std::vector<std::uint8_t>& bytes) { std::vector<std::uint8_t>().swap(bytes); }

}  // namespace

struct SdlMediaDevices::Device {
  bool music = false;
  std::string path;
  int slot = 0;  // its channel, or the music's place among the ends

  // Under the mutex.
  enum class File { Reading, Ready, Unusable } file = File::Reading;
  bool playing = false;          // asked to play, and not ended since
  bool atStart = true;           // nothing played since the open or the last seek
  bool atEnd = false;            // played to its end since
  bool begun = false;            // the sound thread has begun the latest play
  std::uint32_t endsBefore = 0;  // the output's count of ends when the sound began
  std::uint64_t serial = 0;      // counts plays, so that an older one's start is not taken for a newer one's

  // The sound thread's alone: the file's bytes (a wave's until it is
  // decoded at its first play, which needs SDL), and the decoded wave.
  std::vector<std::uint8_t> bytes;
  Mix_Chunk* chunk = nullptr;
};

SdlMediaDevices::SdlMediaDevices(std::shared_ptr<SdlAudioDevice> audio)
    : audio_(std::move(audio)), mutex_(std::make_shared<std::mutex>()) {}

SdlMediaDevices::~SdlMediaDevices() {
  std::vector<DevicePointer> devices;
  for (auto& [name, device] : devices_) devices.push_back(device);
  audio_->Post([devices = std::move(devices)](SdlOutput& output) {
    for (const auto& device : devices) Free(output, *device);
  });
}

SdlMediaDevices::DevicePointer SdlMediaDevices::Find(const std::string& name) const {
  const auto found = devices_.find(name);
  return found == devices_.end() ? nullptr : found->second;
}

void SdlMediaDevices::Open(const std::string& name, DeviceType) {
  if (name.empty() || devices_.count(name) != 0) return;
  const std::string extension = LowerCased(std::filesystem::path(name).extension().string());
  const bool music = extension == ".mid" || extension == ".midi";
  if (!music && extension != ".wav") return;  // nothing here plays it
  const int slot = music ? PlayEnds::kMusic : TakeChannel();
  if (slot < 0) return;

  auto device = std::make_shared<Device>();
  device->music = music;
  device->path = name;
  device->slot = slot;
  devices_.emplace(name, device);

  // The file is read on the sound thread, once: the window never waits for
  // a slow disk, and what was checked is what plays.
  audio_->Post(
      [mutex = mutex_, device](SdlOutput&) {
        const std::size_t limit = device->music ? kLargestMidiFile : kLargestWaveFile;
        auto bytes = tobrek::ReadFileBounded(device->path, limit);
        const bool usable = bytes && bytes->size() <= limit && IsOfItsKind(*bytes, device->music);
        if (usable) device->bytes = std::move(*bytes);
        std::lock_guard lock(*mutex);
        device->file = usable ? Device::File::Ready : Device::File::Unusable;
      },
      SdlAudioDevice::AtEnd::Drop);
}

void SdlMediaDevices::SeekToStart(const std::string& name) {
  const DevicePointer device = Find(name);
  if (device == nullptr) return;
  {
    std::lock_guard lock(*mutex_);
    if (device->file == Device::File::Unusable) return;
    device->playing = false;
    device->atStart = true;
    device->atEnd = false;
  }
  audio_->Post([device](SdlOutput& output) {
    const SdlLibrary* sdl = output.MixerIfOpen();
    if (device->chunk != nullptr && sdl != nullptr) sdl->Mix_HaltChannel(device->slot);
    // Held until the next start, which cuts off what still sounds.
    if (device->music && output.MusicIfMade() != nullptr) output.MusicIfMade()->Pause(device.get());
  });
}

void SdlMediaDevices::Play(const std::string& name) {
  const DevicePointer device = Find(name);
  if (device == nullptr) return;
  bool fromStart = false;
  std::uint64_t serial = 0;
  {
    std::lock_guard lock(*mutex_);
    if (device->file == Device::File::Unusable) return;
    Settle(*device);
    // Playing goes on; at the end there is nothing left to play.
    if (device->playing || device->atEnd) return;
    if (device->music) {
      // There is one music: another piece that plays stops.
      for (auto& [other, piece] : devices_)
        if (piece != device && piece->music) piece->playing = false;
    }
    fromStart = device->atStart;
    device->playing = true;
    device->atStart = false;
    device->begun = false;
    serial = ++device->serial;
  }
  audio_->Post(
      [mutex = mutex_, device, serial, fromStart](SdlOutput& output) {
        const Beginning beginning = Begin(output, *device, fromStart);
        std::lock_guard lock(*mutex);
        if (beginning.unusable) {
          device->file = Device::File::Unusable;
          device->playing = false;
        }
        if (beginning.endsBefore) device->endsBefore = *beginning.endsBefore;
        if (device->serial == serial) device->begun = true;
      },
      SdlAudioDevice::AtEnd::Drop);
}

SdlMediaDevices::Beginning SdlMediaDevices::Begin(SdlOutput& output, Device& device, bool fromStart) {
  std::optional<std::uint32_t> endsBefore;
  bool unusable = false;
  if (device.music) {
    if (device.bytes.empty()) return {};  // the file proved unusable
    if (SdlMusic* music = output.Music(); music != nullptr && (fromStart || !music->Resume(&device))) {
      endsBefore = music->Start(&device, device.bytes);
      unusable = !endsBefore;
    }
  } else {
    const SdlLibrary* sdl = output.Mixer();
    if (sdl != nullptr && device.chunk == nullptr && !device.bytes.empty()) {
      output.EnsureChannel(device.slot);
      device.chunk = sdl->Mix_LoadWAV_RW(sdl->ReadFrom(device.bytes.data(), device.bytes.size()), 1);
      Release(device.bytes);  // the chunk holds its own samples
      unusable = device.chunk == nullptr;
    }
    if (sdl != nullptr && device.chunk != nullptr) {
      if (!fromStart) {
        // Goes on where it stopped; one that has ended stays ended.
        if (sdl->Mix_Paused(device.slot) != 0) sdl->Mix_Resume(device.slot);
      } else {
        sdl->Mix_HaltChannel(device.slot);
        endsBefore = output.Ends().Count(device.slot);
        sdl->Mix_PlayChannelTimed(device.slot, device.chunk, 0, -1);
      }
    }
  }
  return {endsBefore, unusable};
}

void SdlMediaDevices::Stop(const std::string& name) {
  const DevicePointer device = Find(name);
  if (device == nullptr) return;
  {
    std::lock_guard lock(*mutex_);
    if (device->file == Device::File::Unusable) return;
    Settle(*device);
    if (!device->playing) return;
    device->playing = false;
  }
  audio_->Post([device](SdlOutput& output) {
    const SdlLibrary* sdl = output.MixerIfOpen();
    if (device->chunk != nullptr && sdl != nullptr && sdl->Mix_Playing(device->slot) != 0) sdl->Mix_Pause(device->slot);
    if (device->music && output.MusicIfMade() != nullptr) output.MusicIfMade()->Pause(device.get());
  });
}

bool SdlMediaDevices::HasStopped(const std::string& name) {
  const DevicePointer device = Find(name);
  if (device == nullptr) return false;
  std::lock_guard lock(*mutex_);
  if (device->file == Device::File::Unusable) return false;
  Settle(*device);
  return !device->playing;
}

void SdlMediaDevices::Close(const std::string& name) {
  const DevicePointer device = Find(name);
  if (device == nullptr) return;
  devices_.erase(name);
  if (!device->music) freeChannels_.push_back(device->slot);
  audio_->Post([device](SdlOutput& output) { Free(output, *device); });
}

void SdlMediaDevices::Free(SdlOutput& output, Device& device) {
  // Only what was loaded needs the mixer, which is then open.
  const SdlLibrary* sdl = output.MixerIfOpen();
  if (device.chunk != nullptr && sdl != nullptr) {
    sdl->Mix_HaltChannel(device.slot);
    sdl->Mix_FreeChunk(device.chunk);
  }
  device.chunk = nullptr;
  if (device.music && output.MusicIfMade() != nullptr) output.MusicIfMade()->Drop(&device);
  Release(device.bytes);
}

void SdlMediaDevices::Settle(Device& device) const {
  if (!device.playing || !device.begun || audio_->Ends().Count(device.slot) == device.endsBefore) return;
  device.playing = false;
  device.atEnd = true;
}

int SdlMediaDevices::TakeChannel() {
  if (!freeChannels_.empty()) {
    const int channel = freeChannels_.back();
    freeChannels_.pop_back();
    return channel;
  }
  return nextChannel_ < kChannelCount ? nextChannel_++ : -1;
}

}  // namespace game
