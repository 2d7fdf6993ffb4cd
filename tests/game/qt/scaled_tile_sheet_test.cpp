// The tile sheet painted at the screen's scale on the Qt surface, held to
// the expectations every platform's scaled sheet meets.
#include "support/qimage_surface_maker.h"
#include "support/scaled_tile_sheet_expectations.h"

namespace tobrek::testing {
namespace {

INSTANTIATE_TEST_SUITE_P(Qt, ScaledTileSheetExpectations, ::testing::Values(QImageSurfaceMaker()), SurfaceMakerName);

}  // namespace
}  // namespace tobrek::testing
