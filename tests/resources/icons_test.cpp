// The icons the build draws: the two pictures the programs show themselves,
// and every size of the icon theme, each drawn for its own pixel grid.
#include <gtest/gtest.h>

#include <QImage>
#include <QSet>
#include <string>

#include "common/launcher_icon.h"
#include "resources/sound_file_readers.h"

namespace tobrek::test {
namespace {

namespace fs = std::filesystem;

QImage Load(const fs::path& path) { return QImage(QString::fromStdString(path.string())); }

// Not blank: mostly opaque, and more than a few colours.
void ExpectDrawn(const QImage& icon) {
  int opaque = 0;
  QSet<QRgb> colours;
  for (int y = 0; y < icon.height(); ++y)
    for (int x = 0; x < icon.width(); ++x) {
      opaque += qAlpha(icon.pixel(x, y)) == 255;
      colours.insert(icon.pixel(x, y));
    }
  EXPECT_GT(opaque, icon.width() * icon.height() / 2);
  EXPECT_GE(colours.size(), 4);
}

TEST(ProgramIconTest, BothProgramsHaveAPictureInTheirDataFolder) {
  for (const char* name : {"tobrek.png", "settings.png"}) {
    const QImage icon = Load(MediaFolder().parent_path() / "icons" / name);
    ASSERT_FALSE(icon.isNull()) << "missing " << name << "; build the tobrek_icons target";
    EXPECT_EQ(icon.size(), QSize(256, 256)) << name;
    ExpectDrawn(icon);
  }
}

struct ThemeIcon {
  std::string_view id;
  int size;
};

std::ostream& operator<<(std::ostream& out, const ThemeIcon& icon) { return out << icon.id << "@" << icon.size; }

class ThemeIconTest : public testing::TestWithParam<ThemeIcon> {
 protected:
  QImage Icon() const {
    const std::string size = std::to_string(GetParam().size);
    return Load(fs::path(TOBREK_THEME_ICON_DIR) / (size + "x" + size) / "apps" / (std::string(GetParam().id) + ".png"));
  }
};

TEST_P(ThemeIconTest, IsADrawnPictureOfItsSize) {
  const QImage icon = Icon();
  ASSERT_FALSE(icon.isNull()) << "missing; build the tobrek_icons target";
  EXPECT_EQ(icon.size(), QSize(GetParam().size, GetParam().size));
  ExpectDrawn(icon);
}

// The outline of the cell at the small sizes: along the middle half of
// each side, the first pixel that is not transparent is fully opaque (no
// pixel half covered), and it lies at the same place in every row or
// column (a straight edge on whole pixels, not a scaled one).
class SmallThemeIconTest : public ThemeIconTest {};

TEST_P(SmallThemeIconTest, HasCrispStraightEdges) {
  const int size = GetParam().size;
  const QImage icon = Icon();
  ASSERT_FALSE(icon.isNull());

  // first(line, k): the k-th pixel from the outside inwards on one side.
  struct Side {
    const char* name;
    QRgb (*pixel)(const QImage&, int line, int k);
  };
  const Side sides[] = {
      {"left", [](const QImage& i, int line, int k) { return i.pixel(k, line); }},
      {"right", [](const QImage& i, int line, int k) { return i.pixel(i.width() - 1 - k, line); }},
      {"top", [](const QImage& i, int line, int k) { return i.pixel(line, k); }},
      {"bottom", [](const QImage& i, int line, int k) { return i.pixel(line, i.height() - 1 - k); }},
  };
  for (const Side& side : sides) {
    int edge = -1;
    for (int line = size / 4; line < size - size / 4; ++line) {
      int k = 0;
      while (k < size / 2 && qAlpha(side.pixel(icon, line, k)) == 0) ++k;
      EXPECT_EQ(qAlpha(side.pixel(icon, line, k)), 255) << side.name << " edge, line " << line;
      if (edge < 0) edge = k;
      EXPECT_EQ(k, edge) << side.name << " edge is not straight at line " << line;
    }
  }
}

// Both programs at the given sizes.
std::vector<ThemeIcon> ThemeIcons(std::initializer_list<int> sizes) {
  std::vector<ThemeIcon> icons;
  for (const std::string_view id : {kGameDesktopId, kSettingsDesktopId})
    for (const int size : sizes) icons.push_back({id, size});
  return icons;
}

std::string IconName(const testing::TestParamInfo<ThemeIcon>& info) {
  return std::string(info.param.id == kGameDesktopId ? "Game" : "Settings") + std::to_string(info.param.size);
}

INSTANTIATE_TEST_SUITE_P(Theme, ThemeIconTest, testing::ValuesIn(ThemeIcons({16, 22, 24, 32, 48, 64, 128, 256})),
                         IconName);
// Smoothing is welcome at the large sizes.
INSTANTIATE_TEST_SUITE_P(Theme, SmallThemeIconTest, testing::ValuesIn(ThemeIcons({16, 22, 24, 32, 48})), IconName);

}  // namespace
}  // namespace tobrek::test
