#pragma once
// Who the running Windows program is, for the shortcut it keeps on the
// user's desktop.
#include "common/program_identity.h"

namespace tobrek::win32 {

// The user's desktop folder as the shell knows it; empty when it has none.
std::filesystem::path DesktopFolder();

// The running executable and the desktop; the shortcut shows the
// executable's own icon.
ProgramIdentity ThisProgram();

}  // namespace tobrek::win32
