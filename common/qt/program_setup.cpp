#include "common/qt/program_setup.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QStandardPaths>

#include "common/executable_path.h"
#include "common/qt/fonts.h"

namespace tobrek::qt {

namespace {

// The program's icon file in the data folder, or nothing when it is not there.
std::filesystem::path ProgramIcon(const QString& iconName) {
  const auto icon = DataFolder() / "icons" / (iconName.toStdString() + ".png");
  std::error_code error;
  return std::filesystem::is_regular_file(icon, error) ? icon : std::filesystem::path();
}

std::filesystem::path DesktopFolder() {
  return QFile::encodeName(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)).toStdString();
}

}  // namespace

void SetUpProgram(const QString& iconName) {
  InstallFontSubstitutions();
  const auto icon = ProgramIcon(iconName);
  if (!icon.empty()) QApplication::setWindowIcon(QIcon(QFile::decodeName(icon.c_str())));
}

ProgramIdentity ThisProgram(const QString& iconName) {
  return {.executable = RunningExecutablePath(), .desktopFolder = DesktopFolder(), .icon = ProgramIcon(iconName)};
}

}  // namespace tobrek::qt
