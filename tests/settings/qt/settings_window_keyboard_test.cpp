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
  // A key pressed and let go at the widget that has the focus, as the
  // window system delivers it (Shift+Tab comes as Backtab).
  static void Press(WalkKey key) {
    struct Typed {
      Qt::Key key;
      Qt::KeyboardModifiers modifiers;
    };
    static constexpr Typed kTyped[] = {{Qt::Key_Tab, {}},  {Qt::Key_Backtab, Qt::ShiftModifier},
                                       {Qt::Key_Up, {}},   {Qt::Key_Down, {}},
                                       {Qt::Key_Left, {}}, {Qt::Key_Right, {}},
                                       {Qt::Key_Space, {}}};
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    const Typed& typed = kTyped[static_cast<int>(key)];
    QTest::keyClick(focus, typed.key, typed.modifiers);
  }
};

TEST_P(KeyboardWalkTest, OkStoresWhatTheKeysChose) {
  const KeyboardWalk& walk = GetParam();
  tobrek::testing::WriteBytesTo(DataIni(), StoredBytes(walk.stored));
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
