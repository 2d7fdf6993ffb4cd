#include "game/win32/win32_media_devices.h"

#include <windows.h>
// windows.h first: the multimedia header needs its types.
#include <mmsystem.h>

#include <algorithm>
#include <climits>
#include <iterator>
#include <utility>

#include "common/win32/wide_text.h"

namespace game {

namespace {

// The reply buffer of every command, terminator included; longer replies
// are cut by the system, never overrun.
constexpr std::size_t kReplyCharacters = 256;
// The mode query's buffer, filled with blanks before the call: a failed
// query leaves blanks, a short reply a terminator among its characters.
constexpr std::size_t kStatusCharacters = 80;

std::string Quoted(const std::string& device) {
  if (device.find(' ') == std::string::npos) return device;
  return '"' + device + '"';
}

const char* TypeClause(DeviceType type) {
  switch (type) {
    case DeviceType::MpegVideo:
      return " type MPEGVideo";
    case DeviceType::MpegVideo2:
      return " type MPEGVideo2";
    case DeviceType::ByFile:
      break;
  }
  return "";
}

// The decimal number the text starts with, after blanks and tabs; 0 when
// it starts with none, INT_MAX for one too large.
int LeadingNumber(const std::wstring& text) {
  std::size_t at = 0;
  while (at < text.size() && (text[at] == L' ' || text[at] == L'\t')) ++at;
  int value = 0;
  for (; at < text.size() && text[at] >= L'0' && text[at] <= L'9'; ++at) {
    const int digit = text[at] - L'0';
    if (value > (INT_MAX - digit) / 10) return INT_MAX;
    value = value * 10 + digit;
  }
  return value;
}

bool IsStopped(const std::wstring& buffer) {
  constexpr wchar_t kStopped[] = L"stopped";
  for (std::size_t i = 0; i + 1 < std::size(kStopped); ++i) {
    wchar_t c = i < buffer.size() ? buffer[i] : L'\0';
    if (c >= L'A' && c <= L'Z') c = static_cast<wchar_t>(c - L'A' + L'a');
    if (c != kStopped[i]) return false;
  }
  return true;
}

}  // namespace

Win32MediaDevices::Win32MediaDevices()
    : Win32MediaDevices([](const wchar_t* command, wchar_t* reply, unsigned replySize) {
        mciSendStringW(command, reply, replySize, nullptr);
      }) {}

Win32MediaDevices::Win32MediaDevices(CommandSender send) : send_(std::move(send)) {}

std::wstring Win32MediaDevices::Send(const std::string& command, std::size_t replySize, wchar_t fill) {
  // The wide form, so a media path outside the system's code page still
  // names its file.
  const std::wstring wideCommand = tobrek::win32::WideFromUtf8(command);
  std::wstring reply(replySize, fill);
  send_(wideCommand.c_str(), reply.data(), static_cast<unsigned>(reply.size()));
  return reply;
}

std::wstring Win32MediaDevices::Reply(const std::string& command) {
  std::wstring reply = Send(command, kReplyCharacters);
  reply.resize(std::min(reply.find(L'\0'), kReplyCharacters - 1));
  return reply;
}

int Win32MediaDevices::DeviceCount() { return LeadingNumber(Reply("sysinfo all quantity")); }

// Two blanks before the number.
std::string Win32MediaDevices::DeviceName(int k) {
  return tobrek::win32::Utf8FromWide(Reply("sysinfo all name  " + std::to_string(k)));
}

void Win32MediaDevices::Open(const std::string& device, DeviceType type) {
  Send("open " + Quoted(device) + TypeClause(type), kReplyCharacters);
}

void Win32MediaDevices::SeekToStart(const std::string& device) {
  Send("seek " + Quoted(device) + " to start", kReplyCharacters);
}

void Win32MediaDevices::Play(const std::string& device) { Send("play " + Quoted(device), kReplyCharacters); }

void Win32MediaDevices::Stop(const std::string& device) { Send("stop " + Quoted(device), kReplyCharacters); }

bool Win32MediaDevices::HasStopped(const std::string& device) {
  return IsStopped(Send("status " + Quoted(device) + " mode", kStatusCharacters, L' '));
}

void Win32MediaDevices::Close(const std::string& device) { Send("close " + Quoted(device), kReplyCharacters); }

}  // namespace game
