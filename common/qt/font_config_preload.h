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
  // Makes our configuration the one fontconfig loads, unless
  // FONTCONFIG_FILE names another, and starts loading it; make one before
  // the QApplication, and before anything else asks for a font.
  FontConfigPreload();
  // Waits for the loading; call before the first text is laid out.
  void Wait();
  ~FontConfigPreload() { Wait(); }
  FontConfigPreload(const FontConfigPreload&) = delete;
  FontConfigPreload& operator=(const FontConfigPreload&) = delete;

 private:
  std::thread thread_;
};

// The configuration fontconfig is to load: the one the user named, else
// ours when the data folder holds it, else none (the desktop's).
std::filesystem::path ChosenFontConfiguration(const char* userSetting, const std::filesystem::path& dataFolder);

}  // namespace tobrek::qt
