#include "game/win32/win32_media_control.h"

#include <windows.h>
// windows.h first: the multimedia header needs its types.
#include <mmsystem.h>

#include <array>
#include <string_view>

#include "common/win32/wide_text.h"

namespace game {

namespace {

// Room for every reply the game asks for, terminator included; longer
// replies are cut by the system, never overrun.
constexpr std::size_t kReplyCharacters = 256;

}  // namespace

std::string Win32MediaControl::Send(const std::string& command) {
  // The wide form, so a media path outside the system's code page still
  // names its file.
  const std::wstring wideCommand = tobrek::win32::WideFromUtf8(command);
  std::array<wchar_t, kReplyCharacters> reply{};
  mciSendStringW(wideCommand.c_str(), reply.data(), static_cast<UINT>(reply.size()), nullptr);
  reply.back() = L'\0';
  return tobrek::win32::Utf8FromWide(std::wstring_view(reply.data()));
}

}  // namespace game
