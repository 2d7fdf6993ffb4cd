#include "common/ui/program_setup.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QStandardPaths>

#include "common/executable_path.h"
#include "common/ui/fonts.h"

namespace tobrek::ui {

std::filesystem::path ProgramIcon(const QString& iconName) {
  const auto icon = DataFolder() / "icons" / (iconName.toStdString() + ".png");
  std::error_code error;
  return std::filesystem::is_regular_file(icon, error) ? icon : std::filesystem::path();
}

void SetUpProgram(const QString& iconName) {
  InstallFontSubstitutions();
  const auto icon = ProgramIcon(iconName);
  if (!icon.empty()) QApplication::setWindowIcon(QIcon(QFile::decodeName(icon.c_str())));
}

std::filesystem::path DesktopFolder() {
  return QFile::encodeName(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)).toStdString();
}

}  // namespace tobrek::ui
