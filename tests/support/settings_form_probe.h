#pragma once
// Reaches the settings program's private state for the tests.
#include "settings/settings_form.h"

namespace settings {

class Form1Probe {
 public:
  explicit Form1Probe(const Form1& form) : f(form) {}
  int LoadedWidth() const { return f.LoadedWidth; }
  int LoadedHeight() const { return f.LoadedHeight; }
  int LoadedHints() const { return f.LoadedHints; }
  int LoadedTimeLimit() const { return f.LoadedTimeLimit; }
  int MineValue() const { return f.MineValue; }
  int BoardStyle() const { return f.BoardStyle; }
  const tobrek::TextFont& WindowFont() const { return f.windowFont_; }

 private:
  const Form1& f;
};

}  // namespace settings
