#include "web/settings/settings_page.h"

#include <utility>

#include "settings/settings_layout.h"
#include "web/common/page_palette.h"

namespace settings {

SettingsPage::SettingsPage(SettingsServices services)
    : window_(Form1::kClientWidth, Form1::kClientHeight, tobrek::web::kPageColours.face),
      text1_(window_),
      text2_(window_),
      text3_(window_),
      text4_(window_),
      text5_(window_),
      vscroll1_(window_),
      vscroll2_(window_),
      vscroll3_(window_),
      vscroll4_(window_),
      vscroll5_(window_),
      frame1_(window_, layout::kFrame1),
      mineGroup_(1),
      option1_(window_, mineGroup_, frame1_.Number(), layout::kOption1Caption),
      option2_(window_, mineGroup_, frame1_.Number(), layout::kOption2Caption),
      frame2_(window_, layout::kFrame2, layout::kFrame2Caption),
      styleGroup_(2),
      option3_(window_, styleGroup_, frame2_.Number(), layout::kOption3Caption),
      option4_(window_, styleGroup_, frame2_.Number(), layout::kOption4Caption),
      option5_(window_, styleGroup_, frame2_.Number(), layout::kOption5Caption),
      check1_(window_, layout::kCheck1Caption),
      check2_(window_, layout::kCheck2Caption),
      command1_(window_),
      command2_(window_),
      form_({.window = window_,
             .text1 = text1_,
             .vscroll1 = vscroll1_,
             .text2 = text2_,
             .vscroll2 = vscroll2_,
             .text3 = text3_,
             .vscroll3 = vscroll3_,
             .text4 = text4_,
             .vscroll4 = vscroll4_,
             .text5 = text5_,
             .vscroll5 = vscroll5_,
             .option1 = option1_,
             .option2 = option2_,
             .option3 = option3_,
             .option4 = option4_,
             .option5 = option5_,
             .check1 = check1_,
             .check2 = check2_,
             .command1 = command1_,
             .command2 = command2_},
            std::move(services)) {
  const std::pair<const tobrek::web::PageElement*, tobrek::Box> places[] = {
      {&text1_, layout::kText1},       {&vscroll1_, layout::kVScroll1}, {&text2_, layout::kText2},
      {&vscroll2_, layout::kVScroll2}, {&text3_, layout::kText3},       {&vscroll3_, layout::kVScroll3},
      {&text4_, layout::kText4},       {&vscroll4_, layout::kVScroll4}, {&text5_, layout::kText5Count},
      {&vscroll5_, layout::kVScroll5}, {&option1_, layout::kOption1},   {&option2_, layout::kOption2},
      {&option3_, layout::kOption3},   {&option4_, layout::kOption4},   {&option5_, layout::kOption5},
      {&check1_, layout::kCheck1},     {&check2_, layout::kCheck2},     {&command1_, layout::kCommand1},
      {&command2_, layout::kCommand2}};
  for (const auto& [element, box] : places) element->Place(box);

  // The core names the bars and boxes by their captions; the frame
  // without a caption is called by its two choices.
  frame1_.Name(layout::kFrame1Name);

  form_.Load();
  window_.Refresh();
  vscroll1_.Focus();
}

}  // namespace settings
