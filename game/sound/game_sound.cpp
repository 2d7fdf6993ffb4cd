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

// A strange "sysinfo all quantity" reply must not make the device scan run
// for ever; no real system lists anywhere near this many devices.
constexpr int kMaxDeviceCount = 1000;

// Reply buffers of the device queries and of the loop's status query, in
// characters, terminator included.
constexpr std::size_t kSysinfoReplySize = 256;
constexpr std::size_t kStatusReplySize = 80;

// Paths are joined with the platform's own separator, a backslash on Windows.
constexpr char kSeparator = static_cast<char>(std::filesystem::path::preferred_separator);

std::string Joined(const std::string& folder, const char* name) { return folder + kSeparator + name; }

// The text before the first NUL, as a NUL-terminated buffer would hold it.
std::string BeforeFirstNul(const std::string& text, std::size_t bufferSize) {
  std::string kept = text.substr(0, text.find('\0'));
  if (kept.size() > bufferSize - 1) kept.resize(bufferSize - 1);
  return kept;
}

std::string LowerCased(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The decimal number the reply starts with, 0 when it starts with none.
int LeadingNumber(const std::string& reply) {
  std::size_t at = 0;
  while (at < reply.size() && (reply[at] == ' ' || reply[at] == '\t')) ++at;
  int value = 0;
  for (; at < reply.size() && reply[at] >= '0' && reply[at] <= '9'; ++at) {
    value = value * 10 + (reply[at] - '0');
    if (value > kMaxDeviceCount) return kMaxDeviceCount;
  }
  return value;
}

// A path with a blank is only understood by the media-control layer as one
// word when it stands in double quotes.
std::string QuotedIfBlank(const std::string& device) {
  if (device.find(' ') == std::string::npos) return device;
  return '"' + device + '"';
}

}  // namespace

GameSound::GameSound(MediaControl& media, WavePlayer& wavePlayer) : media_(media), wavePlayer_(wavePlayer) {}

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

void GameSound::SetUpSecondHalf(RandomSource& random, std::vector<std::uint8_t> boomSound) {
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
  for (std::string& device : MciDevices) device = QuotedIfBlank(device);

  // MPEGVideo2 plays more kinds of file than MPEGVideo, so it wins whenever
  // it is listed; MPEGVideo only while the scan has not found it.
  MciTypeClause.clear();
  const int deviceCount = LeadingNumber(BeforeFirstNul(media_.Send("sysinfo all quantity"), kSysinfoReplySize));
  for (int k = 1; k <= deviceCount; ++k) {
    const std::string name =
        LowerCased(BeforeFirstNul(media_.Send("sysinfo all name  " + std::to_string(k)), kSysinfoReplySize));
    if (name == "mpegvideo2") {
      MciTypeClause = " type MPEGVideo2";
      break;
    }
    if (name == "mpegvideo") MciTypeClause = " type MPEGVideo";
  }

  BoomSound = std::move(boomSound);

  for (const std::string& device : MciDevices) media_.Send("open " + device + MciTypeClause);
}

void GameSound::SeekAndPlay(const std::string& device) {
  media_.Send("seek " + device + " to start");
  media_.Send("play " + device);
}

void GameSound::StartMusic() { SeekAndPlay(MciDevices[0]); }

void GameSound::PlayNumberReveal() { SeekAndPlay(MciDevices[1]); }

void GameSound::PlayAreaReveal() { SeekAndPlay(MciDevices[2]); }

void GameSound::PlayWinFanfare() {
  media_.Send("stop " + MciDevices[0]);
  SeekAndPlay(MciDevices[3]);
}

void GameSound::PlayExplosion() {
  media_.Send("stop " + MciDevices[0]);
  wavePlayer_.Play(BoomSound);
}

void GameSound::MusicLoopTick() {
  const std::string reply = media_.Send("status " + MciDevices[0] + " mode");
  // The reply lands in a blank-filled buffer, NUL-terminated, so a short
  // or missing reply leaves a NUL among the first seven characters.
  std::string buffer(kStatusReplySize, ' ');
  const std::size_t length = std::min(reply.size(), kStatusReplySize - 1);
  buffer.replace(0, length, reply, 0, length);
  buffer[length] = '\0';
  if (LowerCased(buffer.substr(0, 7)) == "stopped") SeekAndPlay(MciDevices[0]);
}

void GameSound::Shutdown() {
  wavePlayer_.Stop();
  for (const std::string& device : MciDevices) {
    media_.Send("stop " + device);
    media_.Send("close " + device);
  }
}

}  // namespace game
