// The tile sheet painted on the Qt surface in the desktop's colours, held
// to the expectations every platform's sheet meets.
#include "support/qimage_surface_maker.h"
#include "support/tile_sheet_expectations.h"

namespace tobrek::testing {
namespace {

INSTANTIATE_TEST_SUITE_P(Qt, TileSheetExpectations, ::testing::Values(QImageSurfaceMaker()), SurfaceMakerName);

}  // namespace
}  // namespace tobrek::testing
