#include "game/sound/game_sound.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <filesystem>
#include <utility>

#include "common/directory_lookup.h"

namespace game {

namespace {

// The names the music lookup must answer, letter case included, in the
// order the candidates are listed.
constexpr const char* kMusicNames[] = {"flourish.mid", "onestop.mid", "town.mid"};

// A strange device count must not make the device scan run for ever; no
// real system lists anywhere near this many devices.
constexpr int kMaxDeviceCount = 1000;

// Paths are joined with the platform's own separator, a backslash on Windows.
constexpr char kSeparator = static_cast<char>(std::filesystem::path::preferred_separator);

std::string Joined(const std::string& folder, const char* name) { return folder + kSeparator + name; }

std::string LowerCased(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

GameSound::GameSound(MediaDevices& media, WavePlayer& wavePlayer) : media_(media), wavePlayer_(wavePlayer) {}

void GameSound::SetUpFirstHalf(const std::string& systemFolder) {
  MediaFolder = Joined(systemFolder.substr(0, systemFolder.find('\0')), "Media");

  MusicCandidates.clear();
  MusicCandidateCount = 0;
  for (const char* name : kMusicNames) {
    const std::string path = Joined(MediaFolder, name);
    const auto found = tobrek::LookUpEntry(path, tobrek::EntryFilter::OrdinaryFiles);
    if (found && *found == name) {
      MusicCandidates.push_back(path);
      ++MusicCandidateCount;
    }
  }
}

void GameSound::SetUpSecondHalf(RandomSource& random, std::vector<std::uint8_t> boomSound, DeviceOpening opening) {
  // The music: one draw, and only when there is something to choose from.
  const int candidateCount = std::min<int>(MusicCandidateCount, static_cast<int>(MusicCandidates.size()));
  MciDevices[0].clear();
  if (MusicCandidateCount >= 1 && candidateCount >= 1) {
    const int index = std::clamp(random.NextInt(MusicCandidateCount), 1, candidateCount);
    MciDevices[0] = MusicCandidates[static_cast<std::size_t>(index - 1)];
  }
  MciDevices[1] = Joined(MediaFolder, "ir_end.wav");
  MciDevices[2] = Joined(MediaFolder, "Ir_begin.wav");
  MciDevices[3] = Joined(MediaFolder, "tada.wav");
  BoomSound = std::move(boomSound);
  if (opening == DeviceOpening::DuringLoad) OpenDevices();
}

void GameSound::OpenDevices() {
  if (devicesOpen_) return;
  devicesOpen_ = true;

  // MPEGVideo2 plays more kinds of file than MPEGVideo, so it wins whenever
  // it is listed; MPEGVideo only while the scan has not found it.
  MciTypeClause = DeviceType::ByFile;
  const int deviceCount = std::min(media_.DeviceCount(), kMaxDeviceCount);
  for (int k = 1; k <= deviceCount; ++k) {
    const std::string name = LowerCased(media_.DeviceName(k));
    if (name == "mpegvideo2") {
      MciTypeClause = DeviceType::MpegVideo2;
      break;
    }
    if (name == "mpegvideo") MciTypeClause = DeviceType::MpegVideo;
  }

  for (const std::string& device : MciDevices) media_.Open(device, MciTypeClause);
  for (const auto& step : std::exchange(waiting_, {})) step();
}

void GameSound::WhenOpen(std::function<void()> step) {
  if (devicesOpen_) {
    step();
  } else {
    waiting_.push_back(std::move(step));
  }
}

void GameSound::SeekAndPlay(const std::string& device) {
  media_.SeekToStart(device);
  media_.Play(device);
}

void GameSound::StartMusic() {
  WhenOpen([this] { SeekAndPlay(MciDevices[0]); });
}

void GameSound::PlayNumberReveal() {
  WhenOpen([this] { SeekAndPlay(MciDevices[1]); });
}

void GameSound::PlayAreaReveal() {
  WhenOpen([this] { SeekAndPlay(MciDevices[2]); });
}

void GameSound::PlayWinFanfare() {
  WhenOpen([this] {
    media_.Stop(MciDevices[0]);
    SeekAndPlay(MciDevices[3]);
  });
}

void GameSound::PlayExplosion() {
  WhenOpen([this] {
    media_.Stop(MciDevices[0]);
    wavePlayer_.Play(BoomSound);
  });
}

void GameSound::MusicLoopTick() {
  WhenOpen([this] {
    if (media_.HasStopped(MciDevices[0])) SeekAndPlay(MciDevices[0]);
  });
}

void GameSound::Shutdown() {
  // The closing steps stay in their place after whatever is still waiting.
  OpenDevices();
  wavePlayer_.Stop();
  for (const std::string& device : MciDevices) {
    media_.Stop(device);
    media_.Close(device);
  }
}

}  // namespace game
