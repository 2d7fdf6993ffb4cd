// tobrek_icon_painter PROGRAM_ICON_DIR THEME_DIR GAME_ID SETTINGS_ID SIZE...
//
// Draws the two programs' icons, a raised board cell holding a mine for
// the game and a raised cell with three sliders for the settings program:
// PROGRAM_ICON_DIR/tobrek.png and settings.png at 256 pixels (what the
// programs show themselves), and THEME_DIR/<n>x<n>/apps/<id>.png for every
// SIZE, for an icon theme.
//
// Each size is drawn for its own pixel grid, never scaled from another:
// every straight edge lies on whole pixels, so a 16-pixel icon is as crisp
// as a hand-drawn one. Raster painting only, so no display or platform
// plugin is needed at build time.
#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRadialGradient>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kProgramIconSize = 256;

// Whole pixels for a length of `fraction` of the icon, at least `minimum`.
int Pixels(int size, double fraction, int minimum = 1) {
  return std::max(minimum, static_cast<int>(std::lround(size * fraction)));
}

QImage Blank(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

// A covered board cell: a dark outline, then a bevel lit from the top left
// (one ring of pixels at a time: light lines stop short of the far
// corners, so light and dark meet on the diagonal), then the grey face. Returns the face.
QRect PaintRaisedCell(QPainter& painter, int size) {
  const int margin = Pixels(size, 1.0 / 32);
  QRect box(margin, margin, size - 2 * margin, size - 2 * margin);
  const int outline = Pixels(size, 1.0 / 64);
  painter.fillRect(box, QColor(0x30, 0x30, 0x30));
  box.adjust(outline, outline, -outline, -outline);

  const QColor light(0xFF, 0xFF, 0xFF), dark(0x80, 0x80, 0x80);
  const int bevel = Pixels(size, 1.0 / 16);
  for (int ring = 0; ring < bevel; ++ring) {
    const int left = box.left() + ring, top = box.top() + ring;
    const int right = box.right() - ring, bottom = box.bottom() - ring;
    painter.fillRect(QRect(QPoint(left, top), QPoint(right - 1, top)), light);
    painter.fillRect(QRect(QPoint(left, top), QPoint(left, bottom - 1)), light);
    painter.fillRect(QRect(QPoint(left, bottom), QPoint(right, bottom)), dark);
    painter.fillRect(QRect(QPoint(right, top), QPoint(right, bottom)), dark);
  }
  const QRect face = box.adjusted(bevel, bevel, -bevel, -bevel);
  painter.fillRect(face, QColor(0xC0, 0xC0, 0xC0));
  return face;
}

// A sea mine: a round body with spikes up, down and to the sides (bars of
// whole pixels through the centre) and, where there is room, four diagonal
// ones; a glint at the top left.
void PaintMine(QPainter& painter, int size) {
  const QColor black(0x10, 0x10, 0x10);
  const double centre = size / 2.0;
  const int reach = Pixels(size, 0.32);
  const int half = Pixels(size, 1.0 / 32);  // half a spike's width
  const int middle = size / 2;
  painter.fillRect(middle - reach, middle - half, 2 * reach, 2 * half, black);
  painter.fillRect(middle - half, middle - reach, 2 * half, 2 * reach, black);

  // Curves need smoothing from 32 pixels up; below that a hard-edged disc
  // reads better than a blurred one.
  const bool smooth = size >= 32;
  painter.setRenderHint(QPainter::Antialiasing, smooth);
  if (size >= 22) {
    const double diagonal = reach * 0.95;
    painter.setPen(QPen(black, 2.0 * half, Qt::SolidLine, Qt::FlatCap));
    for (const QPointF corner : {QPointF(-1, -1), QPointF(1, -1), QPointF(1, 1), QPointF(-1, 1)})
      painter.drawLine(QPointF(centre, centre), QPointF(centre, centre) + corner * (diagonal / std::sqrt(2.0)));
  }

  const double radius = size * 0.22;
  painter.setPen(Qt::NoPen);
  if (smooth) {
    QRadialGradient body(QPointF(centre - radius * 0.35, centre - radius * 0.35), radius * 1.3);
    body.setColorAt(0, QColor(0x68, 0x68, 0x70));
    body.setColorAt(1, black);
    painter.setBrush(body);
  } else {
    painter.setBrush(black);
  }
  painter.drawEllipse(QPointF(centre, centre), radius, radius);

  const int glint = Pixels(size, 1.0 / 14);
  const int glintAt = static_cast<int>(std::floor(centre - radius * 0.4));
  painter.setBrush(Qt::white);
  if (smooth)
    painter.drawEllipse(QRectF(glintAt, glintAt, glint, glint));
  else
    painter.fillRect(glintAt, glintAt, glint, glint, Qt::white);
  painter.setRenderHint(QPainter::Antialiasing, false);
}

// Three slider tracks across the face, each with a knob at its own place.
void PaintSliders(QPainter& painter, int size, const QRect& face) {
  const QColor track(0x40, 0x40, 0x48), knobEdge(0x10, 0x28, 0x60), knobFace(0x40, 0x7C, 0xD8);
  const int thickness = Pixels(size, 1.0 / 32);
  const int knobHalfHeight = Pixels(size, 1.0 / 16);
  const int knobHalfWidth = Pixels(size, 1.0 / 24);
  const int knobEdgeWidth = Pixels(size, 1.0 / 64);
  const int inset = Pixels(size, 1.0 / 32);
  const double rows[] = {0.3125, 0.5, 0.6875};
  const double knobs[] = {0.64, 0.36, 0.54};
  for (int k = 0; k < 3; ++k) {
    const int y = static_cast<int>(std::lround(size * rows[k]));
    painter.fillRect(QRect(face.left() + inset, y - thickness / 2 - thickness % 2, face.width() - 2 * inset, thickness),
                     track);
    const int x = static_cast<int>(std::lround(size * knobs[k]));
    const QRect knob(x - knobHalfWidth, y - knobHalfHeight - 1, 2 * knobHalfWidth + 1, 2 * knobHalfHeight + 1);
    painter.fillRect(knob, knobEdge);
    painter.fillRect(knob.adjusted(knobEdgeWidth, knobEdgeWidth, -knobEdgeWidth, -knobEdgeWidth), knobFace);
  }
}

QImage GameIcon(int size) {
  QImage image = Blank(size);
  QPainter painter(&image);
  PaintRaisedCell(painter, size);
  PaintMine(painter, size);
  return image;
}

QImage SettingsIcon(int size) {
  QImage image = Blank(size);
  QPainter painter(&image);
  const QRect face = PaintRaisedCell(painter, size);
  PaintSliders(painter, size, face);
  return image;
}

bool Save(const QImage& image, const QString& path) {
  QDir().mkpath(QFileInfo(path).path());
  if (image.save(path, "PNG")) return true;
  std::fprintf(stderr, "tobrek_icon_painter: cannot write %s\n", qPrintable(path));
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 6) {
    std::fprintf(stderr, "usage: tobrek_icon_painter PROGRAM_ICON_DIR THEME_DIR GAME_ID SETTINGS_ID SIZE...\n");
    return 2;
  }
  const QString programIcons = QString::fromLocal8Bit(argv[1]);
  const QString theme = QString::fromLocal8Bit(argv[2]);
  const QString gameId = QString::fromLocal8Bit(argv[3]);
  const QString settingsId = QString::fromLocal8Bit(argv[4]);

  bool ok = Save(GameIcon(kProgramIconSize), programIcons + "/tobrek.png") &&
            Save(SettingsIcon(kProgramIconSize), programIcons + "/settings.png");
  for (int k = 5; k < argc && ok; ++k) {
    const int size = std::atoi(argv[k]);
    if (size < 16 || size > 1024) {
      std::fprintf(stderr, "tobrek_icon_painter: no icon of %s pixels\n", argv[k]);
      return 2;
    }
    const QString folder = theme + QStringLiteral("/%1x%1/apps/").arg(size);
    ok = Save(GameIcon(size), folder + gameId + ".png") && Save(SettingsIcon(size), folder + settingsId + ".png");
  }
  return ok ? 0 : 1;
}
