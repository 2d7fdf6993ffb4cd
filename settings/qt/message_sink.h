#pragma once
// Where the settings window's messages to the user go, when not to a
// message box of its own: tests read them here.
#include <QString>

class QWidget;

namespace settings {

class MessageSink {
 public:
  virtual ~MessageSink() = default;
  // Shows `text` over `owner` and returns once the user has seen it.
  virtual void Show(QWidget* owner, const QString& text) = 0;
};

}  // namespace settings
