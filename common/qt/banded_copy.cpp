#include "common/qt/banded_copy.h"

#include <QImage>
#include <QPainter>
#include <QRect>
#include <algorithm>

namespace tobrek::qt {

namespace {

// Qt splits a drawing among threads from 96 rows on.
constexpr int kBandRows = 64;

}  // namespace

void CopyInBands(QPainter& painter, const QImage& picture, const QRect& area) {
  for (int top = area.top(); top <= area.bottom(); top += kBandRows) {
    const QRect band(area.left(), top, area.width(), std::min(kBandRows, area.bottom() + 1 - top));
    painter.drawImage(band.topLeft(), picture, band);
  }
}

}  // namespace tobrek::qt
