// The Qt surface held to the expectations every platform's surface meets.
#include "support/qimage_surface_maker.h"
#include "support/surface_expectations.h"

namespace tobrek::testing {
namespace {

INSTANTIATE_TEST_SUITE_P(Qt, SurfaceExpectations, ::testing::Values(QImageSurfaceMaker()), SurfaceMakerName);

}  // namespace
}  // namespace tobrek::testing
