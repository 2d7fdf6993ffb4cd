// The settings window driven by the keyboard alone: the walks every
// platform's window must take alike, as real key presses.
#include <QApplication>
#include <QKeyEvent>

#include "support/keyboard_walks.h"
#include "tests/settings/qt/settings_window_fixture.h"

namespace settings::testing {
namespace {

using tobrek::testing::KeyboardWalk;
using tobrek::testing::WalkKey;

class KeyboardWalkTest : public SettingsWindowTest, public ::testing::WithParamInterface<KeyboardWalk> {
 protected:
  void StoreBytes(const char* plain) {
    const std::vector<std::uint8_t> bytes = StoredBytes(plain);
    std::ofstream(DataIni(), std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  }

  // A key pressed and let go at the widget that has the focus, as the
  // window system delivers it.
  static void Press(WalkKey key) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    switch (key) {
      case WalkKey::Tab:
        QTest::keyClick(focus, Qt::Key_Tab);
        break;
      case WalkKey::BackTab:
        QTest::keyClick(focus, Qt::Key_Backtab, Qt::ShiftModifier);
        break;
      case WalkKey::Up:
        QTest::keyClick(focus, Qt::Key_Up);
        break;
      case WalkKey::Down:
        QTest::keyClick(focus, Qt::Key_Down);
        break;
      case WalkKey::Left:
        QTest::keyClick(focus, Qt::Key_Left);
        break;
      case WalkKey::Right:
        QTest::keyClick(focus, Qt::Key_Right);
        break;
      case WalkKey::Space:
        QTest::keyClick(focus, Qt::Key_Space);
        break;
    }
  }
};

TEST_P(KeyboardWalkTest, OkStoresWhatTheKeysChose) {
  const KeyboardWalk& walk = GetParam();
  StoreBytes(walk.stored);
  SettingsWindow& w = Open();
  QApplication::setActiveWindow(&w);
  ASSERT_EQ(QApplication::focusWidget(), w.VScroll1);
  for (const WalkKey key : walk.keys) Press(key);
  QTest::mouseClick(w.Command1, Qt::LeftButton);
  EXPECT_EQ(ReadBytes(DataIni()), StoredBytes(walk.saved));
}

INSTANTIATE_TEST_SUITE_P(Walks, KeyboardWalkTest, ::testing::ValuesIn(tobrek::testing::KeyboardWalks()),
                         [](const auto& info) { return "Walk" + std::to_string(info.index); });

}  // namespace
}  // namespace settings::testing
