#pragma once
// The child controls both programs' windows are made of, as each platform
// provides them. Handlers are set by the program's core and called by the
// platform on the window's thread, one at a time; a handler also runs when
// the program itself changes what it watches (a bar's value set or moved
// into a new range, an option turned on).
#include <functional>
#include <string>

#include "common/drawing_surface.h"
#include "common/text_font.h"

namespace tobrek {

// A single-line text that sizes itself to its caption.
class Label {
 public:
  virtual ~Label() = default;
  virtual void SetCaption(const std::string& caption) = 0;
  virtual void Move(int left, int top) = 0;
  virtual void SetFont(const TextFont& font) = 0;
  virtual void SetVisible(bool visible) = 0;
};

class PushButton {
 public:
  virtual ~PushButton() = default;
  virtual void SetCaption(const std::string& caption) = 0;
  virtual void SetGeometry(Box box) = 0;
  virtual void SetFont(const TextFont& font) = 0;
  virtual void SetVisible(bool visible) = 0;
  virtual void OnClick(std::function<void()> handler) = 0;
};

// A box that only shows a value: disabled, so nobody types into it.
class TextBox {
 public:
  virtual ~TextBox() = default;
  virtual void SetText(const std::string& text) = 0;
  virtual std::string Text() const = 0;
  virtual void SetGeometry(Box box) = 0;
  // The value boxes' look: this font, right-aligned, disabled.
  virtual void SetUpAsValueBox(const TextFont& font) = 0;
  // What a screen reader calls the box; nothing on the screen changes.
  virtual void SetAccessibleName(const std::string& name) = 0;
};

// A vertical scroll bar whose value grows downward, one step per arrow or
// trough click. The change handler runs at every change of the value,
// whoever made it; setting the value it already has is no change.
class ScrollBar {
 public:
  virtual ~ScrollBar() = default;
  virtual void SetMinimum(int minimum) = 0;
  virtual void SetMaximum(int maximum) = 0;
  virtual void SetValue(int value) = 0;
  virtual int Minimum() const = 0;
  virtual int Maximum() const = 0;
  virtual int Value() const = 0;
  virtual void OnChange(std::function<void(int value)> handler) = 0;
  // What a screen reader calls the bar; nothing on the screen changes.
  virtual void SetAccessibleName(const std::string& name) = 0;
};

// One of a group of option buttons: turning one on turns the others of its
// group off. The handler runs when this one is turned on.
class OptionButton {
 public:
  virtual ~OptionButton() = default;
  virtual void TurnOn() = 0;
  virtual bool IsOn() const = 0;
  virtual void SetFont(const TextFont& font) = 0;
  virtual void OnTurnedOn(std::function<void()> handler) = 0;
};

class CheckBox {
 public:
  virtual ~CheckBox() = default;
  virtual void SetChecked(bool checked) = 0;
  virtual bool IsChecked() const = 0;
  virtual void SetFont(const TextFont& font) = 0;
};

// A timer of the window; its ticks come on the window's thread.
class Timer {
 public:
  virtual ~Timer() = default;
  virtual void SetInterval(int milliseconds) = 0;
  virtual void SetEnabled(bool enabled) = 0;
  virtual bool Enabled() const = 0;
  virtual void OnTick(std::function<void()> handler) = 0;
};

}  // namespace tobrek
