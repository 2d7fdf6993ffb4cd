#pragma once
// A window and controls that show nothing: the core's handlers run against
// them exactly as against a platform's, and every request is kept for the
// test to look at. Events "queued" with Queue run when the core processes
// pending events, as a real window would run them there.
#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/controls.h"
#include "common/window.h"
#include "support/recording_surface.h"

namespace tobrek::testing {

class RecordingWindow : public Window {
 public:
  RecordingWindow(int width, int height, Rgb background) : surface_(width, height, background) {}

  RecordingSurface& Surface() override { return surface_; }
  const RecordingSurface& Surface() const { return surface_; }
  std::unique_ptr<DrawingSurface> NewPicture(int width, int height, Rgb background) override {
    return std::make_unique<RecordingSurface>(width, height, background);
  }
  SystemColours Colours() const override { return ClassicLightColours(); }
  void SetTitle(const std::string& title) override { titles.push_back(title); }
  void SetClientSize(int width, int height) override {
    surface_.Resize(width, height);
    clientWidth = width;
    clientHeight = height;
  }
  void SetEnabled(bool on) override { enabled = on; }
  void Refresh() override {
    ++refreshes;
    surface_.TakeChanged();
  }
  void ProcessPendingEvents() override {
    ++depth;
    deepest = std::max(deepest, depth);
    // Only what was queued before this call runs now; what those events
    // queue waits for the next processing, as in a real event loop.
    std::deque<std::function<void()>> now;
    now.swap(pending_);
    for (auto& event : now) event();
    --depth;
  }
  void Pause(int milliseconds) override { paused += milliseconds; }
  ScreenMetrics Screen() const override { return screen; }
  int FrameWidth() const override { return frameWidth; }
  int FrameHeight() const override { return frameHeight; }
  void ShowMessage(const std::string& text) override { messages.push_back(text); }
  void Close() override { closed = true; }

  void Queue(std::function<void()> event) { pending_.push_back(std::move(event)); }
  std::size_t Pending() const { return pending_.size(); }
  std::string Title() const { return titles.empty() ? std::string() : titles.back(); }

  std::vector<std::string> titles;
  int clientWidth = 0;
  int clientHeight = 0;
  bool enabled = true;
  int refreshes = 0;
  int depth = 0;    // event processing under way, nested
  int deepest = 0;  // the most nesting seen
  int paused = 0;   // milliseconds
  ScreenMetrics screen{1920, 1080, 96};
  int frameWidth = 0;
  int frameHeight = 0;
  std::vector<std::string> messages;
  bool closed = false;

 private:
  RecordingSurface surface_;
  std::deque<std::function<void()>> pending_;
};

class FakeLabel : public Label {
 public:
  void SetCaption(const std::string& text) override { caption = text; }
  void Move(int x, int y) override { at = {x, y}; }
  void SetFont(const TextFont& f) override { font = f; }
  void SetVisible(bool on) override { visible = on; }
  std::string caption;
  Point at;
  TextFont font;
  bool visible = true;
};

class FakePushButton : public PushButton {
 public:
  void SetCaption(const std::string& text) override { caption = text; }
  void SetGeometry(Box box) override { geometry = box; }
  void SetFont(const TextFont& f) override { font = f; }
  void SetVisible(bool on) override { visible = on; }
  void OnClick(std::function<void()> handler) override { click_ = std::move(handler); }
  void Click() { click_(); }
  std::string caption;
  Box geometry;
  TextFont font;
  bool visible = true;

 private:
  std::function<void()> click_;
};

class FakeTimer : public Timer {
 public:
  void SetInterval(int milliseconds) override { interval = milliseconds; }
  void SetEnabled(bool on) override { enabled = on; }
  bool Enabled() const override { return enabled; }
  void OnTick(std::function<void()> handler) override { tick_ = std::move(handler); }
  void Tick() { tick_(); }
  int interval = 0;
  bool enabled = false;

 private:
  std::function<void()> tick_;
};

class FakeTextBox : public TextBox {
 public:
  void SetText(const std::string& value) override { text = value; }
  std::string Text() const override { return text; }
  void SetGeometry(Box box) override { geometry = box; }
  void SetUpAsValueBox(const TextFont& f) override { font = f; }
  void SetAccessibleName(const std::string& name) override { accessibleName = name; }
  std::string text;
  Box geometry;
  TextFont font;
  std::string accessibleName;
};

// Moves its value into a new range and reports every change of the value,
// as the platforms' bars do.
class FakeScrollBar : public ScrollBar {
 public:
  void SetMinimum(int value) override {
    minimum_ = value;
    maximum_ = std::max(maximum_, minimum_);
    Move(value_);
  }
  void SetMaximum(int value) override {
    maximum_ = value;
    minimum_ = std::min(minimum_, maximum_);
    Move(value_);
  }
  void SetValue(int value) override { Move(value); }
  int Minimum() const override { return minimum_; }
  int Maximum() const override { return maximum_; }
  int Value() const override { return value_; }
  void OnChange(std::function<void(int)> handler) override { change_ = std::move(handler); }
  void SetAccessibleName(const std::string& name) override { accessibleName = name; }
  std::string accessibleName;

 private:
  void Move(int value) {
    value = std::clamp(value, minimum_, maximum_);
    if (value == value_) return;
    value_ = value;
    if (change_) change_(value_);
  }
  int minimum_ = 0;
  int maximum_ = 32767;
  int value_ = 0;
  std::function<void(int)> change_;
};

// Option buttons of one group: turning one on turns the others off.
class FakeOptionButton : public OptionButton {
 public:
  explicit FakeOptionButton(std::vector<FakeOptionButton*>& group) : group_(group) { group_.push_back(this); }
  void TurnOn() override {
    if (on_) return;
    for (FakeOptionButton* other : group_) other->on_ = false;
    on_ = true;
    if (turnedOn_) turnedOn_();
  }
  bool IsOn() const override { return on_; }
  void SetFont(const TextFont& f) override { font = f; }
  void OnTurnedOn(std::function<void()> handler) override { turnedOn_ = std::move(handler); }
  TextFont font;

 private:
  std::vector<FakeOptionButton*>& group_;
  bool on_ = false;
  std::function<void()> turnedOn_;
};

class FakeCheckBox : public CheckBox {
 public:
  void SetChecked(bool on) override { checked = on; }
  bool IsChecked() const override { return checked; }
  void SetFont(const TextFont& f) override { font = f; }
  bool checked = false;
  TextFont font;
};

}  // namespace tobrek::testing
