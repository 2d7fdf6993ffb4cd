#include "game/win32/win32_wave_player.h"

#include <windows.h>
// windows.h first: the multimedia header needs its types.
#include <mmsystem.h>

namespace game {

namespace {

// Played from memory, and the call returns at once.
constexpr DWORD kFromMemoryAsync = SND_MEMORY | SND_ASYNC;

}  // namespace

void Win32WavePlayer::Play(const std::vector<std::uint8_t>& image) {
  // The player reads the image in place while it sounds: the caller keeps
  // it alive. An image that failed to load has nothing to play.
  if (image.empty()) return Stop();
  PlaySoundW(reinterpret_cast<LPCWSTR>(image.data()), nullptr, kFromMemoryAsync);
}

// A request with no sound stops what plays.
void Win32WavePlayer::Stop() { PlaySoundW(nullptr, nullptr, kFromMemoryAsync); }

}  // namespace game
