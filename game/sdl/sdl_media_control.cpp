#include "game/sdl/sdl_media_control.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

#include "game/sdl/sdl_media_length.h"

namespace game {
namespace {

// The device types this layer plays, in the order "sysinfo" lists them.
constexpr const char* kDeviceTypes[] = {"sequencer", "waveaudio"};

// Sound files beyond this size are not read for their length.
constexpr std::uintmax_t kLargestFile = 64u << 20;

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Splits a command at blanks; a word that begins with a double quote runs
// to the next double quote and keeps both, so that it names the device
// exactly as it was written.
std::vector<std::string> Words(const std::string& command) {
  std::vector<std::string> words;
  std::size_t i = 0;
  const std::size_t n = command.size();
  for (;;) {
    while (i < n && IsBlank(command[i])) ++i;
    if (i >= n) break;
    std::size_t start = i;
    if (command[i] == '"') {
      std::size_t close = command.find('"', i + 1);
      i = close == std::string::npos ? n : close + 1;
    } else {
      while (i < n && !IsBlank(command[i])) ++i;
    }
    words.push_back(command.substr(start, i - start));
  }
  return words;
}

std::string Unquoted(const std::string& word) {
  if (word.size() >= 2 && word.front() == '"' && word.back() == '"') return word.substr(1, word.size() - 2);
  return word;
}

std::optional<std::vector<std::uint8_t>> ReadFile(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  auto size = std::filesystem::file_size(path, error);
  if (error || size > kLargestFile) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

}  // namespace

struct SdlMediaControl::Device {
  Kind kind = Kind::WaveAudio;
  std::string path;
  double length = 0;  // seconds
  int channel = -1;   // wave audio only

  // Bookkeeping, under the layer's mutex.
  bool playing = false;
  double playedBefore = 0;  // seconds played before startedAt
  Clock::time_point startedAt;
  std::uint64_t serial = 0;  // counts requests, so late corrections are dropped

  // The worker's side.
  Mix_Chunk* chunk = nullptr;
  Mix_Music* music = nullptr;
};

struct SdlMediaControl::WorkerState {
  Device* musicOwner = nullptr;  // whose piece the mixer's music is

