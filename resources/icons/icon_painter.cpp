// tobrek_icon_painter OUTPUT_DIR: draws the two programs' icons, a raised
// board tile holding a mine for the game and a gear over sliders for the
// settings program, as 64 x 64 PNG files. Raster painting only, so no
// display or platform plugin is needed at build time.
#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QRadialGradient>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

constexpr int kSize = 64;

QImage Blank() {
  QImage image(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

// A covered cell as the board shows it: grey face, light top-left edge,
// dark bottom-right edge.
void PaintTile(QPainter& painter, QRectF box) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0x40, 0x40, 0x40));
  painter.drawRoundedRect(box, 6, 6);
  painter.setBrush(QColor(0xF4, 0xF4, 0xF4));
  painter.drawRoundedRect(box.adjusted(0, 0, -4, -4), 6, 6);
  painter.setBrush(QColor(0xC0, 0xC0, 0xC0));
  painter.drawRoundedRect(box.adjusted(4, 4, -4, -4), 4, 4);
}

QImage GameIcon() {
  QImage image = Blank();
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  PaintTile(painter, QRectF(2, 2, 60, 60));

  const QPointF centre(32, 33);
  painter.setPen(QPen(QColor(0x10, 0x10, 0x10), 4, Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < 8; ++i) {  // eight spikes
    const double angle = i * std::numbers::pi / 4;
    const QPointF direction(std::cos(angle), std::sin(angle));
    painter.drawLine(centre + direction * 10, centre + direction * (i % 2 ? 17 : 20));
  }
  painter.setPen(Qt::NoPen);
  QRadialGradient body(centre + QPointF(-4, -4), 15);
  body.setColorAt(0, QColor(0x70, 0x70, 0x78));
  body.setColorAt(1, QColor(0x08, 0x08, 0x08));
  painter.setBrush(body);
  painter.drawEllipse(centre, 12, 12);
  painter.setBrush(QColor(255, 255, 255, 220));
  painter.drawEllipse(centre + QPointF(-4.5, -4.5), 3.2, 3.2);
  return image;
}

QPainterPath Gear(QPointF centre, double outer, double inner, double hole, int teeth) {
  QPolygonF outline;
  for (int i = 0; i < teeth * 4; ++i) {
    const double angle = (i - 0.5) * std::numbers::pi * 2 / (teeth * 4);
    const double radius = (i % 4 < 2) ? outer : inner;
    outline << centre + QPointF(std::cos(angle), std::sin(angle)) * radius;
  }
  QPainterPath path;
  path.addPolygon(outline);
  path.closeSubpath();
  QPainterPath centreHole;
  centreHole.addEllipse(centre, hole, hole);
  return path.subtracted(centreHole);
}

QImage SettingsIcon() {
  QImage image = Blank();
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);

  // Three sliders on a light panel.
  painter.setPen(QPen(QColor(0x50, 0x50, 0x58), 2));
  painter.setBrush(QColor(0xE8, 0xEC, 0xF2));
  painter.drawRoundedRect(QRectF(3, 3, 58, 58), 8, 8);
  const double knobs[] = {40, 22, 34};
  for (int row = 0; row < 3; ++row) {
    const double y = 14 + row * 13;
    painter.setPen(QPen(QColor(0x80, 0x88, 0x94), 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(10, y), QPointF(54, y));
    painter.setPen(QPen(QColor(0x20, 0x40, 0x80), 1.5));
    painter.setBrush(QColor(0x40, 0x7C, 0xD8));
    painter.drawRoundedRect(QRectF(knobs[row] - 4, y - 5, 8, 10), 2, 2);
  }

  // A gear in the bottom-right corner, over the panel's edge.
  const QPainterPath gear = Gear(QPointF(44, 45), 17, 12.5, 5, 8);
  painter.setPen(QPen(QColor(0x30, 0x30, 0x30), 1.5));
  painter.setBrush(QColor(0xF0, 0xA0, 0x20));
  painter.drawPath(gear);
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: tobrek_icon_painter OUTPUT_DIR\n");
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(folder);
  const bool ok =
      GameIcon().save(folder + "/tobrek.png", "PNG") && SettingsIcon().save(folder + "/settings.png", "PNG");
  if (!ok) std::fprintf(stderr, "tobrek_icon_painter: cannot write into %s\n", argv[1]);
  return ok ? 0 : 1;
}
