#pragma once
// Media devices that play nothing: every call is recorded as
// "DeviceCount", "DeviceName <k>", "Open <device> (<type>)", "SeekToStart
// <device>", "Play <device>", "Stop <device>", "HasStopped <device>" or
// "Close <device>". The device list and the answer to HasStopped are the
// test's to choose (none listed, not stopped).
#include <optional>
#include <string>
#include <vector>

#include "game/sound/media_devices.h"
#include "support/call_log.h"

namespace tobrek::testing {

class FakeMediaDevices : public game::MediaDevices, public CallLog {
 public:
  using CallLog::CallLog;

  static std::string OpenEntry(const std::string& device, game::DeviceType type = game::DeviceType::ByFile) {
    const char* names[] = {"ByFile", "MpegVideo", "MpegVideo2"};
    return "Open " + device + " (" + names[static_cast<int>(type)] + ")";
  }

  // The device names the list answers; the count is their number unless set.
  void ListDevices(std::vector<std::string> names, std::optional<int> count = std::nullopt) {
    names_ = std::move(names);
    count_ = count;
  }
  void AnswerStopped(bool stopped) { stopped_ = stopped; }

  int DeviceCount() override {
    Record("DeviceCount");
    return count_.value_or(static_cast<int>(names_.size()));
  }
  std::string DeviceName(int k) override {
    Record("DeviceName " + std::to_string(k));
    return k >= 1 && k <= static_cast<int>(names_.size()) ? names_[static_cast<std::size_t>(k - 1)] : "";
  }
  void Open(const std::string& device, game::DeviceType type) override { Record(OpenEntry(device, type)); }
  void SeekToStart(const std::string& device) override { Record("SeekToStart " + device); }
  void Play(const std::string& device) override { Record("Play " + device); }
  void Stop(const std::string& device) override { Record("Stop " + device); }
  bool HasStopped(const std::string& device) override {
    Record("HasStopped " + device);
    return stopped_;
  }
  void Close(const std::string& device) override { Record("Close " + device); }

 private:
  std::vector<std::string> names_;
  std::optional<int> count_;
  bool stopped_ = false;
};

}  // namespace tobrek::testing
