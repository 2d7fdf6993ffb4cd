// Tobrek: the game.
#include "common/win32/windows_api.h"
// windows.h first: the entry point's types come from it.
#include "common/executable_path.h"
#include "common/settings_location.h"
#include "common/win32/message_loop.h"
#include "common/win32/this_program.h"
#include "game/win32/game_window.h"
#include "game/win32/win32_media_devices.h"
#include "game/win32/win32_wave_player.h"
#include "game/win32/windows_folder.h"
#include "resources/explosion_resource.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  game::Win32MediaDevices media;
  game::Win32WavePlayer wavePlayer;
  game::SeededRandom random(game::SecondsSinceMidnight());
  game::GameWindow window({.media = media,
                           .wavePlayer = wavePlayer,
                           .random = random,
                           .systemFolder = game::WindowsFolder(),
                           .settingsFolder = tobrek::LocateSettings(tobrek::ExecutableFolder()).readFolder,
                           .identity = tobrek::win32::ThisProgram(),
                           .boomSound = tobrek::LoadExplosionResource(),
                           // Opening them loads the system's media drivers: not before the window shows.
                           .deviceOpening = game::GameSound::DeviceOpening::AfterFirstFrame});
  window.CenterOnPrimaryMonitor();
  window.Show();
  return tobrek::win32::RunMessageLoop();
}
