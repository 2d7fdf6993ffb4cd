// A caption laid out once looks as a QLabel that lays it out itself: the
// same size and the same pixels.
#include "common/qt/caption_layout.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include "common/qt/fonts.h"
#include "common/qt/qt_controls.h"

namespace tobrek::qt {
namespace {

QImage Rendered(QWidget& widget) {
  QImage image(widget.size(), QImage::Format_RGB32);
  image.fill(Qt::white);
  widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  return image;
}

TEST(CaptionLayout, ALabelLooksAsAQLabelWithTheSameCaption) {
  struct Case {
    const char* caption;
    int pixelSize;
    bool bold;
  };
  const Case cases[] = {{"爆弾の出現率 1/5", 21, false},
                        {"爆弾の数 40", 21, false},
                        {"時間 060/060", 21, false},
                        {"ヒント 3", 16, true},
                        {"Ag(秒)", 12, false}};
  for (const Case& c : cases) {
    QWidget window;
    window.resize(400, 60);
    QtLabel ours(&window);
    ours.SetFont({.pixelSize = c.pixelSize, .bold = c.bold});
    ours.SetCaption(c.caption);
    QLabel theirs(&window);
    theirs.setFont(ToQFont({.pixelSize = c.pixelSize, .bold = c.bold}));
    theirs.setText(QString::fromUtf8(c.caption));
    theirs.adjustSize();
    EXPECT_EQ(ours.size(), theirs.size()) << c.caption;
    EXPECT_EQ(Rendered(ours), Rendered(theirs)) << c.caption;
  }
}

TEST(CaptionLayout, ALabelFollowsItsFontAndItsDisabledColour) {
  QWidget window;
  QtLabel ours(&window);
  ours.SetCaption("時間 009/060");
  const QSize before = ours.size();
  ours.SetFont({.pixelSize = 32});
  EXPECT_GT(ours.width(), before.width());
  EXPECT_GT(ours.height(), before.height());

  QLabel theirs(&window);
  theirs.setFont(ours.font());
  theirs.setText(ours.text());
  theirs.adjustSize();
  QPalette grey = window.palette();
  grey.setColor(QPalette::Disabled, QPalette::WindowText, Qt::red);
  window.setPalette(grey);
  window.setEnabled(false);
  const QImage disabled = Rendered(ours);
  EXPECT_EQ(disabled, Rendered(theirs));
  EXPECT_FALSE(disabled.allGray()) << "drawn in the disabled colour";
}

}  // namespace
}  // namespace tobrek::qt
