#pragma once
// The media devices on Windows: each call is one command string for the
// system's media control interface, naming the device by its path, in
// double quotes when the path holds a blank so that it reads as one word.
// Replies come back in buffers of the sizes the game has always used.
#include <cstddef>
#include <functional>
#include <string>

#include "game/sound/media_devices.h"

namespace game {

class Win32MediaDevices : public MediaDevices {
 public:
  // Sends one command; a reply, NUL-terminated, lands in `reply`, which
  // holds `replySize` characters.
  using CommandSender = std::function<void(const wchar_t* command, wchar_t* reply, unsigned replySize)>;

  // Sends to the system (mciSendStringW).
  Win32MediaDevices();
  explicit Win32MediaDevices(CommandSender send);

  int DeviceCount() override;
  std::string DeviceName(int k) override;
  void Open(const std::string& device, DeviceType type) override;
  void SeekToStart(const std::string& device) override;
  void Play(const std::string& device) override;
  void Stop(const std::string& device) override;
  bool HasStopped(const std::string& device) override;
  void Close(const std::string& device) override;

 private:
  // Sends `command` with a reply buffer of `replySize` characters, each
  // `fill` before the call; the buffer as the system left it.
  std::wstring Send(const std::string& command, std::size_t replySize, wchar_t fill = L'\0');
  // The reply of `command` up to its terminator.
  std::wstring Reply(const std::string& command);

  CommandSender send_;
};

}  // namespace game
