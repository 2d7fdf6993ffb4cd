// A tall picture reaches its window whole around a child's hole, as a
// window's paint gives it, and without Qt handing the copy to worker
// threads that it would first have to start.
#include "common/qt/banded_copy.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <filesystem>

namespace tobrek::qt {
namespace {

int ThreadCount() {
  int count = 0;
  for ([[maybe_unused]] const auto& task : std::filesystem::directory_iterator("/proc/self/task")) ++count;
  return count;
}

TEST(BandedCopy, CopiesEveryRowOnTheCallingThread) {
  QImage picture(576, 576, QImage::Format_RGB32);
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 256));
  QImage screen(600, 600, QImage::Format_RGB32);
  screen.fill(Qt::black);
  const QRect area(3, 5, 570, 560);
  const QRect child(6, 6, 160, 21);

  const int threadsBefore = ThreadCount();
  {
    QPainter painter(&screen);
    painter.setClipRegion(QRegion(area) - child);
    CopyInBands(painter, picture, area);
  }
  EXPECT_EQ(ThreadCount(), threadsBefore);

  QImage expected = picture.copy(area);
  QPainter(&expected).fillRect(child.translated(-area.topLeft()), Qt::black);
  EXPECT_EQ(screen.copy(area), expected);
  EXPECT_EQ(screen.pixel(area.left() - 1, area.top()), qRgb(0, 0, 0)) << "nothing beside the area";
  EXPECT_EQ(screen.pixel(area.left(), area.bottom() + 1), qRgb(0, 0, 0)) << "nothing below the area";
}

}  // namespace
}  // namespace tobrek::qt
