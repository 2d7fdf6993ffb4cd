#pragma once
// The SDL audio output as the sound thread sees it: started, used and
// closed on that thread only. With no output (no device, a driver that
// fails) the tasks still run and whatever they would play stays silent.
namespace game {

// The wave player owns channel 0; media devices take channels from 1 on.
inline constexpr int kWavePlayerChannel = 0;
inline constexpr int kFirstDeviceChannel = 1;

class SdlOutput {
 public:
  SdlOutput() = default;
  ~SdlOutput() { Close(); }
  SdlOutput(const SdlOutput&) = delete;
  SdlOutput& operator=(const SdlOutput&) = delete;

  // Starts SDL's audio and opens the output (a tenth of a second, or a
  // failure).
  void Open();
  // Closes the output and SDL; safe to call when nothing was opened.
  void Close();

  // Whether the output is open (mixer calls make sense).
  bool IsOpen() const { return open_; }
  // Whether a General MIDI soundfont was found.
  bool HasSoundFont() const { return hasSoundFont_; }
  // Makes sure the mixer has channel `channel`.
  void EnsureChannel(int channel);

 private:
  bool tried_ = false;
  bool sdlStarted_ = false;
  bool mixerStarted_ = false;
  bool open_ = false;
  bool hasSoundFont_ = false;
  int channels_ = 0;
  void* alsa_ = nullptr;
};

}  // namespace game
