#pragma once
// Form1 of the game: the window's logic, without its toolkit. It owns the
// whole state of a run (the settings read at start, the board of the
// current game, the sound) and runs the window's handlers; the platform's
// window only draws, routes its events here and keeps its controls.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/controls.h"
#include "common/program_identity.h"
#include "common/window.h"
#include "game/board.h"
#include "game/board_picture.h"
#include "game/board_view.h"
#include "game/random_source.h"
#include "game/sound/game_sound.h"
#include "game/tile_sheet.h"

namespace game {

// The window and its controls, as the platform made them.
struct GameWindowParts {
  tobrek::Window& window;
  tobrek::Label& label1;
  tobrek::Label& label2;
  tobrek::PushButton& command1;
  tobrek::Timer& timer1;
  tobrek::Timer& timer2;
};

// What the game talks to outside its window; main makes the real ones,
// tests pass fakes.
struct GameServices {
  MediaDevices& media;
  WavePlayer& wavePlayer;
  RandomSource& random;                  // seeded once, from the time of day
  std::string systemFolder;              // holds Media/ with the sound files
  std::filesystem::path settingsFolder;  // where Data.ini is read
  tobrek::ProgramIdentity identity;      // for the desktop shortcut
  std::vector<std::uint8_t> boomSound;   // the explosion, a WAV image
  // Whether the media devices open while the window loads or only after
  // its first frame (FirstFrameShown).
  GameSound::DeviceOpening deviceOpening = GameSound::DeviceOpening::DuringLoad;
};

// Mouse buttons as the handlers take them.
enum MouseButtonCode : std::int16_t { kLeftButton = 1, kRightButton = 2, kMiddleButton = 4 };

class Form1 {
 public:
  // The client area a game window is made with, before Load sizes it for
  // the board: the margin alone.
  static constexpr int kInitialClientSize = 2 * tobrek::kBoardMargin;

  Form1(const GameWindowParts& parts, GameServices services);
  Form1(const Form1&) = delete;
  Form1& operator=(const Form1&) = delete;

  // The start-up sequence, before the window is first shown; the first
  // board is dealt when this returns.
  void Load();
  // The closing steps: no timer tick and no sound after this.
  void Unload();
  // The window's first frame is on the screen: what waited for it runs.
  void FirstFrameShown();

  void Start(int width, int height);

  // The window's handlers.
  void MouseDown(std::int16_t button, std::int16_t shift, float x, float y);
  void MouseMove(std::int16_t button, std::int16_t shift, float x, float y);
  void MouseUp(std::int16_t button, std::int16_t shift, float x, float y);
  void Command1Click();
  void Timer1Tick();
  void Timer2Tick();

 private:
  // Tests look at the private state through this.
  friend class Form1Probe;

  // Start-up steps.
  void ReadSettings();

  // Drawing: the handlers change the board and its view, then these draw
  // every cell whose look changed; Refresh also shows the window.
  void Redraw();
  void Refresh();

  // Play.
  void Win();
  void LoseOnMine(Cell cell);
  void TimeOut();
  // The end both losses share: captions, timers, pending events, the sound.
  void FinishLoss();

  // Countdown.
  void StartCountdown();
  void SetCountdownCaption();

  void PeekAtMines();
  void UncoverRandomSafeCell();

  tobrek::Window& window_;
  GameServices services_;
  GameSound sound_;
  Board board_;
  BoardView view_;
  BoardPicture picture_;

  tobrek::Label& Label1;
  tobrek::Label& Label2;
  tobrek::PushButton& Command1;
  tobrek::Timer& Timer1;
  tobrek::Timer& Timer2;
  std::unique_ptr<TileSheet> Picture1;

  int MassX = 0;
  int MassY = 0;
  int HintSetting = 0;
  int HintsLeft = 0;
  int TimeLimit = 0;
  int TimeLeft = 0;
  int MineRate = 0;
  int MineCount = 0;
  int BoardStyle = 0;
  bool SoundOff = false;
  bool GameOver = false;
  // The cell last drawn pressed; 0 for none. It outlasts releases and
  // boards: only the press and the move change it.
  int PressedCol = 0;
  int PressedRow = 0;

  // Counts dealt boards, so that a handler that let other events run can
  // tell whether the board it was working on is still the current one.
  std::uint64_t boardsDealt_ = 0;
  // A loss that runs inside another loss's event processing does not
  // process events again: a flood of clicks cannot nest without end.
  bool processingLossEvents_ = false;
  bool closed_ = false;
};

}  // namespace game
