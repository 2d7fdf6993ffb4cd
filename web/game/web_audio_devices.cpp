#include "web/game/web_audio_devices.h"

#include <emscripten.h>

// clang-format off
EM_JS(void, tobrek_audio_open, (const char* device, const char* file, const char* tune), {
  Tobrek.audio.open(UTF8ToString(device), UTF8ToString(file), UTF8ToString(tune));
});
EM_JS(void, tobrek_audio_seek_to_start, (const char* device), { Tobrek.audio.seekToStart(UTF8ToString(device)); });
EM_JS(void, tobrek_audio_play, (const char* device), { Tobrek.audio.play(UTF8ToString(device)); });
EM_JS(void, tobrek_audio_stop, (const char* device), { Tobrek.audio.stop(UTF8ToString(device)); });
EM_JS(int, tobrek_audio_has_stopped, (const char* device), {
  return Tobrek.audio.hasStopped(UTF8ToString(device)) ? 1 : 0;
});
EM_JS(void, tobrek_audio_close, (const char* device), { Tobrek.audio.close(UTF8ToString(device)); });
// clang-format on

namespace game {

namespace {

// What the build renders each tune to, beside the tune.
constexpr char kMidiSuffix[] = ".mid";
constexpr char kRenderingSuffix[] = ".oga";

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

std::string TuneOf(const std::string& device) { return EndsWith(device, kMidiSuffix) ? device : std::string(); }

std::string AudioFileOf(const std::string& device) {
  std::string file = TuneOf(device);
  if (file.empty()) return device;
  return file.replace(file.size() - (sizeof kMidiSuffix - 1), std::string::npos, kRenderingSuffix);
}

void WebAudioDevices::Open(const std::string& device, DeviceType) {
  // Every kind of device plays the same way here.
  if (!device.empty()) tobrek_audio_open(device.c_str(), AudioFileOf(device).c_str(), TuneOf(device).c_str());
}

void WebAudioDevices::SeekToStart(const std::string& device) { tobrek_audio_seek_to_start(device.c_str()); }

void WebAudioDevices::Play(const std::string& device) { tobrek_audio_play(device.c_str()); }

void WebAudioDevices::Stop(const std::string& device) { tobrek_audio_stop(device.c_str()); }

bool WebAudioDevices::HasStopped(const std::string& device) { return tobrek_audio_has_stopped(device.c_str()) != 0; }

void WebAudioDevices::Close(const std::string& device) { tobrek_audio_close(device.c_str()); }

}  // namespace game
