// The settings window on a 1920 x 1080 screen at 150 %: the largest board
// is counted in the screen's logical pixels, so what fits the screen
// survives a load and OK unchanged, and the captions are drawn at the
// screen's scale beside controls that Qt places at the same scale.
#include <QPushButton>
#include <QScreen>

#include "tests/settings/qt/settings_window_fixture.h"

namespace settings::testing {
namespace {

using ScaledSettingsTest = SettingsWindowTest;

TEST_F(ScaledSettingsTest, TheScreenIsAtOneAndAHalf) {
  EXPECT_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), 1.5);
  EXPECT_EQ(QGuiApplication::primaryScreen()->geometry().size(), QSize(1280, 720));
}

TEST_F(ScaledSettingsTest, StoredSizesThatFitTheScreenSurviveLoadAndOk) {
  struct Size {
    int width;
    int height;
  };
  // The largest board of this screen: 720 logical pixels less the frame
  // hold more than 16 rows (a scale taken as 2 would leave room for 14).
  Open();
  const Size largest{ScreenCells(true), ScreenCells(false)};
  window_.reset();
  EXPECT_GE(largest.height, 19);
  for (const Size size : {Size{16, 16}, largest}) {
    SCOPED_TRACE(::testing::Message() << size.width << " x " << size.height);
    tobrek::SettingsRecord record;
    record.width = size.width;
    record.height = size.height;
    Store(record);
    const std::vector<std::uint8_t> stored = ReadBytes(DataIni());
    SettingsWindow& w = Open();
    EXPECT_EQ(w.Text1->text(), QString::number(size.width));
    EXPECT_EQ(w.Text2->text(), QString::number(size.height));
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    EXPECT_EQ(ReadBytes(DataIni()), stored);
    window_.reset();
  }
}

TEST_F(ScaledSettingsTest, CaptionsAreDrawnAtTheScreensScale) {
  SettingsWindow& w = Open();
  const QImage& image = w.Surface().Image();
  EXPECT_EQ(image.size(), QSize(386, 522));
  // "横のマスの数" at (16, 16), 16 pixels high, six full-width characters:
  // 24 device pixels high and 144 wide, ending before "制限時間(秒)" at 138.
  QRect ink;
  for (int y = 15; y < 51; ++y)
    for (int x = 15; x < 200; ++x)
      if (qGray(image.pixel(x, y)) < 100) ink |= QRect(x, y, 1, 1);
  EXPECT_GE(ink.top(), 24);
  EXPECT_LE(ink.bottom(), 48) << "above Text1, which Qt places at 48";
  EXPECT_GE(ink.height(), 18);
  EXPECT_GE(ink.width(), 130);
  EXPECT_LT(ink.right(), 207) << "clear of the next caption";
  EXPECT_EQ(w.Text1->mapTo(&w, QPoint(0, 0)), QPoint(40, 32)) << "controls stand in logical pixels";
  // The rate layout's plain 12 points at the logical 96 DPI of a 150 %
  // screen: the same 16 pixels as the scaled size.
  EXPECT_EQ(Form1Probe(w.Form()).WindowFont().pixelSize, 16);
}

}  // namespace
}  // namespace settings::testing
