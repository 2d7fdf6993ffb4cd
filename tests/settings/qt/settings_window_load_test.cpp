// What only the settings window on Qt shows: its controls in place, their
// fonts, the Tab key's order, the captions' pixels, the bars as Qt's bars
// and the option groups as Qt's buttons.
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "common/system_colours.h"
#include "tests/settings/qt/settings_window_fixture.h"

namespace settings::testing {
namespace {

using LoadTest = SettingsWindowTest;

tobrek::SettingsRecord Defaults() { return {}; }

TEST_F(LoadTest, WindowHasItsCaptionSizeAndControlsInPlace) {
  SettingsWindow& w = Open();
  EXPECT_EQ(w.windowTitle(), QStringLiteral("設定"));
  EXPECT_EQ(w.size(), QSize(257, 348));
  EXPECT_EQ(w.Surface().Width(), 257);
  EXPECT_EQ(w.Surface().Height(), 348);

  EXPECT_EQ(w.Text1->geometry(), QRect(40, 32, 33, 33));
  EXPECT_EQ(w.VScroll1->geometry(), QRect(72, 32, 17, 33));
  EXPECT_EQ(w.Text2->geometry(), QRect(40, 96, 33, 33));
  EXPECT_EQ(w.VScroll2->geometry(), QRect(72, 96, 17, 33));
  EXPECT_EQ(w.Text3->geometry(), QRect(40, 160, 33, 33));
  EXPECT_EQ(w.VScroll3->geometry(), QRect(72, 160, 17, 33));
  EXPECT_EQ(w.Text4->geometry(), QRect(152, 32, 49, 33));
  EXPECT_EQ(w.VScroll4->geometry(), QRect(200, 32, 17, 33));
  EXPECT_EQ(w.VScroll5->geometry(), QRect(200, 96, 17, 33));
  EXPECT_EQ(w.Frame1->geometry(), QRect(128, 129, 113, 73));
  EXPECT_EQ(w.Option1->parentWidget(), w.Frame1);
  EXPECT_EQ(w.Option1->geometry(), QRect(8, 8, 97, 36));
  EXPECT_EQ(w.Option2->geometry(), QRect(8, 40, 81, 28));
  EXPECT_EQ(w.Frame2->geometry(), QRect(16, 208, 225, 57));
  EXPECT_EQ(w.Option3->parentWidget(), w.Frame2);
  EXPECT_EQ(w.Option3->geometry(), QRect(16, 24, 57, 20));
  EXPECT_EQ(w.Option4->geometry(), QRect(96, 24, 57, 17));
  EXPECT_EQ(w.Option5->geometry(), QRect(176, 24, 41, 15));
  EXPECT_EQ(w.Check1->geometry(), QRect(16, 272, 121, 25));
  EXPECT_EQ(w.Check2->geometry(), QRect(144, 272, 81, 25));
  EXPECT_EQ(w.Command1->geometry(), QRect(32, 304, 81, 33));
  EXPECT_EQ(w.Command2->geometry(), QRect(144, 304, 81, 33));

  EXPECT_TRUE(w.Frame1->title().isEmpty());
  EXPECT_EQ(w.Frame2->title(), QStringLiteral("ボードの選択"));
  EXPECT_EQ(w.Option1->text(), QStringLiteral("爆弾の出現率"));
  EXPECT_EQ(w.Option2->text(), QStringLiteral("爆弾の数"));
  EXPECT_EQ(w.Option3->text(), QStringLiteral("銀"));
  EXPECT_EQ(w.Option4->text(), QStringLiteral("銀と青"));
  EXPECT_EQ(w.Option5->text(), QStringLiteral("緑"));
  EXPECT_EQ(w.Check1->text(), QStringLiteral("プログラムを起動"));
  EXPECT_EQ(w.Check2->text(), QStringLiteral("音を消す"));
  EXPECT_EQ(w.Command1->text(), QStringLiteral("OK"));
  EXPECT_EQ(w.Command2->text(), QStringLiteral("キャンセル"));
}

TEST_F(LoadTest, FontsAreTheGothicFaceAtTheirSizes) {
  SettingsWindow& w = Open();
  for (QLineEdit* box : {w.Text1, w.Text2, w.Text3, w.Text4, w.Text5}) {
    EXPECT_EQ(box->font().family(), QStringLiteral("ＭＳ ゴシック"));
    EXPECT_EQ(box->font().pixelSize(), 24);  // 18 points at 96 DPI
    EXPECT_TRUE(box->font().bold());
    EXPECT_EQ(box->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_FALSE(box->isEnabled());
  }
  for (QWidget* control :
       std::initializer_list<QWidget*>{w.Option1, w.Option2, w.Option3, w.Option4, w.Option5, w.Check1, w.Check2}) {
    EXPECT_EQ(control->font().family(), QStringLiteral("ＭＳ ゴシック"));
    EXPECT_EQ(control->font().pixelSize(), 12);
    EXPECT_FALSE(control->font().bold());
  }
  for (QPushButton* button : {w.Command1, w.Command2}) {
    EXPECT_EQ(button->font().family(), QStringLiteral("ＭＳ ゴシック"));
    EXPECT_EQ(button->font().pixelSize(), 13);
    EXPECT_FALSE(button->isDefault());
    EXPECT_FALSE(button->autoDefault());
  }
  EXPECT_EQ(w.Frame2->font(), QApplication::font());
}

// A value box looks disabled, in the desktop's grey text unless that is
// fainter than 4.5 : 1 against the box; its value ends at the right.
TEST_F(LoadTest, ValueBoxesShowTheirValueInALegibleGrey) {
  SettingsWindow& w = Open();
  const QImage box = w.Text1->grab().toImage();
  const QPalette& colours = w.Text1->palette();
  const tobrek::Rgb face = tobrek::qt::FromQRgb(colours.color(QPalette::Window).rgb());
  const tobrek::Rgb grey =
      tobrek::LegibleGreyText(tobrek::qt::FromQRgb(colours.color(QPalette::Disabled, QPalette::Text).rgb()), face);
  int greyPixels = 0, right = 0;
  for (int y = 1; y < box.height() - 1; ++y)
    for (int x = 1; x < box.width() - 1; ++x) {
      const tobrek::Rgb pixel = tobrek::qt::FromQRgb(box.pixel(x, y));
      EXPECT_GE(tobrek::ContrastRatio(pixel, face) + 0.01, 1.0);
      if (pixel == grey) {
        ++greyPixels;
        right = std::max(right, x);
      }
      EXPECT_LE(tobrek::ContrastRatio(pixel, face), tobrek::ContrastRatio(grey, face) + 0.01)
          << "nothing darker than the grey at " << x << "," << y;
    }
  EXPECT_GT(greyPixels, 30) << "the value 16";
  EXPECT_GE(tobrek::ContrastRatio(grey, face), 4.5);
  EXPECT_GE(right, box.width() - 5) << "the value ends at the right";
  EXPECT_EQ(tobrek::qt::FromQRgb(box.pixel(0, 10)), tobrek::qt::FromQRgb(colours.color(QPalette::Dark).rgb()))
      << "a one-pixel frame";
}

TEST_F(LoadTest, TabOrderRunsOverBarsOptionsBoxesAndButtonsAndStartsOnTheWidthBar) {
  SettingsWindow& w = Open();
  QApplication::setActiveWindow(&w);
  QWidget* const expected[] = {w.VScroll1, w.VScroll2, w.VScroll3, w.VScroll4, w.VScroll5, w.Option1,  w.Option2,
                               w.Option3,  w.Option4,  w.Option5,  w.Check1,   w.Check2,   w.Command1, w.Command2};
  std::vector<QWidget*> chain;
  QWidget* widget = w.VScroll1;
  do {
    if (widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus)) chain.push_back(widget);
    widget = widget->nextInFocusChain();
  } while (widget != w.VScroll1 && chain.size() < 40);
  EXPECT_EQ(chain, std::vector<QWidget*>(std::begin(expected), std::end(expected)));
  EXPECT_EQ(w.focusWidget(), w.VScroll1);
}

TEST_F(LoadTest, BarsStepByOneAndTheLargestBoardIsTheScreens) {
  SettingsWindow& w = Open();
  EXPECT_EQ(w.VScroll1->maximum(), ScreenCells(true));
  EXPECT_EQ(w.VScroll2->maximum(), ScreenCells(false));
  for (QScrollBar* bar : {w.VScroll1, w.VScroll2, w.VScroll3, w.VScroll4, w.VScroll5}) {
    EXPECT_EQ(bar->orientation(), Qt::Vertical);
    EXPECT_EQ(bar->singleStep(), 1);
    EXPECT_EQ(bar->pageStep(), 1);
    EXPECT_FALSE(bar->hasTracking());
    EXPECT_FALSE(bar->invertedAppearance());
  }
}

TEST_F(LoadTest, CaptionsAreDrawnOnTheSurface) {
  SettingsWindow& w = Open();
  const QImage& image = w.Surface().Image();
  EXPECT_GT(DarkPixels(image, QRect(16, 16, 96, 16)), 40) << "横のマスの数";
  EXPECT_GT(DarkPixels(image, QRect(16, 80, 96, 16)), 40) << "縦のマスの数";
  EXPECT_GT(DarkPixels(image, QRect(40, 144, 48, 16)), 20) << "ヒント";
  EXPECT_GT(DarkPixels(image, QRect(138, 16, 96, 16)), 40) << "制限時間(秒)";
  EXPECT_GT(DarkPixels(image, QRect(138, 80, 96, 16)), 40) << "爆弾の出現率";
  EXPECT_GT(DarkPixels(image, QRect(134, 99, 26, 23)), 20) << "１/";
  // Nothing dark where no caption lies.
  EXPECT_EQ(DarkPixels(image, QRect(0, 40, 38, 40)), 0);
  // Bold as GDI makes it: each character a pixel wider, the six of the
  // first caption reach x = 118.
  EXPECT_EQ(DarkPixels(image, QRect(120, 0, 10, 140)), 0);
}

TEST_F(LoadTest, CaptionsSurviveRepainting) {
  SettingsWindow& w = Open();
  w.repaint();
  const QImage shown = w.grab().toImage();
  EXPECT_GT(DarkPixels(shown, QRect(16, 16, 96, 16)), 40);
  EXPECT_GT(DarkPixels(shown, QRect(138, 16, 96, 16)), 40);
  EXPECT_GT(DarkPixels(shown, QRect(134, 99, 26, 23)), 20);
}

TEST_F(LoadTest, TheCountLayoutShowsItsCaptionAlone) {
  auto record = Defaults();
  record.mineIsRate = false;
  record.mineValue = 40;
  Store(record);
  SettingsWindow& w = Open();
  EXPECT_TRUE(w.Option2->isChecked());
  EXPECT_FALSE(w.Option1->isChecked());
  EXPECT_EQ(w.Text5->text(), "40");
  EXPECT_EQ(w.Text5->geometry(), QRect(152, 96, 49, 33));
  const QImage& image = w.Surface().Image();
  EXPECT_GT(DarkPixels(image, QRect(138, 80, 64, 16)), 30) << "爆弾の数";
  EXPECT_EQ(DarkPixels(image, QRect(208, 80, 36, 18)), 0) << "no rest of the rate caption";
  EXPECT_EQ(DarkPixels(image, QRect(134, 98, 18, 24)), 0) << "no １/";
}

TEST_F(LoadTest, ArrowsAndTroughStepByOneAndFillTheBox) {
  SettingsWindow& w = Open();
  ClickDown(w.VScroll1);
  EXPECT_EQ(w.VScroll1->value(), 17);
  EXPECT_EQ(w.Text1->text(), "17");
  ClickUp(w.VScroll1, 2);
  EXPECT_EQ(w.Text1->text(), "15");
  ClickUp(w.VScroll3);
  EXPECT_EQ(w.Text3->text(), "-1");
  ClickUp(w.VScroll3);
  EXPECT_EQ(w.Text3->text(), "-1") << "no lower than the minimum";
  w.VScroll4->triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(w.Text4->text(), "1");
  ClickDown(w.VScroll5, 5);
  EXPECT_EQ(w.Text5->text(), "8") << "no higher than the maximum";
}

TEST_F(LoadTest, DraggedThumbChangesTheBoxOnlyWhenReleased) {
  SettingsWindow& w = Open();
  w.VScroll2->setSliderDown(true);
  w.VScroll2->setSliderPosition(12);
  EXPECT_EQ(w.Text2->text(), "16");
  w.VScroll2->setSliderDown(false);
  EXPECT_EQ(w.Text2->text(), "12");
}

TEST_F(LoadTest, SwitchingTheMineFormRedrawsItsCaptions) {
  SettingsWindow& w = Open();
  QTest::mouseClick(w.Option2, Qt::LeftButton, {}, QPoint(6, w.Option2->height() / 2));
  ASSERT_TRUE(w.Option2->isChecked());
  EXPECT_FALSE(w.Option1->isChecked());
  EXPECT_EQ(w.Text5->text(), "10");
  EXPECT_EQ(w.Text5->geometry(), QRect(152, 96, 49, 33));
  EXPECT_EQ(DarkPixels(w.Surface().Image(), QRect(134, 98, 18, 24)), 0) << "１/ erased";
  QTest::mouseClick(w.Option1, Qt::LeftButton, {}, QPoint(6, w.Option1->height() / 2));
  ASSERT_TRUE(w.Option1->isChecked());
  EXPECT_EQ(w.Text5->text(), "8");
  EXPECT_EQ(w.Text5->geometry(), QRect(176, 96, 25, 33));
  EXPECT_GT(DarkPixels(w.Surface().Image(), QRect(134, 99, 26, 23)), 20) << "１/ back";
  EXPECT_GT(DarkPixels(w.Surface().Image(), QRect(204, 80, 30, 16)), 10) << "the rate caption's end";
}

TEST_F(LoadTest, TheStyleOptionsAreAGroupOfTheirOwn) {
  SettingsWindow& w = Open();
  QTest::mouseClick(w.Option5, Qt::LeftButton, {}, QPoint(6, w.Option5->height() / 2));
  EXPECT_EQ(Form1Probe(w.Form()).BoardStyle(), 3);
  EXPECT_FALSE(w.Option3->isChecked());
  QTest::mouseClick(w.Option4, Qt::LeftButton, {}, QPoint(6, w.Option4->height() / 2));
  EXPECT_EQ(Form1Probe(w.Form()).BoardStyle(), 2);
  EXPECT_TRUE(w.Option1->isChecked()) << "the mine options are a group of their own";
}

TEST_F(LoadTest, LoadKeepsALauncherOnTheDesktop) {
  std::filesystem::create_directory(root_ / "desktop");
  Open();
  EXPECT_TRUE(std::filesystem::exists(root_ / "desktop" / "設定.desktop"));
}

}  // namespace
}  // namespace settings::testing
