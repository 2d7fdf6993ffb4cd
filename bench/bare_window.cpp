// The smallest Qt program with a window: 576 x 576 (the default board's
// size), painted black. bench/first_frame.sh measures the game against it.
// With --text it also writes one line of Japanese, so that the cost of
// the first text (the font database, a CJK face) can be told apart.
#include <QApplication>
#include <QPainter>
#include <QWidget>
#include <cstring>

#include "common/qt/first_frame_probe.h"

namespace {

class BareWindow : public QWidget {
 public:
  explicit BareWindow(bool withText) : withText_(withText) {
    setFixedSize(576, 576);
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (withText_) {
      painter.setPen(Qt::white);
      painter.drawText(6, 24, QStringLiteral("爆弾の出現率 1/5"));
    }
    tobrek::qt::ReportFirstFrame();
  }

 private:
  bool withText_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  BareWindow window(argc > 1 && std::strcmp(argv[1], "--text") == 0);
  window.show();
  return app.exec();
}
