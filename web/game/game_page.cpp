#include "web/game/game_page.h"

#include <utility>

namespace game {

using tobrek::web::PageEvent;
using tobrek::web::PageEventKind;

GamePage::GamePage(GameServices services)
    : window_(Form1::kInitialClientSize, Form1::kInitialClientSize, tobrek::kBlack),
      label1_(window_),
      label2_(window_),
      command1_(window_),
      form_({.window = window_,
             .label1 = label1_,
             .label2 = label2_,
             .command1 = command1_,
             .timer1 = timer1_,
             .timer2 = timer2_},
            std::move(services)) {
  window_.AddTimer(timer1_);
  window_.AddTimer(timer2_);
  window_.OnMouse([this](const PageEvent& event) { Mouse(event); });
  window_.OnClose([this] { form_.Unload(); });
  window_.AfterFirstFrame([this] { form_.FirstFrameShown(); });
  form_.Load();
}

void GamePage::Mouse(const PageEvent& event) {
  const auto button = static_cast<std::int16_t>(event.button);
  switch (event.kind) {
    case PageEventKind::MouseDown:
      form_.MouseDown(button, 0, event.x, event.y);
      break;
    case PageEventKind::MouseMove:
      form_.MouseMove(button, 0, event.x, event.y);
      break;
    case PageEventKind::MouseUp:
      form_.MouseUp(button, 0, event.x, event.y);
      break;
    default:
      break;
  }
}

}  // namespace game
