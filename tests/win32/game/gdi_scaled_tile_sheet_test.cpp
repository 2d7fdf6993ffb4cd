// The tile sheet painted at the screen's scale on the GDI surface, held to
// the expectations every platform's scaled sheet meets.
#include "support/gdi_surface_maker.h"
#include "support/scaled_tile_sheet_expectations.h"

namespace tobrek::testing {
namespace {

INSTANTIATE_TEST_SUITE_P(Windows, ScaledTileSheetExpectations, ::testing::Values(GdiSurfaceMaker()), SurfaceMakerName);

}  // namespace
}  // namespace tobrek::testing
