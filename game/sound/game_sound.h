#pragma once
// The game's sound operations: which files it opens and which command
// strings it sends when, in what order. The window decides when (and
// gates them on SoundOff and its Timer1); this class only speaks to the
// media-control layer and the wave player.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/random_source.h"
#include "game/sound/media_control.h"
#include "game/sound/wave_player.h"

namespace game {

class GameSound {
 public:
  GameSound(MediaControl& media, WavePlayer& wavePlayer);

  // Finds the media folder below the system folder and the music files in it.
  void SetUpFirstHalf(const std::string& systemFolder);
  // Picks the music, fills the device strings and the type clause, keeps
  // the explosion image and opens the four devices.
  void SetUpSecondHalf(RandomSource& random, std::vector<std::uint8_t> boomSound);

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
  std::array<std::string, 4> MciDevices;
  std::string MciTypeClause;
  std::vector<std::uint8_t> BoomSound;

 private:
  void SeekAndPlay(const std::string& device);

  MediaControl& media_;
  WavePlayer& wavePlayer_;
};

}  // namespace game
