#pragma once
// A one-line caption laid out once: the size that fits it and the glyphs
// its paint draws, placed as QPainter::drawText places a single line
// (left-aligned, centred in the height), so that a label sized and
// painted from it looks exactly like one that lays the text out again to
// size itself and once more to paint.
#include <QRect>
#include <QSize>
#include <QTextLayout>

class QFont;
class QPaintDevice;
class QPainter;
class QString;

namespace tobrek::qt {

class CaptionLayout {
 public:
  // `device` gives the resolution, as a widget gives its own.
  void LayOut(const QString& text, const QFont& font, QPaintDevice* device);
  // Whole pixels around the text.
  QSize Size() const { return size_; }
  // In the painter's pen, at the left of `box` and centred in its height.
  void Draw(QPainter& painter, const QRect& box) const;

 private:
  QTextLayout layout_;
  qreal height_ = 0;
  QSize size_;
};

}  // namespace tobrek::qt
