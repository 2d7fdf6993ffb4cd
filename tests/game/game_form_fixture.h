#pragma once
// The game's Form1 on a window that records what it is asked, with
// recording sound, a chosen Data.ini and boards dealt from scripted draws:
// the rules of play checked without any toolkit.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/game_form.h"
#include "support/game_form_probe.h"
#include "support/game_test_bed.h"
#include "support/recording_window.h"

namespace game {

// What a cell shows on the recording surface: the tile's sheet corner, and
// during the peek the mine blended over it.
inline std::string Picture(Tile tile) {
  const tobrek::Point at = TilePosition(tile);
  return std::to_string(at.x) + "," + std::to_string(at.y);
}
inline std::string PeekPicture(Tile tile) { return Picture(tile) + " + " + Picture(Tile::Mine) + " at 128"; }

// Public, so that the gestures in tables of cases can use it.
class GameFormTest : public testing::Test, public GameTestBed {
 public:
  // Opens the game with these settings (none: the Data.ini in place, if
  // any), its first board dealt from `draws`.
  Form1& Open(std::optional<tobrek::SettingsRecord> settings, std::deque<double> draws = {}) {
    form.reset();
    GameServices services = Prepare(settings, draws);
    window = std::make_unique<tobrek::testing::RecordingWindow>(Form1::kInitialClientSize, Form1::kInitialClientSize,
                                                                tobrek::kBlack);
    label1 = {};
    label2 = {};
    command1 = {};
    timer1 = {};
    timer2 = {};
    form = std::make_unique<Form1>(GameWindowParts{.window = *window,
                                                   .label1 = label1,
                                                   .label2 = label2,
                                                   .command1 = command1,
                                                   .timer1 = timer1,
                                                   .timer2 = timer2},
                                   std::move(services));
    form->Load();
    probe = std::make_unique<Form1Probe>(*form);
    log.clear();
    return *form;
  }

  // A count-mode board of the given size with mines exactly where asked.
  Form1& OpenBoard(int width, int height, const std::vector<Cell>& mines, tobrek::SettingsRecord settings = {}) {
    return Open(BoardOf(width, height, mines, settings), DrawsLaying(width, height, mines));
  }

  // Deals the next board (after a finished game) with mines exactly here.
  void QueueNextBoard(const std::vector<Cell>& mines) { QueueBoard(probe->MassX(), probe->MassY(), mines); }

  static float X(int column) { return 32.0f * column + 16; }
  static float Y(int row) { return 32.0f * row + 16; }

  // Mouse events at the centre of a cell, as the window routes them.
  void Press(std::int16_t button, int row, int column) { form->MouseDown(button, 0, X(column), Y(row)); }
  void Release(std::int16_t button, int row, int column) { form->MouseUp(button, 0, X(column), Y(row)); }
  void Click(std::int16_t button, int row, int column) {
    Press(button, row, column);
    Release(button, row, column);
  }
  void Move(std::int16_t held, int row, int column) { form->MouseMove(held, 0, X(column), Y(row)); }
  // Off the board, in the left margin.
  void MoveOff(std::int16_t held = kLeftButton) { form->MouseMove(held, 0, 10, 60); }
  void ReleaseOff(std::int16_t button = kLeftButton) { form->MouseUp(button, 0, 10, 60); }
  // A press that stays behind: the left button goes down on the cell, the
  // pointer leaves with the middle button held too, and no move of the left
  // button alone tells the game.
  void LeaveAPressOn(int row, int column) {
    Press(kLeftButton, row, column);
    Press(kMiddleButton, row, column);
    MoveOff(kLeftButton + kMiddleButton);
    ReleaseOff(kMiddleButton);
    ReleaseOff(kLeftButton);
  }
  // Right presses that mark a cell: once a flag, twice a question mark.
  void Mark(int row, int column, int times) {
    for (int i = 0; i < times; ++i) Click(kRightButton, row, column);
  }

  // What the cell shows: the sheet corner of its tile (see Picture).
  std::string Shown(int row, int column) const { return window->Surface().BlockAt(tobrek::CellOrigin({row, column})); }
  CellStateValue State(int row, int column) const { return probe->CurrentBoard().CellState(row, column); }
  // The sound devices, by number: 0 music, 1 number, 2 area, 3 fanfare.
  const std::string& Device(int k) const { return probe->Sound().MciDevices[k]; }

  std::unique_ptr<tobrek::testing::RecordingWindow> window;
  tobrek::testing::FakeLabel label1, label2;
  tobrek::testing::FakePushButton command1;
  tobrek::testing::FakeTimer timer1, timer2;
  std::unique_ptr<Form1> form;
  std::unique_ptr<Form1Probe> probe;
};

}  // namespace game
