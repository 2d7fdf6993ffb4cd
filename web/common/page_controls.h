#pragma once
// The controls of the core's windows as elements of the page: each is made
// in the window's element (or in a frame's), at the pixel place the
// window gives it, in the order the keyboard's Tab visits them. What a
// control holds lives here; the element only shows it and reports the
// user's clicks and keys through the window's event queue.
#include <functional>
#include <string>
#include <vector>

#include "common/controls.h"
#include "web/common/page_window.h"

namespace tobrek::web {

// What every control element has: a number in its window, a place, a
// caption, a font, a name for screen readers.
class PageElement {
 public:
  // `kind` is the page's name for the element: label, button, textbox,
  // scrollbar, option, check, frame; `parent` a frame's number or 0.
  PageElement(PageWindow& window, const char* kind, int parent = 0, const std::string& caption = {});
  virtual ~PageElement() = default;
  PageElement(const PageElement&) = delete;
  PageElement& operator=(const PageElement&) = delete;

  int Number() const { return number_; }
  void Place(Box box) const;
  void PlaceAt(int left, int top) const;
  void Show(bool visible) const;
  void Caption(const std::string& caption) const;
  void Font(const TextFont& font) const;
  // What a screen reader calls the control; its caption when it has one.
  void Name(const std::string& name) const;
  void Focus() const;
  void TextColour(Rgb colour) const;

 protected:
  // The page's events for this control, while its window is enabled.
  virtual void Handle(const PageEvent&) {}

 private:
  int number_;
};

class PageFrame final : public PageElement {
 public:
  PageFrame(PageWindow& window, Box box, const std::string& caption = {});
};

class PageLabel final : public Label, public PageElement {
 public:
  explicit PageLabel(PageWindow& window) : PageElement(window, "label") {}
  void SetCaption(const std::string& caption) override { Caption(caption); }
  void Move(int left, int top) override { PlaceAt(left, top); }
  void SetFont(const TextFont& font) override { Font(font); }
  void SetVisible(bool visible) override { Show(visible); }
};

class PagePushButton final : public PushButton, public PageElement {
 public:
  explicit PagePushButton(PageWindow& window);
  void SetCaption(const std::string& caption) override { Caption(caption); }
  void SetGeometry(Box box) override { Place(box); }
  void SetFont(const TextFont& font) override { Font(font); }
  void SetVisible(bool visible) override { Show(visible); }
  void OnClick(std::function<void()> handler) override { click_ = std::move(handler); }

 protected:
  void Handle(const PageEvent& event) override;

 private:
  std::function<void()> click_;
};

class PageTextBox final : public TextBox, public PageElement {
 public:
  explicit PageTextBox(PageWindow& window) : PageElement(window, "textbox") {}
  void SetText(const std::string& text) override;
  std::string Text() const override { return text_; }
  void SetGeometry(Box box) override { Place(box); }
  // A disabled box: the platform's grey text, as legible as the core
  // wants it on the box's face.
  void SetUpAsValueBox(const TextFont& font) override;
  void SetAccessibleName(const std::string& name) override { Name(name); }

 private:
  std::string text_;
};

class PageScrollBar final : public ScrollBar, public PageElement {
 public:
  // A new bar holds 0 in 0 ... 32767.
  explicit PageScrollBar(PageWindow& window);
  void SetMinimum(int minimum) override;
  void SetMaximum(int maximum) override;
  void SetValue(int value) override;
  int Minimum() const override { return minimum_; }
  int Maximum() const override { return maximum_; }
  int Value() const override { return value_; }
  void OnChange(std::function<void(int value)> handler) override { change_ = std::move(handler); }
  void SetAccessibleName(const std::string& name) override { Name(name); }

 protected:
  // The user's arrow, trough and key presses.
  void Handle(const PageEvent& event) override;

 private:
  // The value moved into the range; the change handler runs when it moved.
  void Settle(int value);

  int minimum_ = 0;
  int maximum_ = 32767;
  int value_ = 0;
  std::function<void(int)> change_;
};

class PageOptionButton;

// The option buttons of which one at most is on.
class PageOptionGroup {
 public:
  explicit PageOptionGroup(int number) : number_(number) {}
  int Number() const { return number_; }

 private:
  friend class PageOptionButton;
  int number_;
  std::vector<PageOptionButton*> members_;
};

class PageOptionButton final : public OptionButton, public PageElement {
 public:
  PageOptionButton(PageWindow& window, PageOptionGroup& group, int parent, const std::string& caption);
  void TurnOn() override;
  bool IsOn() const override { return on_; }
  void SetFont(const TextFont& font) override { Font(font); }
  void OnTurnedOn(std::function<void()> handler) override { turnedOn_ = std::move(handler); }

 protected:
  void Handle(const PageEvent& event) override;

 private:
  void Mark(bool on);

  PageOptionGroup& group_;
  bool on_ = false;
  std::function<void()> turnedOn_;
};

class PageCheckBox final : public CheckBox, public PageElement {
 public:
  PageCheckBox(PageWindow& window, const std::string& caption) : PageElement(window, "check", 0, caption) {}
  void SetChecked(bool checked) override;
  // The element holds the state: the user checks it without a handler.
  bool IsChecked() const override;
  void SetFont(const TextFont& font) override { Font(font); }
};

}  // namespace tobrek::web
