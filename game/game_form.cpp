// Start-up, dealing a board and closing.
#include "game/game_form.h"

#include "common/desktop_shortcut.h"
#include "common/settings_file.h"

namespace game {

namespace {

constexpr int kTimerInterval = 1000;

}  // namespace

Form1::Form1(const GameWindowParts& parts, GameServices services)
    : window_(parts.window),
      services_(std::move(services)),
      sound_(services_.media, services_.wavePlayer),
      Label1(parts.label1),
      Label2(parts.label2),
      Command1(parts.command1),
      Timer1(parts.timer1),
      Timer2(parts.timer2) {
  Command1.OnClick([this] { Command1Click(); });
  Timer1.OnTick([this] { Timer1Tick(); });
  Timer2.OnTick([this] { Timer2Tick(); });
  // The hint button shows only when a game with hints starts.
  Command1.SetVisible(false);
}

void Form1::Load() {
  // The seed was taken once, from the time of day, when the generator was
  // made; the music pick is its first draw.
  sound_.SetUpFirstHalf(services_.systemFolder);
  sound_.SetUpSecondHalf(services_.random, std::move(services_.boomSound), services_.deviceOpening);

  tobrek::EnsureDesktopShortcut(services_.identity);

  Label1.Move(6, 6);
  Label1.SetFont(tobrek::GothicFont(16));
  ReadSettings();

  const tobrek::SystemColours colours = window_.Colours();
  Picture1 = std::make_unique<TileSheet>(window_.NewPicture(kSheetWidth, kSheetHeight, colours.face));
  Picture1->Paint(BoardStyle, colours);
  Timer1.SetInterval(kTimerInterval);
  if (TimeLimit > 0) {
    Label2.Move(210, 6);
    Label2.SetFont(tobrek::GothicFont(16));
    Label2.SetVisible(true);
    Timer2.SetInterval(kTimerInterval);
  } else {
    Label2.SetVisible(false);
  }
  Start(MassX, MassY);
}

void Form1::ReadSettings() {
  const tobrek::SettingsRecord record =
      tobrek::ReadSettingsFile(services_.settingsFolder).value_or(tobrek::SettingsRecord{});
  MassX = record.width;
  MassY = record.height;
  HintSetting = record.hints;
  TimeLimit = record.timeLimit;
  BoardStyle = record.boardStyle;
  SoundOff = record.mute != 0;
  if (record.mineIsRate) {
    MineRate = record.mineValue;
    Label1.SetCaption("爆弾の出現率 1/" + std::to_string(MineRate));
  } else {
    MineCount = record.mineValue;
    Label1.SetCaption("爆弾の数 " + std::to_string(MineCount));
  }
}

void Form1::Start(int width, int height) {
  MassX = width;
  MassY = height;
  board_.Deal(MassX, MassY, MineRate, MineCount, services_.random);
  view_.NewBoard(board_);
  ++boardsDealt_;
  window_.SetTitle("ゲームスタート");
  const int clientHeight = tobrek::ClientExtent(MassY);
  window_.SetClientSize(tobrek::ClientExtent(MassX), clientHeight);

  if (HintSetting != 0) {
    Command1.SetFont(tobrek::GothicFont(12));
    Command1.SetCaption(HintSetting == -1 ? "ヒント" : "ヒント " + std::to_string(HintSetting));
    Command1.SetGeometry({6, clientHeight - 30, 6 + 82, clientHeight});
    Command1.SetVisible(true);
    HintsLeft = HintSetting;
  }

  Refresh();

  if (!SoundOff) {
    sound_.StartMusic();
    Timer1.SetEnabled(true);
  }
  if (TimeLimit > 0) StartCountdown();
}

void Form1::Redraw() { picture_.Redraw(board_, view_, *Picture1, window_.Surface()); }

void Form1::Refresh() {
  Redraw();
  window_.Refresh();
}

void Form1::Timer1Tick() { sound_.MusicLoopTick(); }

void Form1::FirstFrameShown() {
  if (!closed_) sound_.OpenDevices();
}

void Form1::Unload() {
  if (closed_) return;
  closed_ = true;
  Timer1.SetEnabled(false);
  Timer2.SetEnabled(false);
  sound_.Shutdown();
}

}  // namespace game
