// The GDI surface held to the expectations every platform's surface meets.
#include "support/gdi_surface_maker.h"
#include "support/surface_expectations.h"

namespace tobrek::testing {
namespace {

INSTANTIATE_TEST_SUITE_P(Windows, SurfaceExpectations, ::testing::Values(GdiSurfaceMaker()), SurfaceMakerName);

}  // namespace
}  // namespace tobrek::testing
