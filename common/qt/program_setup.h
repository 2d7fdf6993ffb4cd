#pragma once
// What both programs set up right after their QApplication exists, and who
// they are.
#include <QString>
#include <filesystem>

#include "common/program_identity.h"

namespace tobrek::qt {

// The font substitutions, and the program's icon from the data folder
// (icons/<iconName>.png) when it is there.
void SetUpProgram(const QString& iconName);

// The running program, its desktop folder (which need not exist) and its
// icon file, when there is one.
ProgramIdentity ThisProgram(const QString& iconName);

}  // namespace tobrek::qt
