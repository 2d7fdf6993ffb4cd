#include "common/board_geometry.h"

#include <cmath>

namespace tobrek {

std::optional<Cell> CellUnderPoint(float x, float y, int columns, int rows) {
  const float left = kBoardMargin, top = kBoardMargin;
  if (!(x >= left && x < left + float(kCellSize) * float(columns) && y >= top &&
        y < top + float(kCellSize) * float(rows))) {
    return std::nullopt;
  }
  return Cell{static_cast<int>(std::floor((y - top) / kCellSize)) + 1,
              static_cast<int>(std::floor((x - left) / kCellSize)) + 1};
}

}  // namespace tobrek
