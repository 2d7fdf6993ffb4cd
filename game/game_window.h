#pragma once
// Form1 of the game: the window that owns the whole state of a run: the
// settings read at start, the board of the current game and the sound.
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "common/ui/surface_window.h"
#include "game/board.h"
#include "game/random_source.h"
#include "game/sound/game_sound.h"
#include "game/tile_sheet.h"

namespace game {

// What the window talks to outside itself; main makes the real ones,
// tests pass fakes.
struct GameServices {
  MediaControl& media;
  WavePlayer& wavePlayer;
  RandomSource& random;                 // seeded once, from the time of day
  std::string systemFolder;             // holds Media/ with the sound files
  std::filesystem::path programFolder;  // where Data.ini lies
  std::filesystem::path desktopFolder;  // where the launcher goes
  std::filesystem::path executable;     // the running program
  std::vector<std::uint8_t> boomSound;  // the explosion, a WAV image
  std::filesystem::path launcherIcon;   // shown by a launcher made anew; may be empty
};

// Mouse buttons as the handlers take them.
enum MouseButtonCode : std::int16_t { kLeftButton = 1, kRightButton = 2, kMiddleButton = 4 };

class Form1 : public tobrek::ui::SurfaceWindow {
  Q_OBJECT

 public:
  // Runs the whole start-up; the first board is dealt when this returns.
  explicit Form1(GameServices services, QWidget* parent = nullptr);

  void Start(int width, int height);

  // The window's handlers, public so that tests can drive the timers.
  void MouseDown(std::int16_t button, std::int16_t shift, float x, float y);
  void MouseMove(std::int16_t button, std::int16_t shift, float x, float y);
  void MouseUp(std::int16_t button, std::int16_t shift, float x, float y);
  void Command1Click();
  void Timer1Tick();
  void Timer2Tick();

  int MassX = 0;
  int MassY = 0;

  const Board& CurrentBoard() const { return board_; }

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // Tests look at the private state through this.
  friend class Form1Probe;

  // Start-up steps.
  void ReadSettings();
  void SetUpLabels();

  // Drawing.
  void DrawTile(Tile tile, int row, int column);
  void DrawTileAt(Tile tile, int x, int y);
  void BlendTile(Tile tile, int row, int column);

  // Play.
  void RevealCell(int x, int y, int col, int row);
  void OpenEmptyArea(int col, int row);
  void RestorePressedCell();
  void Win();
  void LoseOnMine(int row, int column);
  void TimeOut();
  void ShowMinesAfterLoss(Tile mineTile);
  // The end both losses share: captions, timers, pending events, the sound.
  void FinishLoss();
  bool CellAt(float x, float y, int& row, int& column) const;

  // Countdown.
  void StartCountdown();
  void SetCountdownCaption();

  void PeekAtMines();
  void UncoverRandomSafeCell();

  GameServices services_;
  GameSound sound_;
  Board board_;

  TileSheet Picture1;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QPushButton* Command1 = nullptr;
  QTimer Timer1;
  QTimer Timer2;

  int HintSetting = 0;
  int HintsLeft = 0;
  int TimeLimit = 0;
  int TimeLeft = 0;
  int MineRate = 0;
  int MineCount = 0;
  int BoardStyle = 0;
  int SoundOff = 0;
  int GameOver = 0;
  int PressedCol = 0;
  int PressedRow = 0;

  // Counts dealt boards, so that a handler that let other events run can
  // tell whether the board it was working on is still the current one.
  std::uint64_t boardsDealt_ = 0;
  bool closed_ = false;
};

}  // namespace game
