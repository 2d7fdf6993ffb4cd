#include "common/qt/banded_copy.h"

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QRectF>
#include <algorithm>

namespace tobrek::qt {

void CopyInBands(QPainter& painter, const QImage& picture, const QRect& area) {
  for (int top = area.top(); top <= area.bottom(); top += kBandRows) {
    const QRect band(area.left(), top, area.width(), std::min(kBandRows, area.bottom() + 1 - top));
    painter.drawImage(band.topLeft(), picture, band);
  }
}

void CopyInBands(QPainter& painter, const QImage& picture, const QRect& area, double factor) {
  for (int top = area.top(); top <= area.bottom(); top += kBandRows) {
    const QRectF band(area.left(), top, area.width(), std::min(kBandRows, area.bottom() + 1 - top));
    painter.drawImage(QRectF(band.x() / factor, band.y() / factor, band.width() / factor, band.height() / factor),
                      picture, band);
  }
}

}  // namespace tobrek::qt
