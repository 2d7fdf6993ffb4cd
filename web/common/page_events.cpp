#include "web/common/page_events.h"

#include <emscripten.h>

// clang-format off
EM_JS(int, tobrek_take_page_event, (int* fields, float* position), {
  const event = Tobrek.events.shift();
  if (!event) return 0;
  HEAP32[(fields >> 2) + 0] = event.kind;
  HEAP32[(fields >> 2) + 1] = event.target;
  HEAP32[(fields >> 2) + 2] = event.button;
  HEAPF32[(position >> 2) + 0] = event.x;
  HEAPF32[(position >> 2) + 1] = event.y;
  return 1;
});
// clang-format on

namespace tobrek::web {

std::optional<PageEvent> TakePageEvent() {
  int fields[3] = {};
  float position[2] = {};
  if (tobrek_take_page_event(fields, position) == 0) return std::nullopt;
  return PageEvent{static_cast<PageEventKind>(fields[0]), fields[1], fields[2], position[0], position[1]};
}

}  // namespace tobrek::web
