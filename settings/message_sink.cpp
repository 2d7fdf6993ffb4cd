#include "settings/message_sink.h"

#include <QMessageBox>

namespace settings {

void MessageBoxSink::Show(QWidget* owner, const QString& text) {
  QMessageBox::warning(owner, QStringLiteral("設定"), text);
}

}  // namespace settings
