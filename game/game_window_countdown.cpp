// The time limit: the countdown caption, its tick and the time-out loss.
#include "game/game_window.h"

namespace game {

namespace {

// The last three characters of "00" followed by n: 9 shows as 009, 1234 as 234.
QString ThreeDigits(int n) { return (QStringLiteral("00") + QString::number(n)).right(3); }

}  // namespace

void Form1::StartCountdown() {
  TimeLeft = TimeLimit;
  SetCountdownCaption();
  Timer2.start();
}

void Form1::SetCountdownCaption() {
  Label2->setText(QStringLiteral("時間 ") + ThreeDigits(TimeLeft) + QStringLiteral("/") + ThreeDigits(TimeLimit));
  Label2->adjustSize();
}

void Form1::Timer2Tick() {
  TimeLeft = TimeLeft - 1;
  SetCountdownCaption();
  if (TimeLeft >= 1) return;
  TimeOut();
}

void Form1::TimeOut() {
  ShowMinesAfterLoss(Tile::ExplodedMine);
  FinishLoss();
}

}  // namespace game
