#include "common/qt/qt_controls.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QPainter>

#include "common/qt/fonts.h"
#include "common/qt/qimage_surface.h"
#include "common/qt/simulated_bold.h"

namespace tobrek::qt {

namespace {

bool IsArrow(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
      return true;
    default:
      return false;
  }
}

}  // namespace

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
  if (IsArrow(*event)) {
    event->ignore();
    return;
  }
  QPushButton::keyPressEvent(event);
}

void QtTextBox::SetUpAsValueBox(const TextFont& font) {
  setFont(ToQFont(font));
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  setEnabled(false);
}

void QtTextBox::paintEvent(QPaintEvent* event) {
  if (isEnabled()) {
    QLineEdit::paintEvent(event);
    return;
  }
  QPainter painter(this);
  const QPalette& colours = palette();
  const QColor face = colours.color(QPalette::Window);
  painter.fillRect(rect(), face);
  painter.setPen(colours.color(QPalette::Dark));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  const Rgb grey =
      LegibleGreyText(FromQRgb(colours.color(QPalette::Disabled, QPalette::Text).rgb()), FromQRgb(face.rgb()));
  painter.setPen(ToQColor(grey));
  // Where the classic box shows its value: its ink one pixel in from the
  // right of the frame's inside, as GDI's bold glyphs fall.
  const GdiText look(font());
  const QString value = text();
  painter.setClipRect(rect().adjusted(1, 1, -1, -1));
  look.Draw(painter, QPoint(width() - 2 - look.Advance(value), 2), value);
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

void QtOptionButton::keyPressEvent(QKeyEvent* event) {
  const QButtonGroup* options = group();
  if (!IsArrow(*event) || options == nullptr) {
    QRadioButton::keyPressEvent(event);
    return;
  }
  const QList<QAbstractButton*> buttons = options->buttons();
  const bool back = event->key() == Qt::Key_Up || event->key() == Qt::Key_Left;
  const qsizetype count = buttons.size();
  QAbstractButton* next = buttons[(buttons.indexOf(this) + (back ? count - 1 : 1)) % count];
  next->setFocus(Qt::OtherFocusReason);
  next->setChecked(true);
  event->accept();
}

void QtCheckBox::SetFont(const TextFont& font) { setFont(ToQFont(font)); }

void QtCheckBox::keyPressEvent(QKeyEvent* event) {
  if (IsArrow(*event)) {
    event->ignore();
    return;
  }
  QCheckBox::keyPressEvent(event);
}

void QtTimer::SetEnabled(bool enabled) {
  if (enabled)
    start();
  else
    stop();
}

void QtTimer::OnTick(std::function<void()> handler) { connect(this, &QTimer::timeout, std::move(handler)); }

}  // namespace tobrek::qt
