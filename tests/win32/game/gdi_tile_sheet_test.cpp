// The tile sheet painted on the GDI surface in the desktop's colours, held
// to the expectations every platform's sheet meets.
#include "support/gdi_surface_maker.h"
#include "support/tile_sheet_expectations.h"

namespace tobrek::testing {
namespace {

INSTANTIATE_TEST_SUITE_P(Windows, TileSheetExpectations, ::testing::Values(GdiSurfaceMaker()), SurfaceMakerName);

}  // namespace
}  // namespace tobrek::testing
