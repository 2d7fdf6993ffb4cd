#pragma once
// What both programs set up right after their QApplication exists.
#include <QString>
#include <filesystem>

namespace tobrek::ui {

// The font substitutions, and the program's icon from the data folder
// (icons/<iconName>.png) when it is there.
void SetUpProgram(const QString& iconName);

// The program's icon file in the data folder, or nothing when it is not there.
std::filesystem::path ProgramIcon(const QString& iconName);

// The user's desktop folder (it need not exist).
std::filesystem::path DesktopFolder();

}  // namespace tobrek::ui
