// Which mouse messages reach the game, and with which button codes.
#include "game/win32/mouse_buttons.h"

#include <gtest/gtest.h>

namespace game {
namespace {

struct MouseCase {
  const char* what;
  UINT message;
  WPARAM keys;  // the buttons and keys down after the message
  MouseEvent expected;
};

const MouseCase kCases[] = {
    {"left press", WM_LBUTTONDOWN, MK_LBUTTON, {MouseEvent::Press, 1, 1}},
    {"right press", WM_RBUTTONDOWN, MK_RBUTTON, {MouseEvent::Press, 2, 2}},
    {"middle press", WM_MBUTTONDOWN, MK_MBUTTON, {MouseEvent::Press, 4, 4}},
    {"left release, right still down", WM_LBUTTONUP, MK_RBUTTON, {MouseEvent::Release, 1, 2}},
    {"right release", WM_RBUTTONUP, 0, {MouseEvent::Release, 2, 0}},
    {"middle release", WM_MBUTTONUP, 0, {MouseEvent::Release, 4, 0}},
    {"move, nothing held", WM_MOUSEMOVE, 0, {MouseEvent::Move, 0, 0}},
    {"move, left held", WM_MOUSEMOVE, MK_LBUTTON, {MouseEvent::Move, 0, 1}},
    {"move, all three held", WM_MOUSEMOVE, MK_LBUTTON | MK_RBUTTON | MK_MBUTTON, {MouseEvent::Move, 0, 7}},
    {"move, left and keys held", WM_MOUSEMOVE, MK_LBUTTON | MK_SHIFT | MK_CONTROL, {MouseEvent::Move, 0, 1}},
    {"move, left and a side button held", WM_MOUSEMOVE, MK_LBUTTON | MK_XBUTTON1, {MouseEvent::Move, 0, 1}},
    {"side button press", WM_XBUTTONDOWN, MK_XBUTTON1, {}},
    {"side button release", WM_XBUTTONUP, 0, {}},
    {"wheel", WM_MOUSEWHEEL, 0, {}},
    {"double click", WM_LBUTTONDBLCLK, MK_LBUTTON, {}},
};

TEST(MouseButtons, OnlyLeftRightAndMiddleReachTheGame) {
  for (const MouseCase& c : kCases) {
    const MouseEvent event = ReadMouseMessage(c.message, c.keys);
    EXPECT_EQ(event.kind, c.expected.kind) << c.what;
    EXPECT_EQ(event.button, c.expected.button) << c.what;
    EXPECT_EQ(event.held, c.expected.held) << c.what;
  }
}

}  // namespace
}  // namespace game
