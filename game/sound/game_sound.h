#pragma once
// The game's sound operations: which files it opens as media devices and
// what it asks of them when, in what order. The window decides when (and
// gates them on SoundOff and its Timer1); this class only speaks to the
// media devices and the wave player.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/random_source.h"
#include "game/sound/media_devices.h"
#include "game/sound/wave_player.h"

namespace game {

class GameSound {
 public:
  // When the device list is read and the four devices open: while the
  // window loads, or once its first frame is shown, where opening them
  // loads the system's media drivers and would keep the window waiting.
  // Whatever is asked of the devices meanwhile waits, in order, for them.
  enum class DeviceOpening { DuringLoad, AfterFirstFrame };

  GameSound(MediaDevices& media, WavePlayer& wavePlayer);

  // Finds the media folder below the system folder and the music files in it.
  void SetUpFirstHalf(const std::string& systemFolder);
  // Picks the music, names the four devices and keeps the explosion
  // image; then opens the devices, unless they wait for OpenDevices.
  void SetUpSecondHalf(RandomSource& random, std::vector<std::uint8_t> boomSound,
                       DeviceOpening opening = DeviceOpening::DuringLoad);
  // Reads the device list for the type the devices open with, opens the
  // four and then does what waited for them; later calls do nothing.
  void OpenDevices();

  void StartMusic();        // seek and play the music
  void PlayNumberReveal();  // seek and play device 1
  void PlayAreaReveal();    // seek and play device 2
  void PlayWinFanfare();    // stop the music, seek and play device 3
  void PlayExplosion();     // stop the music, explosion from memory
  void MusicLoopTick();     // restart the music once it has stopped
  void Shutdown();          // silence the explosion, stop and close all four

  std::string MediaFolder;
  std::vector<std::string> MusicCandidates;  // full paths, in lookup order
  int MusicCandidateCount = 0;
  // The four sound files' full paths, which name their devices: the
  // music ("" when none was found), the two reveal effects, the fanfare.
  std::array<std::string, 4> MciDevices;
  DeviceType MciTypeClause = DeviceType::ByFile;
  std::vector<std::uint8_t> BoomSound;

 private:
  void SeekAndPlay(const std::string& device);
  // Runs `step` now when the devices are open, else once they are.
  void WhenOpen(std::function<void()> step);

  MediaDevices& media_;
  WavePlayer& wavePlayer_;
  bool devicesOpen_ = false;
  std::vector<std::function<void()>> waiting_;
};

}  // namespace game
