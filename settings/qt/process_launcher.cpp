#include "settings/qt/process_launcher.h"

#include <QFile>
#include <QProcess>
#include <QString>

namespace settings {

bool ProcessLauncher::Start(const std::filesystem::path& program) {
  return QProcess::startDetached(QFile::decodeName(program.native().c_str()), {});
}

}  // namespace settings
