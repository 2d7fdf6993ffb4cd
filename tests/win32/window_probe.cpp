// A first native window: a centred window with a fixed border and a
// Japanese caption showing a picture drawn off screen. The end-to-end test
// reads it back from the screen. Given a file name, it first writes its
// own path there in UTF-8, so a test can see that a Japanese folder name
// reaches the program whole.
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <filesystem>
#include <fstream>

#include "common/executable_path.h"
#include "common/win32/message_loop.h"
#include "common/win32/surface_window.h"

namespace {

void WriteOwnPath(const wchar_t* file) {
  const std::u8string path = tobrek::RunningExecutablePath().u8string();
  std::ofstream(std::filesystem::path(file), std::ios::binary)
      .write(reinterpret_cast<const char*>(path.data()), path.size());
}

// A yellow outline just inside the client area's edges shows where the
// client area lies; inside it the black fill, a red disc and a black text
// on a grey box.
void Draw(tobrek::DrawingSurface& surface) {
  surface.Rectangle({0, 0, surface.Width(), surface.Height()}, tobrek::kBlack, {255, 255, 0});
  surface.Ellipse({20, 40, 140, 200}, {255, 0, 0}, {255, 0, 0});
  surface.Rectangle({160, 40, 300, 120}, {192, 192, 192}, {128, 128, 128});
  surface.DrawText({176, 64}, "ゲーム", tobrek::GothicFont(12), tobrek::kBlack);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  int argumentCount = 0;
  wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &argumentCount);
  if (arguments && argumentCount > 1) WriteOwnPath(arguments[1]);
  LocalFree(arguments);

  tobrek::win32::SurfaceWindow window(320, 240, tobrek::kBlack);
  Draw(window.Surface());
  window.SetTitle("ゲームスタート");
  window.CenterOnPrimaryMonitor();
  window.Show();
  return tobrek::win32::RunMessageLoop();
}
