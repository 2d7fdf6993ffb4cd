// The time limit: the countdown caption, its tick and the time-out loss.
#include "game/game_form.h"

namespace game {

namespace {

// The last three characters of "00" followed by n: 9 shows as 009, 1234 as 234.
std::string ThreeDigits(int n) {
  const std::string text = "00" + std::to_string(n);
  return text.substr(text.size() - 3);
}

}  // namespace

void Form1::StartCountdown() {
  TimeLeft = TimeLimit;
  SetCountdownCaption();
  Timer2.SetEnabled(true);
}

void Form1::SetCountdownCaption() { Label2.SetCaption("時間 " + ThreeDigits(TimeLeft) + "/" + ThreeDigits(TimeLimit)); }

void Form1::Timer2Tick() {
  TimeLeft = TimeLeft - 1;
  SetCountdownCaption();
  if (TimeLeft >= 1) return;
  TimeOut();
}

void Form1::TimeOut() {
  view_.SetEnding(Ending::TimedOut);
  FinishLoss();
}

}  // namespace game
