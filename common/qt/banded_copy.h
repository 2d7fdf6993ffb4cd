#pragma once
// Copying a picture to a paint device in bands. Qt's raster engine hands
// any drawing of more than some hundred rows to worker threads; at
// start-up those threads are made first, and making them and waiting for
// them costs more than the copy itself. Bands short enough stay on the
// calling thread.
class QImage;
class QPainter;
class QRect;

namespace tobrek::qt {

// The rows of a band: Qt splits a drawing among threads from 96 rows on.
inline constexpr int kBandRows = 64;

// Draws `area` of `picture` at the same place through `painter`.
void CopyInBands(QPainter& painter, const QImage& picture, const QRect& area);
// Draws `area` of a picture of device pixels `factor` times finer than the
// painter's, each device pixel onto one of the screen's.
void CopyInBands(QPainter& painter, const QImage& picture, const QRect& area, double factor);

}  // namespace tobrek::qt
