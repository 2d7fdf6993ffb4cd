#include "game/sdl/sdl_media_control.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <optional>
#include <system_error>

#include "common/bounded_file.h"
#include "game/sdl/sdl_library.h"
#include "game/sdl/sdl_media_length.h"

namespace game {
namespace {

// The device types this layer plays, in the order "sysinfo" lists them.
constexpr const char* kDeviceTypes[] = {"sequencer", "waveaudio"};

// Larger files are not loaded: no tune of a game is near these sizes, and
// the synth or the decoder would hold many times as much.
constexpr std::size_t kLargestMidiFile = 1u << 20;
constexpr std::size_t kLargestWaveFile = 16u << 20;

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// Splits a command at spaces only (a tab is part of a word, as in a
// folder's name); a word that begins with a double quote runs to the next
// double quote and keeps both, so that it names the device exactly as it
// was written.
std::vector<std::string> Words(const std::string& command) {
  std::vector<std::string> words;
  std::size_t i = 0;
  const std::size_t n = command.size();
  for (;;) {
    while (i < n && command[i] == ' ') ++i;
    if (i >= n) break;
    std::size_t start = i;
    if (command[i] == '"') {
      std::size_t close = command.find('"', i + 1);
      i = close == std::string::npos ? n : close + 1;
    } else {
      while (i < n && command[i] != ' ') ++i;
    }
    words.push_back(command.substr(start, i - start));
  }
  return words;
}

// Gives the memory back (clear() would keep it).
void Release(std::vector<std::uint8_t>& bytes) { std::vector<std::uint8_t>().swap(bytes); }

std::string Unquoted(const std::string& word) {
  if (word.size() >= 2 && word.front() == '"' && word.back() == '"') return word.substr(1, word.size() - 2);
  return word;
}

}  // namespace

struct SdlMediaControl::Device {
  Kind kind = Kind::WaveAudio;
  std::string path;
  int channel = -1;  // wave audio only

  // Bookkeeping, under the layer's mutex.
  enum class File { Reading, Ready, Unusable } file = File::Reading;
  double length = 0;  // seconds, once the file is ready
  bool playing = false;
  bool startPending = false;  // the sound thread has not begun this play yet
  double playedBefore = 0;    // seconds played before startedAt
  Clock::time_point startedAt;
  std::uint64_t serial = 0;  // counts requests, so late corrections are dropped

  // The sound thread's side: the file's bytes until a wave is decoded at
  // its first play; music is read by the synth as it plays, so its bytes
  // stay as long as the music does.
  std::vector<std::uint8_t> bytes;
  Mix_Chunk* chunk = nullptr;
  Mix_Music* music = nullptr;
};

struct SdlMediaControl::WorkerState {
  Device* musicOwner = nullptr;  // whose piece the mixer's music is

  // Only what was loaded needs the mixer, which is then open.
  void Free(Device& device, const SdlOutput& output) {
    const SdlLibrary* sdl = output.MixerIfOpen();
    if (device.chunk != nullptr && sdl != nullptr) {
      sdl->Mix_HaltChannel(device.channel);
      sdl->Mix_FreeChunk(device.chunk);
    }
    if (device.music != nullptr && sdl != nullptr) {
      if (musicOwner == &device) {
        sdl->Mix_HaltMusic();
        musicOwner = nullptr;
      }
      sdl->Mix_FreeMusic(device.music);
    }
    device.chunk = nullptr;
    device.music = nullptr;
    Release(device.bytes);
  }

