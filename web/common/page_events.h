#pragma once
// What the page's listeners queue for the program: they only note what
// happened, and the program takes the notes one at a time on its own
// stack, from its main loop or where a handler lets pending events run.
#include <optional>

namespace tobrek::web {

enum class PageEventKind : int {
  MouseDown = 1,  // button: 1 left, 2 right, 4 middle
  MouseMove = 2,  // button: the sum of the buttons held
  MouseUp = 3,
  Click = 4,         // a push button
  ScrollStep = 5,    // a scroll bar moved by `button` steps (negative: up)
  ScrollTo = 6,      // a scroll bar sent to its minimum (button 0) or maximum (1)
  OptionChosen = 7,  // an option button turned on by the user
  ScaleChanged = 8,  // the page's device pixel ratio is now x
  FirstFrame = 9,    // the window's first picture is on the screen
  FaceArrived = 10   // the web font is there, and text was drawn in its stand-in before
};

struct PageEvent {
  PageEventKind kind{};
  int target = 0;  // the control's number; 0 for the client area
  int button = 0;
  float x = 0;  // client pixels
  float y = 0;
};

// The oldest event the page has queued, if any.
std::optional<PageEvent> TakePageEvent();

}  // namespace tobrek::web
