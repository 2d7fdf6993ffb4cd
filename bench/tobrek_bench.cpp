// Speed of the game's hot paths: dealing the largest board, opening it all
// with one release, and reading Data.ini.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/qt/fonts.h"
#include "common/settings_file.h"
#include "game/qt/game_window.h"
#include "support/game_form_probe.h"
#include "support/temporary_folder.h"

namespace {

// The largest board whose window fits a 3840 x 2160 screen.
constexpr int kLargestWidth = 117;
constexpr int kLargestHeight = 63;

class SilentMedia : public game::MediaDevices {
 public:
  int DeviceCount() override { return 0; }
  std::string DeviceName(int) override { return {}; }
  void Open(const std::string&, game::DeviceType) override {}
  void SeekToStart(const std::string&) override {}
  void Play(const std::string&) override {}
  void Stop(const std::string&) override {}
  bool HasStopped(const std::string&) override { return false; }
  void Close(const std::string&) override {}
};

class SilentWavePlayer : public game::WavePlayer {
 public:
  void Play(const std::vector<std::uint8_t>&) override {}
  void Stop() override {}
};

// A game folder with its own Data.ini, removed when done.
class GameFolder {
 public:
  explicit GameFolder(const tobrek::SettingsRecord& settings) {
    std::filesystem::create_directories(folder_ / "system" / "Media");
    std::filesystem::create_directories(folder_ / "Desktop");
    if (tobrek::WriteSettingsFile(folder_.Path(), settings) != tobrek::SaveError::None) std::abort();
  }
  const std::filesystem::path& Path() const { return folder_.Path(); }

 private:
  tobrek::testing::TemporaryFolder folder_{"tobrek-bench"};
};

// A game window on a folder of its own, with sound that plays nothing.
struct BenchGame {
  explicit BenchGame(const tobrek::SettingsRecord& settings, bool shown)
      : folder(settings),
        window({.media = media,
                .wavePlayer = wavePlayer,
                .random = random,
                .systemFolder = (folder.Path() / "system").string(),
                .settingsFolder = folder.Path(),
                .identity = {.executable = folder.Path() / "Tobrek", .desktopFolder = folder.Path() / "Desktop"},
                .boomSound = std::vector<std::uint8_t>(100, 0x80)}),
        form(window.Form()) {
    if (shown) {
      window.show();
      QCoreApplication::processEvents();
    }
  }
  GameFolder folder;
  SilentMedia media;
  SilentWavePlayer wavePlayer;
  game::SeededRandom random{12345};
  game::GameWindow window;
  game::Form1& form;
};

tobrek::SettingsRecord Largest() {
  tobrek::SettingsRecord settings;
  settings.width = kLargestWidth;
  settings.height = kLargestHeight;
  return settings;
}

// Dealing and drawing the largest board at rate 1 in 5. Arg 1 shows the
// window first, so that the refresh also paints the screen's copy.
void BM_Start(benchmark::State& state) {
  tobrek::SettingsRecord settings = Largest();
  settings.mineIsRate = true;
  settings.mineValue = 5;
  BenchGame game(settings, state.range(0) != 0);
  for (auto _ : state) game.form.Start(kLargestWidth, kLargestHeight);
  state.SetLabel(state.range(0) != 0 ? "shown" : "hidden");
}
BENCHMARK(BM_Start)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// One left release on a board with no mine: the whole board opens, is
// drawn and refreshed, and the game is won. The next board is dealt, out
// of the timing, by the release that follows a finished game.
void BM_OpenWholeBoard(benchmark::State& state) {
  tobrek::SettingsRecord settings = Largest();
  settings.mineIsRate = false;
  settings.mineValue = 0;
  BenchGame game(settings, state.range(0) != 0);
  const float x = 32 * 1 + 16, y = 32 * 1 + 16;
  for (auto _ : state) {
    game.form.MouseUp(game::kLeftButton, 0, x, y);
    state.PauseTiming();
    if (game::Form1Probe(game.form).CurrentBoard().CellState(kLargestHeight, kLargestWidth) != game::kUncovered) {
      state.SkipWithError("the release did not open the whole board");
      break;
    }
    game.form.MouseUp(game::kLeftButton, 0, x, y);  // game over: deals afresh
    state.ResumeTiming();
  }
  state.SetLabel(state.range(0) != 0 ? "shown" : "hidden");
}
BENCHMARK(BM_OpenWholeBoard)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The smallest change on the largest board: one right press puts a flag
// on a cell (the next ones a question mark, then the cover again) and
// refreshes. Shown, it includes painting what changed on the screen.
void BM_MarkOneCell(benchmark::State& state) {
  tobrek::SettingsRecord settings = Largest();
  settings.mineIsRate = false;
  settings.mineValue = 0;
  BenchGame game(settings, state.range(0) != 0);
  for (auto _ : state) game.form.MouseDown(game::kRightButton, 0, 32 * 5 + 16, 32 * 5 + 16);
  state.SetLabel(state.range(0) != 0 ? "shown" : "hidden");
}
BENCHMARK(BM_MarkOneCell)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A left press on the largest board and a drag of the pressed look over
// four cells, then off the board (which restores the last one): six
// handlers, each drawing a tile or two and refreshing.
void BM_DragPressedLook(benchmark::State& state) {
  tobrek::SettingsRecord settings = Largest();
  settings.mineIsRate = false;
  settings.mineValue = 0;
  BenchGame game(settings, state.range(0) != 0);
  const float y = 32 * 5 + 16;
  for (auto _ : state) {
    game.form.MouseDown(game::kLeftButton, 0, 32 * 5 + 16, y);
    for (int column = 6; column <= 9; ++column) game.form.MouseMove(game::kLeftButton, 0, 32.0f * column + 16, y);
    game.form.MouseMove(game::kLeftButton, 0, 4, y);
  }
  state.SetLabel(state.range(0) != 0 ? "shown" : "hidden");
}
BENCHMARK(BM_DragPressedLook)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Reading and decoding a Data.ini as the game does at start.
void BM_ReadSettingsFile(benchmark::State& state) {
  tobrek::SettingsRecord settings = Largest();
  settings.hints = 3;
  settings.timeLimit = 600;
  GameFolder folder(settings);
  for (auto _ : state) {
    auto record = tobrek::ReadSettingsFile(folder.Path());
    if (!record || *record != settings) {
      state.SkipWithError("Data.ini did not read back");
      break;
    }
    benchmark::DoNotOptimize(record);
  }
}
BENCHMARK(BM_ReadSettingsFile)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  // No screen needed unless the caller asks for one.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  tobrek::qt::InstallFontSubstitutions();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
