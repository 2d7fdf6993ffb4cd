// The logical surface over a device picture that records what it is asked
// to draw: at scale 1 every call reaches the device as it is; at other
// scales coordinates, pens, borders, fonts and blocks are scaled; a new
// scale draws everything again from the recipe, which stays bounded.
#include "common/scaled_surface.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/recording_surface.h"

namespace tobrek {
namespace {

using testing::RecordingSurface;

constexpr Rgb kGrey{200, 200, 200};
constexpr Rgb kRed{255, 0, 0};
const SystemColours kColours{kGrey, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}, kRed};

ScaleGroup RecordingGroup(double scale) {
  return ScaleGroup(scale, [](int width, int height, Rgb background) -> std::unique_ptr<DrawingSurface> {
    return std::make_unique<RecordingSurface>(width, height, background);
  });
}

RecordingSurface& DeviceOf(ScaledSurface& surface) { return dynamic_cast<RecordingSurface&>(surface.Device()); }

// A little of everything the programs draw.
void DrawSample(DrawingSurface& surface, const DrawingSurface& sheet) {
  surface.FillRect({2, 2, 10, 10}, kRed);
  surface.Rectangle({4, 4, 20, 20}, kRed, kRed);
  surface.Ellipse({36, 36, 60, 60}, kGrey, kGrey);
  surface.Line({68, 36}, {92, 60}, kRed, 2);
  surface.Polygon({{114, 36}, {100, 42}, {114, 48}}, kRed, kRed, 2);
  surface.DrawEdge({0, 0, 32, 32}, EdgeKind::Raised, kColours);
  surface.DrawText({130, 34}, "？", GothicFont(21, true), kRed);
  surface.CopyFrom(sheet, {32, 0, 64, 32}, {64, 96});
  surface.BlendFrom(sheet, {32, 32, 64, 64}, {96, 96}, 128);
}

TEST(ScaledSurfaceTest, AtScaleOneEveryCallReachesTheDeviceAsItIs) {
  RecordingSurface direct(256, 128, kGrey);
  RecordingSurface directSheet(256, 96, kGrey);
  DrawSample(direct, directSheet);

  const ScaleGroup group = RecordingGroup(1);
  ScaledSurface scaled(group, 256, 128, kGrey);
  const ScaledSurface sheet(group, 256, 96, kGrey);
  DrawSample(scaled, sheet);
  EXPECT_EQ(DeviceOf(scaled).Operations(), direct.Operations());
  EXPECT_EQ(scaled.Width(), 256);
  EXPECT_EQ(scaled.Device().Width(), 256);
}

TEST(ScaledSurfaceTest, AtOneAndAHalfEverythingIsScaledToWholeDevicePixels) {
  const ScaleGroup group = RecordingGroup(1.5);
  ScaledSurface surface(group, 576, 576, kGrey);
  const ScaledSurface sheet(group, 256, 96, kGrey);
  EXPECT_EQ(surface.Device().Width(), 864);
  EXPECT_EQ(sheet.Device().Height(), 144);
  DrawSample(surface, sheet);
  const std::vector<std::string> expected = {
      "fill 3,3-15,15",
      "rectangle 6,6-30,30",
      "ellipse 54,54-90,90",
      "line 102,54 138,90",  // a pen of 3
      "polygon 3",
      // Two frames of two device pixels each, as fills.
      "fill 0,0-48,2",
      "fill 0,0-2,48",
      "fill 0,46-48,48",
      "fill 46,0-48,48",
      "fill 2,2-46,4",
      "fill 2,2-4,46",
      "fill 2,44-46,46",
      "fill 44,2-46,46",
      "text 195,51 ？ 42px bold",
      "copy 48,0 to 96,144",
      "blend 48,48 to 144,144 at 128",
  };
  EXPECT_EQ(DeviceOf(surface).Operations(), expected);
}

TEST(ScaledSurfaceTest, PixelsAreReadInTheMiddleOfTheirLogicalPixel) {
  const ScaleGroup group = RecordingGroup(2);
  ScaledSurface surface(group, 10, 10, kGrey);
  surface.Device().FillRect({2, 2, 3, 3}, kRed);  // the top-left quarter of logical (1, 1)
  EXPECT_EQ(surface.Pixel(1, 1), kGrey);
  surface.Device().FillRect({3, 3, 4, 4}, kRed);
  EXPECT_EQ(surface.Pixel(1, 1), kRed);
}

TEST(ScaledSurfaceTest, ChangedBoxesAreInLogicalPixels) {
  const ScaleGroup group = RecordingGroup(1.5);
  ScaledSurface surface(group, 100, 100, kGrey);
  surface.TakeChanged();
  surface.FillRect({10, 10, 20, 20}, kRed);
  EXPECT_EQ(surface.TakeChanged(), (Box{10, 10, 20, 20}));
  // 21 logical pixels end inside a device pixel that logical 22 shares.
  surface.FillRect({10, 10, 20, 21}, kRed);
  EXPECT_EQ(surface.TakeChanged(), (Box{10, 10, 20, 22}));
}

TEST(ScaledSurfaceTest, ANewScaleDrawsTheRecipeAsIfDrawnAtThatScale) {
  for (const double scale : {1.25, 1.5, 2.0, 1.0}) {
    SCOPED_TRACE(scale);
    const ScaleGroup direct = RecordingGroup(scale);
    ScaledSurface drawn(direct, 300, 140, kGrey);
    const ScaledSurface drawnSheet(direct, 256, 96, kGrey);
    DeviceOf(drawn).ClearOperations();
    drawn.Resize(320, 160);
    DrawSample(drawn, drawnSheet);

    ScaleGroup group = RecordingGroup(scale == 1.0 ? 2.0 : 1.0);
    ScaledSurface rescaled(group, 300, 140, kGrey);
    const ScaledSurface sheet(group, 256, 96, kGrey);
    rescaled.Resize(320, 160);
    DrawSample(rescaled, sheet);
    DeviceOf(rescaled).ClearOperations();

    group.SetScale(scale);
    EXPECT_EQ(rescaled.Width(), 320);
    EXPECT_EQ(rescaled.Device().Width(), PixelScale(scale).Map(320));
    std::vector<std::string> repainted = DeviceOf(rescaled).Operations();
    // The repaint starts on a blank picture of the first size.
    ASSERT_GE(repainted.size(), 2u);
    const PixelScale pixels(scale);
    EXPECT_EQ(repainted[0], "resize " + std::to_string(pixels.Map(300)) + "x" + std::to_string(pixels.Map(140)));
    EXPECT_EQ(repainted[1].rfind("fill 0,0-", 0), 0u) << repainted[1];
    repainted.erase(repainted.begin(), repainted.begin() + 2);
    EXPECT_EQ(repainted, DeviceOf(drawn).Operations());
  }
}

TEST(ScaledSurfaceTest, PaintingAgainAtTheSameScaleDrawsEveryPictureAsBefore) {
  ScaleGroup group = RecordingGroup(1.5);
  ScaledSurface board(group, 300, 140, kGrey);
  ScaledSurface sheet(group, 256, 96, kGrey);
  DeviceOf(board).ClearOperations();
  DeviceOf(sheet).ClearOperations();
  sheet.DrawText({2, 2}, "８", GothicFont(21, true), kRed);
  DrawSample(board, sheet);
  const std::vector<std::string> drawnSheet = DeviceOf(sheet).Operations();
  const std::vector<std::string> drawnBoard = DeviceOf(board).Operations();
  DeviceOf(board).ClearOperations();
  DeviceOf(sheet).ClearOperations();
  board.TakeChanged();

  group.PaintAgain();
  // Each from a blank picture.
  std::vector<std::string> wantedBoard = {"fill 0,0-450,210"};
  std::vector<std::string> wantedSheet = {"fill 0,0-384,144"};
  wantedBoard.insert(wantedBoard.end(), drawnBoard.begin(), drawnBoard.end());
  wantedSheet.insert(wantedSheet.end(), drawnSheet.begin(), drawnSheet.end());
  EXPECT_EQ(DeviceOf(board).Operations(), wantedBoard);
  EXPECT_EQ(DeviceOf(sheet).Operations(), wantedSheet);
  EXPECT_EQ(board.TakeChanged(), (Box{0, 0, 300, 140})) << "all of it to be shown again";
}

TEST(ScaledSurfaceTest, TheRecipeKeepsOnlyWhatStillShows) {
  const ScaleGroup group = RecordingGroup(1.5);
  ScaledSurface board(group, 576, 576, kGrey);
  const ScaledSurface sheet(group, 256, 96, kGrey);
  for (int round = 0; round < 2000; ++round) {
    for (int cell = 1; cell <= 16; ++cell) {
      board.CopyFrom(sheet, {0, 0, 32, 32}, {32 * cell, 32});
      board.BlendFrom(sheet, {32, 32, 64, 64}, {32 * cell, 32}, 128);
    }
    // The settings window's caption erased and drawn again.
    board.FillRect({134, 78, 244, 100}, kGrey);
    board.DrawText({138, 80}, "爆弾の出現率", GothicFont(12, true), kRed);
    board.DrawText({132, 99}, "１/", GothicFont(18, true), kRed);
  }
  EXPECT_LE(board.RecipeSize(), 2u * 16 + 3);
}

TEST(ScaledSurfaceTest, ACopyFromASurfaceThatIsGoneDrawsNothingWhenRepainted) {
  ScaleGroup group = RecordingGroup(1);
  ScaledSurface board(group, 64, 64, kGrey);
  {
    const ScaledSurface sheet(group, 32, 32, kGrey);
    board.CopyFrom(sheet, {0, 0, 32, 32}, {0, 0});
  }
  DeviceOf(board).ClearOperations();
  group.SetScale(2);
  EXPECT_FALSE(DeviceOf(board).Operations().empty());
  for (const std::string& operation : DeviceOf(board).Operations())
    EXPECT_EQ(operation.find("copy"), std::string::npos);
}

TEST(ScaledSurfaceTest, AScaleBeyondReasonIsHeldToTheLargest) {
  const ScaleGroup group = RecordingGroup(1e6);
  const ScaledSurface surface(group, 576, 576, kGrey);
  EXPECT_EQ(surface.Device().Width(), 576 * 8);
  EXPECT_EQ(ScaledSurface(RecordingGroup(0), 100, 100, kGrey).Device().Width(), 25);
}

}  // namespace
}  // namespace tobrek
