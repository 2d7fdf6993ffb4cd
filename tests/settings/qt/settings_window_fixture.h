#pragma once
// What the settings window tests share: a temporary program folder, fakes
// for the launcher and the message box, and ways to look at the window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "common/settings_file.h"
#include "common/settings_record.h"
#include "settings/game_launcher.h"
#include "settings/qt/message_sink.h"
#include "settings/qt/settings_window.h"
#include "support/settings_form_probe.h"
#include "support/stored_bytes.h"
#include "support/temporary_folder.h"

namespace settings::testing {

inline std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

using tobrek::testing::StoredBytes;

class FakeLauncher : public GameLauncher {
 public:
  explicit FakeLauncher(std::filesystem::path folder) : folder_(std::move(folder)) {}
  bool Start(const std::filesystem::path& program) override {
    started.push_back(program);
    // What the game would read if it started this very moment.
    fileAtStart.push_back(ReadBytes(folder_ / "Data.ini"));
    return succeeds;
  }
  std::vector<std::filesystem::path> started;
  std::vector<std::vector<std::uint8_t>> fileAtStart;
  bool succeeds = true;

 private:
  std::filesystem::path folder_;
};

class FakeMessages : public MessageSink {
 public:
  void Show(QWidget*, const QString& text) override { shown.push_back(text); }
  std::vector<QString> shown;
};

class SettingsWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QApplication::setQuitOnLastWindowClosed(false);
    root_ = temporary_.Path();
    folder_ = root_ / "program";
    std::filesystem::create_directory(folder_);
    launcher_ = std::make_unique<FakeLauncher>(folder_);
  }

  void TearDown() override {
    window_.reset();
    std::error_code error;
    std::filesystem::permissions(DataIni(), std::filesystem::perms::owner_all, error);
  }

  std::filesystem::path DataIni() const { return folder_ / "Data.ini"; }

  void Store(const tobrek::SettingsRecord& record) {
    ASSERT_EQ(tobrek::WriteSettingsFile(folder_, record), tobrek::SaveError::None);
  }

  // Opens the window on the folder and shows it, ready for clicks.
  SettingsWindow& Open() {
    window_ = std::make_unique<SettingsWindow>(
        SettingsServices{.settings = {.readFolder = folder_, .writeFolder = folder_},
                         .gameProgram = folder_ / "Tobrek",
                         .identity = {.executable = folder_ / "設定", .desktopFolder = root_ / "desktop"},
                         .launcher = *launcher_},
        &messages_);
    window_->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    return *window_;
  }

  // The arrows: the lower one adds, the upper one takes away.
  static void ClickDown(QScrollBar* bar, int times = 1) {
    for (int i = 0; i < times; ++i)
      QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() - 3));
  }
  static void ClickUp(QScrollBar* bar, int times = 1) {
    for (int i = 0; i < times; ++i) QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, 2));
  }

  // Pixels in the box dark enough to be the caption's black text.
  static int DarkPixels(const QImage& image, QRect box) {
    int count = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
      for (int x = box.left(); x <= box.right(); ++x)
        if (qGray(image.pixel(x, y)) < 100) ++count;
    return count;
  }

  // The largest board for the primary screen, in a window with this frame.
  int ScreenCells(bool across) const {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QSize frame = window_->frameGeometry().size() - window_->size();
    return std::max(across ? (screen.width() - frame.width() - 64) / 32 : (screen.height() - frame.height() - 64) / 32,
                    9);
  }

  tobrek::testing::TemporaryFolder temporary_{"settings-window"};
  std::filesystem::path root_;
  std::filesystem::path folder_;
  std::unique_ptr<FakeLauncher> launcher_;
  FakeMessages messages_;
  std::unique_ptr<SettingsWindow> window_;
};

}  // namespace settings::testing
