#pragma once
// Loading the font configuration (some milliseconds of reading and parsing
// files) on a thread of its own while the application is being made, so
// that the first text does not wait for it.
#include <thread>

namespace tobrek::qt {

class FontConfigPreload {
 public:
  // Starts loading; make one before the QApplication.
  FontConfigPreload();
  // Waits for the loading; call before the first text is laid out.
  void Wait();
  ~FontConfigPreload() { Wait(); }
  FontConfigPreload(const FontConfigPreload&) = delete;
  FontConfigPreload& operator=(const FontConfigPreload&) = delete;

 private:
  std::thread thread_;
};

}  // namespace tobrek::qt
