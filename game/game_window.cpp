// Start-up, dealing a board and closing.
#include "game/game_window.h"

#include <QApplication>
#include <QCloseEvent>

#include "common/desktop_shortcut.h"
#include "common/settings_file.h"
#include "common/ui/fonts.h"

namespace game {

namespace {

constexpr int kCellSize = 32;

// Child controls keep the system's own colours, not the black board. Every
// role is set explicitly: roles left unset would be inherited from the
// window, whose background is black.
void UseSystemColours(QWidget& widget) {
  QPalette palette = QApplication::palette();
  for (int group = 0; group < QPalette::NColorGroups; ++group)
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
      const auto g = static_cast<QPalette::ColorGroup>(group);
      const auto r = static_cast<QPalette::ColorRole>(role);
      palette.setColor(g, r, palette.color(g, r));
    }
  widget.setPalette(palette);
  widget.setAutoFillBackground(true);
}

}  // namespace

Form1::Form1(GameServices services, QWidget* parent)
    : SurfaceWindow(kCellSize * 2, kCellSize * 2, QColor(0, 0, 0), parent),
      services_(std::move(services)),
      sound_(services_.media, services_.wavePlayer) {
  // The seed was taken once, from the time of day, when the generator was
  // made; the music pick is its first draw.
  sound_.SetUpFirstHalf(services_.systemFolder);
  sound_.SetUpSecondHalf(services_.random, std::move(services_.boomSound));

  tobrek::EnsureDesktopShortcut(services_.desktopFolder, services_.executable, services_.launcherIcon);

  Label1 = new QLabel(this);
  Label2 = new QLabel(this);
  Command1 = new QPushButton(this);
  UseSystemColours(*Command1);
  Command1->hide();
  connect(Command1, &QPushButton::clicked, this, &Form1::Command1Click);
  connect(&Timer1, &QTimer::timeout, this, &Form1::Timer1Tick);
  connect(&Timer2, &QTimer::timeout, this, &Form1::Timer2Tick);

  SetUpLabels();
  ReadSettings();
  Picture1.Paint(BoardStyle, QApplication::palette());
  Timer1.setInterval(1000);
  if (TimeLimit > 0) {
    Label2->move(210, 6);
    Label2->setFont(Label1->font());
    Label2->show();
    Timer2.setInterval(1000);
  } else {
    Label2->hide();
  }
  Start(MassX, MassY);
}

void Form1::SetUpLabels() {
  for (QLabel* label : {Label1, Label2}) {
    UseSystemColours(*label);
    // The window is disabled for the half second of a peek; the captions
    // should not flash grey meanwhile.
    QPalette palette = label->palette();
    palette.setColor(QPalette::Disabled, QPalette::WindowText, palette.color(QPalette::Active, QPalette::WindowText));
    label->setPalette(palette);
    label->setFont(tobrek::ui::GothicFont(16));
  }
  Label1->move(6, 6);
}

void Form1::ReadSettings() {
  const tobrek::SettingsRecord record =
      tobrek::ReadSettingsFile(services_.programFolder).value_or(tobrek::SettingsRecord{});
  MassX = record.width;
  MassY = record.height;
  HintSetting = record.hints;
  TimeLimit = record.timeLimit;
  BoardStyle = record.boardStyle;
  SoundOff = record.mute;
  if (record.mineIsRate) {
    MineRate = record.mineValue;
    Label1->setText(QStringLiteral("爆弾の出現率 1/") + QString::number(MineRate));
  } else {
    MineCount = record.mineValue;
    Label1->setText(QStringLiteral("爆弾の数 ") + QString::number(MineCount));
  }
  Label1->adjustSize();
}

void Form1::Start(int width, int height) {
  MassX = width;
  MassY = height;
  board_.Deal(MassX, MassY, MineRate, MineCount, services_.random);
  ++boardsDealt_;
  setWindowTitle(QStringLiteral("ゲームスタート"));
  SetClientSize((MassX + 2) * kCellSize, (MassY + 2) * kCellSize);

  if (HintSetting != 0) {
    Command1->setFont(tobrek::ui::GothicFont(12));
    Command1->setText(HintSetting == -1 ? QStringLiteral("ヒント")
                                        : QStringLiteral("ヒント ") + QString::number(HintSetting));
    Command1->setGeometry(6, (MassY + 2) * kCellSize - 30, 82, 30);
    Command1->show();
    HintsLeft = HintSetting;
  }

  for (int i = 1; i <= MassY; ++i)
    for (int j = 1; j <= MassX; ++j) DrawTile(Tile::Covered, i, j);
  Refresh();

  if (SoundOff == 0) {
    sound_.StartMusic();
    Timer1.start();
  }
  if (TimeLimit > 0) StartCountdown();
}

void Form1::DrawTile(Tile tile, int row, int column) { DrawTileAt(tile, kCellSize * column, kCellSize * row); }

void Form1::DrawTileAt(Tile tile, int x, int y) {
  const QPoint from = TilePosition(tile);
  Surface().CopyFrom(Picture1.Surface(), from.x(), from.y(), kTileSize, kTileSize, x, y);
}

void Form1::BlendTile(Tile tile, int row, int column) {
  const QPoint from = TilePosition(tile);
  Surface().BlendFrom(Picture1.Surface(), from.x(), from.y(), kTileSize, kTileSize, kCellSize * column, kCellSize * row,
                      128);
}

void Form1::Timer1Tick() { sound_.MusicLoopTick(); }

void Form1::closeEvent(QCloseEvent* event) {
  if (!closed_) {
    closed_ = true;
    Timer1.stop();
    Timer2.stop();
    sound_.Shutdown();
  }
  event->accept();
}

}  // namespace game
