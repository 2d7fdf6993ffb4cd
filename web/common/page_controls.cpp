#include "web/common/page_controls.h"

#include <emscripten.h>

#include <algorithm>

#include "web/common/page_palette.h"

// clang-format off
EM_JS(void, tobrek_make_control, (const char* kind, int number, int parent, const char* caption), {
  Tobrek.makeControl(UTF8ToString(kind), number, parent, UTF8ToString(caption));
});
EM_JS(void, tobrek_place_control, (int number, int left, int top, int width, int height), {
  Tobrek.place(number, left, top, width, height);
});
EM_JS(void, tobrek_show_control, (int number, int visible), { Tobrek.show(number, visible != 0); });
EM_JS(void, tobrek_set_caption, (int number, const char* caption), {
  Tobrek.setCaption(number, UTF8ToString(caption));
});
EM_JS(void, tobrek_set_font, (int number, const char* face, int pixelSize, int bold), {
  Tobrek.setFont(number, UTF8ToString(face), pixelSize, bold != 0);
});
EM_JS(void, tobrek_set_name, (int number, const char* name), { Tobrek.setName(number, UTF8ToString(name)); });
EM_JS(void, tobrek_set_scroll, (int number, int minimum, int maximum, int value), {
  Tobrek.setScroll(number, minimum, maximum, value);
});
EM_JS(void, tobrek_set_checked, (int number, int checked), { Tobrek.setChecked(number, checked != 0); });
EM_JS(int, tobrek_is_checked, (int number), { return Tobrek.isChecked(number) ? 1 : 0; });
EM_JS(void, tobrek_focus_control, (int number), { Tobrek.focus(number); });
EM_JS(void, tobrek_set_text_colour, (int number, int red, int green, int blue), {
  Tobrek.setTextColour(number, red, green, blue);
});
EM_JS(void, tobrek_set_group, (int number, int group), { Tobrek.setGroup(number, group); });
// clang-format on

namespace tobrek::web {

PageElement::PageElement(PageWindow& window, const char* kind, int parent, const std::string& caption)
    : number_(window.AddControl([this](const PageEvent& event) { Handle(event); })) {
  tobrek_make_control(kind, number_, parent, caption.c_str());
}

void PageElement::Place(Box box) const { tobrek_place_control(number_, box.left, box.top, box.Width(), box.Height()); }

void PageElement::PlaceAt(int left, int top) const { tobrek_place_control(number_, left, top, -1, -1); }

void PageElement::Show(bool visible) const { tobrek_show_control(number_, visible); }

void PageElement::Caption(const std::string& caption) const { tobrek_set_caption(number_, caption.c_str()); }

void PageElement::Font(const TextFont& font) const {
  tobrek_set_font(number_, font.face.c_str(), font.pixelSize, font.bold);
}

void PageElement::Name(const std::string& name) const { tobrek_set_name(number_, name.c_str()); }

void PageElement::Focus() const { tobrek_focus_control(number_); }

void PageElement::TextColour(Rgb colour) const {
  tobrek_set_text_colour(number_, colour.red, colour.green, colour.blue);
}

PageFrame::PageFrame(PageWindow& window, Box box, const std::string& caption)
    : PageElement(window, "frame", 0, caption) {
  Place(box);
}

PagePushButton::PagePushButton(PageWindow& window) : PageElement(window, "button") {}

void PagePushButton::Handle(const PageEvent& event) {
  if (event.kind == PageEventKind::Click && click_) click_();
}

void PageTextBox::SetUpAsValueBox(const TextFont& font) {
  Font(font);
  TextColour(LegibleGreyText(kPageColours.shadow, kPageColours.face));
}

void PageTextBox::SetText(const std::string& text) {
  text_ = text;
  Caption(text);
}

PageScrollBar::PageScrollBar(PageWindow& window) : PageElement(window, "scrollbar") {
  tobrek_set_scroll(Number(), minimum_, maximum_, value_);
}

void PageScrollBar::SetMinimum(int minimum) {
  minimum_ = minimum;
  maximum_ = std::max(maximum_, minimum_);
  Settle(value_);
}

void PageScrollBar::SetMaximum(int maximum) {
  maximum_ = maximum;
  minimum_ = std::min(minimum_, maximum_);
  Settle(value_);
}

void PageScrollBar::SetValue(int value) { Settle(value); }

void PageScrollBar::Handle(const PageEvent& event) {
  if (event.kind == PageEventKind::ScrollStep) {
    // Steps of one: far from the ends of an int, whatever the page sends.
    Settle(value_ + std::clamp(event.button, -1, 1));
  } else if (event.kind == PageEventKind::ScrollTo) {
    Settle(event.button == 0 ? minimum_ : maximum_);
  }
}

void PageScrollBar::Settle(int value) {
  const int settled = std::clamp(value, minimum_, maximum_);
  const bool changed = settled != value_;
  value_ = settled;
  tobrek_set_scroll(Number(), minimum_, maximum_, value_);
  if (changed && change_) change_(value_);
}

PageOptionButton::PageOptionButton(PageWindow& window, PageOptionGroup& group, int parent, const std::string& caption)
    : PageElement(window, "option", parent, caption), group_(group) {
  group_.members_.push_back(this);
  tobrek_set_group(Number(), group_.Number());
}

void PageOptionButton::TurnOn() {
  if (on_) return;
  for (PageOptionButton* other : group_.members_)
    if (other != this) other->Mark(false);
  Mark(true);
  if (turnedOn_) turnedOn_();
}

void PageOptionButton::Mark(bool on) {
  on_ = on;
  tobrek_set_checked(Number(), on);
}

void PageOptionButton::Handle(const PageEvent& event) {
  if (event.kind == PageEventKind::OptionChosen) TurnOn();
}

void PageCheckBox::SetChecked(bool checked) { tobrek_set_checked(Number(), checked); }

bool PageCheckBox::IsChecked() const { return tobrek_is_checked(Number()) != 0; }

}  // namespace tobrek::web