  void Free(Device& device) {
    if (device.chunk != nullptr) {
      Mix_HaltChannel(device.channel);
      Mix_FreeChunk(device.chunk);
      device.chunk = nullptr;
    }
    if (device.music != nullptr) {
      if (musicOwner == &device) {
        Mix_HaltMusic();
        musicOwner = nullptr;
      }
      Mix_FreeMusic(device.music);
      device.music = nullptr;
    }
  }
};

SdlMediaControl::SdlMediaControl(std::shared_ptr<SdlAudioDevice> audio)
    : audio_(std::move(audio)), worker_(std::make_shared<WorkerState>()), mutex_(std::make_shared<std::mutex>()) {}

SdlMediaControl::~SdlMediaControl() {
  std::vector<std::shared_ptr<Device>> devices;
  for (auto& [name, device] : devices_) devices.push_back(device);
  audio_->Post([worker = worker_, devices = std::move(devices)] {
    for (auto& device : devices) worker->Free(*device);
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
  if (verb == "seek") {
    if (words.size() == 4 && Lower(words[2]) == "to" && Lower(words[3]) == "start") Seek(device);
  } else if (verb == "play") {
    Play(device);
  } else if (verb == "stop") {
    Stop(device);
  } else if (verb == "close") {
    Close(words[1]);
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

  auto bytes = ReadFile(path);
  if (!bytes) return {};
  std::optional<double> length = *kind == Kind::Sequencer ? MidiLengthSeconds(*bytes) : WaveLengthSeconds(*bytes);
  if (!length) return {};

  auto device = std::make_shared<Device>();
  device->kind = *kind;
  device->path = path;
  device->length = *length;
  if (*kind == Kind::WaveAudio) device->channel = TakeChannel();
  devices_.emplace(name, device);

  // Music is loaded at its first play: loading it starts the synthesiser
  // and reads the whole soundfont, which a muted game never needs.
  if (*kind == Kind::WaveAudio) {
    audio_->Post([audio = audio_.get(), device] {
      if (!audio->IsOpen()) return;
      audio->EnsureChannel(device->channel);
      device->chunk = Mix_LoadWAV(device->path.c_str());
    });
  }
  return {};
}

void SdlMediaControl::Seek(const std::shared_ptr<Device>& device) {
  {
    std::lock_guard lock(*mutex_);
    device->playing = false;
    device->playedBefore = 0;
    ++device->serial;
  }
  audio_->Post([worker = worker_, device] {
    if (device->chunk != nullptr) Mix_HaltChannel(device->channel);
    if (device->music != nullptr && worker->musicOwner == device.get()) {
      Mix_HaltMusic();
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
    if (device->playing || device->playedBefore >= device->length) return;
    if (device->kind == Kind::Sequencer) {
      // The mixer has one music: another piece that plays is stopped.
      for (auto& [name, other] : devices_) {
        if (other == device || other->kind != Kind::Sequencer || !other->playing) continue;
        Settle(*other, now);
        if (!other->playing) continue;
        other->playedBefore = std::min(
            other->length, other->playedBefore + std::chrono::duration<double>(now - other->startedAt).count());
        other->playing = false;
        ++other->serial;
      }
    }
    resume = device->playedBefore > 0;
    device->playing = true;
    device->startedAt = now;
    serial = ++device->serial;
  }
  audio_->Post([audio = audio_.get(), worker = worker_, mutex = mutex_, device, serial, resume] {
    if (device->kind == Kind::Sequencer && device->music == nullptr && audio->IsOpen() && audio->HasSoundFont())
      device->music = Mix_LoadMUS(device->path.c_str());
    if (device->chunk != nullptr) {
      if (resume && Mix_Paused(device->channel)) {
        Mix_Resume(device->channel);
      } else {
        Mix_PlayChannel(device->channel, device->chunk, 0);
      }
    } else if (device->music != nullptr) {
      if (resume && worker->musicOwner == device.get() && Mix_PausedMusic()) {
        Mix_ResumeMusic();
      } else {
        Mix_HaltMusic();
        Mix_PlayMusic(device->music, 0);
      }
      worker->musicOwner = device.get();
    }
    // The piece's time runs from when it really started.
    std::lock_guard lock(*mutex);
    if (device->serial == serial && device->playing) device->startedAt = Clock::now();
  });
}

void SdlMediaControl::Stop(const std::shared_ptr<Device>& device) {
  {
    std::lock_guard lock(*mutex_);
    Clock::time_point now = Clock::now();
    Settle(*device, now);
    if (device->playing) {
      device->playedBefore = std::min(
          device->length, device->playedBefore + std::chrono::duration<double>(now - device->startedAt).count());
      device->playing = false;
      ++device->serial;
    }
  }
  // Pausing also cuts off a synth's tail after the end.
  audio_->Post([worker = worker_, device] {
    if (device->chunk != nullptr && Mix_Playing(device->channel)) Mix_Pause(device->channel);
    if (device->music != nullptr && worker->musicOwner == device.get() && Mix_PlayingMusic()) Mix_PauseMusic();
  });
}

void SdlMediaControl::Close(const std::string& name) {
  auto found = devices_.find(name);
  std::shared_ptr<Device> device = found->second;
  devices_.erase(found);
  if (device->channel >= 0) freeChannels_.push_back(device->channel);
  audio_->Post([worker = worker_, device] { worker->Free(*device); });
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
  if (!device.playing) return;
  double played = device.playedBefore + std::chrono::duration<double>(now - device.startedAt).count();
  if (played < device.length) return;
  device.playing = false;
  device.playedBefore = device.length;
  ++device.serial;
}

int SdlMediaControl::TakeChannel() {
  if (freeChannels_.empty()) return nextChannel_++;
  int channel = freeChannels_.back();
  freeChannels_.pop_back();
  return channel;
}

}  // namespace game