  // Decodes a wave, or loads a piece of music, at its first play.
  void Load(Device& device, SdlOutput& output) {
    if (device.chunk != nullptr || device.music != nullptr || device.bytes.empty()) return;
    const SdlLibrary* sdl = output.Mixer();
    if (sdl == nullptr) return;
    if (device.kind == Kind::WaveAudio) {
      output.EnsureChannel(device.channel);
      device.chunk = sdl->Mix_LoadWAV_RW(sdl->ReadFrom(device.bytes.data(), device.bytes.size()), 1);
    } else if (output.HasSoundFont()) {
      device.music = sdl->Mix_LoadMUS_RW(sdl->ReadFrom(device.bytes.data(), device.bytes.size()), 1);
    }
    // A chunk holds its decoded samples; what failed is not tried again at
    // every tick of the music loop.
    if (device.music == nullptr) Release(device.bytes);
  }
};

SdlMediaControl::SdlMediaControl(std::shared_ptr<SdlAudioDevice> audio)
    : audio_(std::move(audio)), worker_(std::make_shared<WorkerState>()), mutex_(std::make_shared<std::mutex>()) {}

SdlMediaControl::~SdlMediaControl() {
  std::vector<std::shared_ptr<Device>> devices;
  for (auto& [name, device] : devices_) devices.push_back(device);
  audio_->Post([worker = worker_, devices = std::move(devices)](SdlOutput& output) {
    for (auto& device : devices) worker->Free(*device, output);
  });
}

std::string SdlMediaControl::Send(const std::string& command) {
  std::vector<std::string> words = Words(command);
  if (words.empty()) return {};
  std::string verb = Lower(words[0]);
  if (verb == "sysinfo") return SysInfo(words);
  if (words.size() < 2) return {};
  if (verb == "open") return Open(words);

  auto found = devices_.find(words[1]);
  if (found == devices_.end()) return {};
  std::shared_ptr<Device> device = found->second;
  if (verb == "close") {
    Close(words[1]);
    return {};
  }
  {
    std::lock_guard lock(*mutex_);
    if (device->file == Device::File::Unusable) return {};
  }
  if (verb == "seek") {
    if (words.size() == 4 && Lower(words[2]) == "to" && Lower(words[3]) == "start") Seek(device);
  } else if (verb == "play") {
    Play(device);
  } else if (verb == "stop") {
    Stop(device);
  } else if (verb == "status") {
    return Status(*device, words);
  }
  return {};
}

std::string SdlMediaControl::Open(const std::vector<std::string>& words) {
  const std::string& name = words[1];
  if (devices_.count(name) != 0) return {};
  std::string path = Unquoted(name);
  if (path.empty()) return {};

  std::string extension = Lower(std::filesystem::path(path).extension().string());
  std::optional<Kind> kind;
  if (extension == ".mid" || extension == ".midi" || extension == ".rmi") kind = Kind::Sequencer;
  if (extension == ".wav") kind = Kind::WaveAudio;
  for (std::size_t i = 2; i + 1 < words.size(); ++i) {
    if (Lower(words[i]) != "type") continue;
    std::string type = Lower(words[i + 1]);
    if (type == "sequencer") {
      kind = Kind::Sequencer;
    } else if (type == "waveaudio") {
      kind = Kind::WaveAudio;
    } else {
      return {};  // a device type this layer does not have
    }
  }
  if (!kind) return {};

  auto device = std::make_shared<Device>();
  device->kind = *kind;
  device->path = path;
  if (*kind == Kind::WaveAudio) device->channel = TakeChannel();
  devices_.emplace(name, device);

  // The file is read on the sound thread, once: the window never waits for
  // a slow disk, and what was checked is what plays. It is decoded at its
  // first play: decoding needs SDL, which a muted game never loads.
  audio_->Post(
      [mutex = mutex_, device](SdlOutput&) {
        const bool isMidi = device->kind == Kind::Sequencer;
        const std::size_t limit = isMidi ? kLargestMidiFile : kLargestWaveFile;
        auto bytes = tobrek::ReadFileBounded(device->path, limit);
        std::optional<double> length;
        if (bytes && bytes->size() <= limit) length = isMidi ? MidiLengthSeconds(*bytes) : WaveLengthSeconds(*bytes);
        if (length) device->bytes = std::move(*bytes);
        std::lock_guard lock(*mutex);
        device->file = length ? Device::File::Ready : Device::File::Unusable;
        device->length = length.value_or(0);
      },
      SdlAudioDevice::AtEnd::Drop);
  return {};
}

void SdlMediaControl::Seek(const std::shared_ptr<Device>& device) {
  {
    std::lock_guard lock(*mutex_);
    device->playing = false;
    device->startPending = false;
    device->playedBefore = 0;
    ++device->serial;
  }
  audio_->Post([worker = worker_, device](SdlOutput& output) {
    const SdlLibrary* sdl = output.MixerIfOpen();
    if (sdl == nullptr) return;
    if (device->chunk != nullptr) sdl->Mix_HaltChannel(device->channel);
    if (device->music != nullptr && worker->musicOwner == device.get()) {
      sdl->Mix_HaltMusic();
      worker->musicOwner = nullptr;
    }
  });
}

void SdlMediaControl::Play(const std::shared_ptr<Device>& device) {
  bool resume = false;
  std::uint64_t serial = 0;
  {
    std::lock_guard lock(*mutex_);
    Clock::time_point now = Clock::now();
    Settle(*device, now);
    // Playing goes on; at the end there is nothing left to play.
    if (device->playing) return;
    if (device->file == Device::File::Ready && device->playedBefore >= device->length) return;
    if (device->kind == Kind::Sequencer) {
      // The mixer has one music: another piece that plays is stopped.
      for (auto& [name, other] : devices_) {
        if (other != device && other->kind == Kind::Sequencer) Pause(*other, now);
      }
    }
    resume = device->playedBefore > 0;
    device->playing = true;
    device->startPending = true;
    device->startedAt = now;
    serial = ++device->serial;
  }
  audio_->Post(
      [worker = worker_, mutex = mutex_, device, serial, resume](SdlOutput& output) {
        worker->Load(*device, output);
        const SdlLibrary* sdl = output.MixerIfOpen();
        if (sdl != nullptr && device->chunk != nullptr) {
          if (resume && sdl->Mix_Paused(device->channel)) {
            sdl->Mix_Resume(device->channel);
          } else {
            sdl->Mix_PlayChannelTimed(device->channel, device->chunk, 0, -1);
          }
        } else if (sdl != nullptr && device->music != nullptr) {
          if (resume && worker->musicOwner == device.get() && sdl->Mix_PausedMusic()) {
            sdl->Mix_ResumeMusic();
          } else {
            sdl->Mix_HaltMusic();
            sdl->Mix_PlayMusic(device->music, 0);
          }
          worker->musicOwner = device.get();
        }
        // The piece's time runs from when it really started.
        std::lock_guard lock(*mutex);
        if (device->serial != serial) return;
        device->startPending = false;
        device->startedAt = Clock::now();
      },
      SdlAudioDevice::AtEnd::Drop);
}

void SdlMediaControl::Stop(const std::shared_ptr<Device>& device) {
  {
    std::lock_guard lock(*mutex_);
    Pause(*device, Clock::now());
  }
  // Pausing also cuts off a synth's tail after the end.
  audio_->Post([worker = worker_, device](SdlOutput& output) {
    const SdlLibrary* sdl = output.MixerIfOpen();
    if (sdl == nullptr) return;
    if (device->chunk != nullptr && sdl->Mix_Playing(device->channel)) sdl->Mix_Pause(device->channel);
    if (device->music != nullptr && worker->musicOwner == device.get() && sdl->Mix_PlayingMusic())
      sdl->Mix_PauseMusic();
  });
}

void SdlMediaControl::Close(const std::string& name) {
  auto found = devices_.find(name);
  std::shared_ptr<Device> device = found->second;
  devices_.erase(found);
  if (device->channel >= 0) freeChannels_.push_back(device->channel);
  audio_->Post([worker = worker_, device](SdlOutput& output) { worker->Free(*device, output); });
}

std::string SdlMediaControl::Status(Device& device, const std::vector<std::string>& words) {
  if (words.size() != 3 || Lower(words[2]) != "mode") return {};
  std::lock_guard lock(*mutex_);
  Settle(device, Clock::now());
  return device.playing ? "playing" : "stopped";
}

std::string SdlMediaControl::SysInfo(const std::vector<std::string>& words) {
  constexpr std::size_t count = std::size(kDeviceTypes);
  if (words.size() == 3 && Lower(words[1]) == "all" && Lower(words[2]) == "quantity") return std::to_string(count);
  if (words.size() == 4 && Lower(words[1]) == "all" && Lower(words[2]) == "name") {
    const std::string& number = words[3];
    std::size_t k = 0;
    auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), k);
    if (error == std::errc() && end == number.data() + number.size() && k >= 1 && k <= count)
      return kDeviceTypes[k - 1];
  }
  return {};
}

void SdlMediaControl::Settle(Device& device, Clock::time_point now) {
  if (!device.playing || device.startPending || device.file != Device::File::Ready) return;
  double played = device.playedBefore + std::chrono::duration<double>(now - device.startedAt).count();
  if (played < device.length) return;
  device.playing = false;
  device.playedBefore = device.length;
  ++device.serial;
}

void SdlMediaControl::Pause(Device& device, Clock::time_point now) {
  Settle(device, now);
  if (!device.playing) return;
  // A play the sound thread has not begun has played nothing yet.
  if (!device.startPending) device.playedBefore += std::chrono::duration<double>(now - device.startedAt).count();
  if (device.file == Device::File::Ready) device.playedBefore = std::min(device.playedBefore, device.length);
  device.playing = false;
  device.startPending = false;
  ++device.serial;
}

int SdlMediaControl::TakeChannel() {
  if (freeChannels_.empty()) return nextChannel_++;
  int channel = freeChannels_.back();
  freeChannels_.pop_back();
  return channel;
}

}  // namespace game
