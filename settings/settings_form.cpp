#include "settings/settings_form.h"

#include <utility>

#include "settings/settings_layout.h"

namespace settings {

Form1::Form1(const SettingsWindowParts& parts, SettingsServices services)
    : window_(parts.window),
      services_(std::move(services)),
      Text1(parts.text1),
      VScroll1(parts.vscroll1),
      Text2(parts.text2),
      VScroll2(parts.vscroll2),
      Text3(parts.text3),
      VScroll3(parts.vscroll3),
      Text4(parts.text4),
      VScroll4(parts.vscroll4),
      Text5(parts.text5),
      VScroll5(parts.vscroll5),
      Option1(parts.option1),
      Option2(parts.option2),
      Option3(parts.option3),
      Option4(parts.option4),
      Option5(parts.option5),
      Check1(parts.check1),
      Check2(parts.check2),
      Command1(parts.command1),
      Command2(parts.command2) {
  Check1.SetChecked(layout::kCheck1Checked);
  Check2.SetChecked(layout::kCheck2Checked);
  ConnectHandlers();
}

void Form1::ConnectHandlers() {
  const std::pair<tobrek::ScrollBar*, tobrek::TextBox*> bars[] = {
      {&VScroll1, &Text1}, {&VScroll2, &Text2}, {&VScroll3, &Text3}, {&VScroll4, &Text4}, {&VScroll5, &Text5}};
  for (auto [bar, box] : bars) bar->OnChange([this, box = box](int value) { VScrollChange(*box, value); });
  Option1.OnTurnedOn([this] { RateLayout(); });
  Option2.OnTurnedOn([this] { CountLayout(); });
  const std::pair<tobrek::OptionButton*, int> styles[] = {{&Option3, 1}, {&Option4, 2}, {&Option5, 3}};
  for (auto [option, style] : styles) option->OnTurnedOn([this, style = style] { BoardStyle = style; });
  Command1.OnClick([this] { Command1Click(); });
  Command2.OnClick([this] { Command2Click(); });
}

void Form1::VScrollChange(tobrek::TextBox& box, int value) { box.SetText(std::to_string(value)); }

}  // namespace settings
