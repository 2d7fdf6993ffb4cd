#pragma once
// The one way the settings window tells the user something: a save that
// failed, or a game that would not start.
#include <QString>

class QWidget;

namespace settings {

class MessageSink {
 public:
  virtual ~MessageSink() = default;
  // Shows `text` over `owner` and returns once the user has seen it.
  virtual void Show(QWidget* owner, const QString& text) = 0;
};

// The real sink: a modal message box.
class MessageBoxSink : public MessageSink {
 public:
  void Show(QWidget* owner, const QString& text) override;
};

}  // namespace settings
