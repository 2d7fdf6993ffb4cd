// The two programs' icons that the build draws: square PNG pictures that
// are neither empty nor fully transparent.
#include <gtest/gtest.h>

#include <QImage>

#include "resources/sound_file_readers.h"

namespace tobrek::test {
namespace {

class IconTest : public testing::TestWithParam<const char*> {};

TEST_P(IconTest, IsADrawnSquarePicture) {
  const auto path = MediaFolder().parent_path() / "icons" / GetParam();
  const QImage icon(QString::fromStdString(path.string()));
  ASSERT_FALSE(icon.isNull()) << "missing " << path << "; build the tobrek_icons target";
  EXPECT_EQ(icon.width(), 64);
  EXPECT_EQ(icon.height(), 64);
  int opaque = 0;
  for (int y = 0; y < icon.height(); ++y)
    for (int x = 0; x < icon.width(); ++x) opaque += qAlpha(icon.pixel(x, y)) == 255;
  EXPECT_GT(opaque, 64 * 64 / 2);
}

INSTANTIATE_TEST_SUITE_P(Programs, IconTest, testing::Values("tobrek.png", "settings.png"));

}  // namespace
}  // namespace tobrek::test
