#include "common/qt/program_setup.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QPixmap>
#include <QStandardPaths>
#include <string>

#include "common/executable_path.h"
#include "common/launcher_icon.h"
#include "common/qt/fonts.h"
#include "common/qt/legible_palette.h"
#include "common/qt/png_pictures.h"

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

void SetUpBeforeApplication() {
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
}

void SetUpProgram(const ProgramNames& names) {
  QApplication::setApplicationName(names.applicationName);
  QApplication::setDesktopFileName(QString::fromUtf8(names.desktopId.data(), qsizetype(names.desktopId.size())));
  InstallFontSubstitutions();
  UseLegiblePalette();
}

void ShowProgramIcon(const ProgramNames& names) {
  const auto icon = ProgramIcon(names.iconName);
  if (icon.empty()) return;
  const QImage image = ReadPng(QFile::decodeName(icon.c_str()));
  if (!image.isNull()) QApplication::setWindowIcon(QIcon(QPixmap::fromImage(image)));
}

ProgramIdentity ThisProgram(const ProgramNames& names) {
  const std::filesystem::path executable = RunningExecutablePath();
  const std::filesystem::path iconFile = ProgramIcon(names.iconName);
  return {.executable = executable,
          .desktopFolder = DesktopFolder(),
          .icons = {.shown = LauncherIcon(executable, names.desktopId, iconFile, DesktopDataFolders()),
                    .file = iconFile,
                    .themedName = std::string(names.desktopId)}};
}

}  // namespace tobrek::qt
