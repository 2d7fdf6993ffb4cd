#include "common/qt/qt_controls.h"

#include <QKeyEvent>
#include <QPainter>

#include "common/qt/fonts.h"

namespace tobrek::qt {

void QtLabel::SetCaption(const std::string& caption) {
  setText(QString::fromStdString(caption));
  LayOutCaption();
}

void QtLabel::SetFont(const TextFont& font) { setFont(ToQFont(font)); }

void QtLabel::LayOutCaption() {
  caption_.LayOut(text(), font(), this);
  resize(caption_.Size());
}

void QtLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(QPen(palette().brush(foregroundRole()), 1));
  caption_.Draw(painter, contentsRect());
}

void QtLabel::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange) LayOutCaption();
}

QtPushButton::QtPushButton(QWidget* parent) : QPushButton(parent) {
  // Enter and Esc mean nothing to the window.
  setAutoDefault(false);
  setDefault(false);
}

void QtPushButton::SetFont(const TextFont& font) { setFont(ToQFont(font)); }

void QtPushButton::OnClick(std::function<void()> handler) { connect(this, &QPushButton::clicked, std::move(handler)); }

void QtPushButton::keyPressEvent(QKeyEvent* event) {
  if (!event->isAutoRepeat() && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
    event->accept();
    click();
    return;
  }
  QPushButton::keyPressEvent(event);
}

void QtTextBox::SetUpAsValueBox(const TextFont& font) {
  setFont(ToQFont(font));
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  setEnabled(false);
  // The values are what the window is about: disabled, yet in the normal
  // text colour.
  QPalette colours = palette();
  colours.setColor(QPalette::Disabled, QPalette::Text, colours.color(QPalette::Active, QPalette::Text));
  setPalette(colours);
}

QtScrollBar::QtScrollBar(QWidget* parent) : QScrollBar(Qt::Vertical, parent) {
  setRange(0, 32767);
  setValue(0);
  setSingleStep(1);
  setPageStep(1);
  setTracking(false);
  setFocusPolicy(Qt::StrongFocus);
}

void QtScrollBar::OnChange(std::function<void(int)> handler) {
  connect(this, &QScrollBar::valueChanged, std::move(handler));
}

void QtOptionButton::SetFont(const TextFont& font) { setFont(ToQFont(font)); }

void QtOptionButton::OnTurnedOn(std::function<void()> handler) {
  connect(this, &QRadioButton::toggled, [handler = std::move(handler)](bool on) {
    if (on) handler();
  });
}

void QtCheckBox::SetFont(const TextFont& font) { setFont(ToQFont(font)); }

void QtTimer::SetEnabled(bool enabled) {
  if (enabled)
    start();
  else
    stop();
}

void QtTimer::OnTick(std::function<void()> handler) { connect(this, &QTimer::timeout, std::move(handler)); }

}  // namespace tobrek::qt
