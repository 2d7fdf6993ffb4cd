#pragma once
// The controls of the core's windows as Qt widgets: each is the Qt widget
// itself, so a window lays it out and tests look at it as usual.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

#include "common/controls.h"
#include "common/qt/caption_layout.h"

namespace tobrek::qt {

// Sized to its caption, which it lays out once for its size and its paint.
class QtLabel : public QLabel, public Label {
 public:
  explicit QtLabel(QWidget* parent) : QLabel(parent) {}
  void SetCaption(const std::string& caption) override;
  void Move(int left, int top) override { move(left, top); }
  void SetFont(const TextFont& font) override;
  void SetVisible(bool visible) override { setVisible(visible); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void LayOutCaption();

  CaptionLayout caption_;
};

class QtPushButton : public QPushButton, public PushButton {
 public:
  explicit QtPushButton(QWidget* parent);
  void SetCaption(const std::string& caption) override { setText(QString::fromStdString(caption)); }
  void SetGeometry(Box box) override { setGeometry(box.left, box.top, box.Width(), box.Height()); }
  void SetFont(const TextFont& font) override;
  void SetVisible(bool visible) override { setVisible(visible); }
  void OnClick(std::function<void()> handler) override;

 protected:
  // A focused push button takes Enter as well as Space; it is still no
  // default button, so Enter elsewhere does nothing. It is a group of its
  // own: the arrows leave the focus on it.
  void keyPressEvent(QKeyEvent* event) override;
};

class QtTextBox : public QLineEdit, public TextBox {
 public:
  explicit QtTextBox(QWidget* parent) : QLineEdit(parent) {}
  void SetText(const std::string& text) override { setText(QString::fromStdString(text)); }
  std::string Text() const override { return text().toStdString(); }
  void SetGeometry(Box box) override { setGeometry(box.left, box.top, box.Width(), box.Height()); }
  void SetUpAsValueBox(const TextFont& font) override;
  void SetAccessibleName(const std::string& name) override { setAccessibleName(QString::fromStdString(name)); }

 protected:
  // A value box is drawn as the classic disabled box: a one-pixel frame,
  // the face, the value at the right in legible grey, bold as GDI makes it.
  void paintEvent(QPaintEvent* event) override;
};

class QtScrollBar : public QScrollBar, public ScrollBar {
 public:
  // Vertical, growing downward, one step for an arrow and for the trough,
  // its value changing only when a dragged thumb is let go; the range of a
  // new bar, 0 ... 32767.
  explicit QtScrollBar(QWidget* parent);
  void SetMinimum(int minimum) override { setMinimum(minimum); }
  void SetMaximum(int maximum) override { setMaximum(maximum); }
  void SetValue(int value) override { setValue(value); }
  int Minimum() const override { return minimum(); }
  int Maximum() const override { return maximum(); }
  int Value() const override { return value(); }
  void OnChange(std::function<void(int value)> handler) override;
  void SetAccessibleName(const std::string& name) override { setAccessibleName(QString::fromStdString(name)); }
};

class QtOptionButton : public QRadioButton, public OptionButton {
 public:
  QtOptionButton(const QString& caption, QWidget* parent) : QRadioButton(caption, parent) {}
  void TurnOn() override { setChecked(true); }
  bool IsOn() const override { return isChecked(); }
  void SetFont(const TextFont& font) override;
  void OnTurnedOn(std::function<void()> handler) override;

 protected:
  // Up and Left choose the previous option of the group, Down and Right
  // the next, round the group.
  void keyPressEvent(QKeyEvent* event) override;
};

class QtCheckBox : public QCheckBox, public CheckBox {
 public:
  QtCheckBox(const QString& caption, QWidget* parent) : QCheckBox(caption, parent) {}
  void SetChecked(bool checked) override { setChecked(checked); }
  bool IsChecked() const override { return isChecked(); }
  void SetFont(const TextFont& font) override;

 protected:
  // A check box is a group of its own: the arrows leave the focus on it.
  void keyPressEvent(QKeyEvent* event) override;
};

class QtTimer : public QTimer, public Timer {
 public:
  void SetInterval(int milliseconds) override { setInterval(milliseconds); }
  void SetEnabled(bool enabled) override;
  bool Enabled() const override { return isActive(); }
  void OnTick(std::function<void()> handler) override;
};

}  // namespace tobrek::qt
