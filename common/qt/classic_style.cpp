#include "common/qt/classic_style.h"

#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionGroupBox>
#include <QWidget>

namespace tobrek::qt {

namespace {

// Qt's classic style with a captioned frame laid out as the classic group
// box lays it out: the caption eight pixels in, the frame's top line
// through the middle of the caption's line.
class ClassicStyle final : public QProxyStyle {
 public:
  explicit ClassicStyle(QStyle* windows) : QProxyStyle(windows) {}

  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                       const QWidget* widget) const override {
    QRect rect = QProxyStyle::subControlRect(control, option, part, widget);
    const auto* frame = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (control != CC_GroupBox || frame == nullptr || frame->text.isEmpty()) return rect;
    if (part == SC_GroupBoxLabel) return rect.translated(-2, -1);
    if (part == SC_GroupBoxFrame) return rect.adjusted(0, -1, 0, 0);
    return rect;
  }
};

}  // namespace

void UseClassicStyle(QWidget& window) {
  QStyle* windows = QStyleFactory::create(QStringLiteral("Windows"));
  if (windows == nullptr) return;  // a Qt built without it keeps its own look
  auto* classic = new ClassicStyle(windows);
  classic->setParent(&window);
  window.setStyle(classic);
  for (QWidget* control : window.findChildren<QWidget*>()) control->setStyle(classic);
}

}  // namespace tobrek::qt
