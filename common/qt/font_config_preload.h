#pragma once
// The programs' own font configuration, fonts.conf in the data folder: it
// holds only the faces they draw with, so that fontconfig reads one file
// and sorts a few faces where the desktop's would have it read some fifty
// and sort every installed face. It is loaded on a thread of its own
// while the application is being made, so that the first text does not
// wait for it.
#include <filesystem>
#include <thread>

namespace tobrek::qt {

class FontConfigPreload {
 public:
  // Starts loading our configuration as the one every font of the process
  // comes from, a message box's too; or, when FONTCONFIG_FILE names a
  // configuration or ours is missing, fontconfig's usual one. Make one
  // before the QApplication, before anything asks for a font.
  FontConfigPreload();
  // Waits for the loading; call before the first text is laid out.
  void Wait();
  ~FontConfigPreload() { Wait(); }
  FontConfigPreload(const FontConfigPreload&) = delete;
  FontConfigPreload& operator=(const FontConfigPreload&) = delete;

 private:
  std::thread thread_;
};

// Our configuration in the data folder, or nothing when the user named
// one of their own (`userSetting`, FONTCONFIG_FILE) or ours is missing.
std::filesystem::path OwnFontConfiguration(const char* userSetting, const std::filesystem::path& dataFolder);

}  // namespace tobrek::qt
