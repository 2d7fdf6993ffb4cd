#pragma once
// What both programs set up right after their QApplication exists, and who
// they are.
#include <QString>
#include <filesystem>
#include <string_view>

#include "common/program_identity.h"

namespace tobrek::qt {

struct ProgramNames {
  QString applicationName;     // ASCII: the window class that the menu entry names
  std::string_view desktopId;  // the menu entry's and themed icon's name
  QString iconName;            // icons/<iconName>.png in the data folder
};

// Before the QApplication is made: a screen's scale is taken as it is (a
// 150 % screen is 1.5, not 2); the windows paint their pictures at that
// scale themselves, so tiles stay crisp.
void SetUpBeforeApplication();

// The window class and desktop id, the font substitutions and a light
// palette on a dark desktop.
void SetUpProgram(const ProgramNames& names);

// The program's icon from the data folder, when it is there, for its
// windows. Reading it costs more than the rest of the set-up together, and
// no pixel of the window depends on it, so the programs give it after
// their first frame.
void ShowProgramIcon(const ProgramNames& names);

// The running program, its desktop folder (which need not exist) and the
// icon its launcher shows: the themed icon of an install a desktop knows,
// else the icon file, when there is one.
ProgramIdentity ThisProgram(const ProgramNames& names);

}  // namespace tobrek::qt
