// An outside witness of a program's first frame: starts the program, finds
// its top-level window by its title among the X server's windows, and reads
// the window's pixels again and again until they have stayed settled for a
// while. The first frame is the first time the pixels were as they settled.
// Prints that time in milliseconds since the start, or "none".
//
//   x_frame_witness TITLE SETTLE_MS -- PROGRAM [ARGUMENT...]
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// A program that shows nothing in this time is given up on.
constexpr std::chrono::seconds kLongestWait{20};

template <typename Reply>
using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
ReplyPointer<Reply> Owned(Reply* reply) {
  return ReplyPointer<Reply>(reply, &std::free);
}

xcb_atom_t Atom(xcb_connection_t* x, const char* name) {
  auto reply = Owned(xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, std::strlen(name), name), nullptr));
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

std::string Property(xcb_connection_t* x, xcb_window_t window, xcb_atom_t name, xcb_atom_t type) {
  auto reply = Owned(xcb_get_property_reply(x, xcb_get_property(x, 0, window, name, type, 0, 1024), nullptr));
  if (!reply) return {};
  const char* text = static_cast<const char*>(xcb_get_property_value(reply.get()));
  return std::string(text, xcb_get_property_value_length(reply.get()));
}

// The viewable top-level window with this title, or none.
xcb_window_t FindWindow(xcb_connection_t* x, xcb_window_t root, const std::string& title, xcb_atom_t netName,
                        xcb_atom_t utf8) {
  auto tree = Owned(xcb_query_tree_reply(x, xcb_query_tree(x, root), nullptr));
  if (!tree) return XCB_WINDOW_NONE;
  const xcb_window_t* children = xcb_query_tree_children(tree.get());
  for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
    const xcb_window_t child = children[i];
    if (Property(x, child, netName, utf8) != title && Property(x, child, XCB_ATOM_WM_NAME, XCB_ATOM_STRING) != title)
      continue;
    auto attributes = Owned(xcb_get_window_attributes_reply(x, xcb_get_window_attributes(x, child), nullptr));
    if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE) return child;
  }
  return XCB_WINDOW_NONE;
}

// A hash of the window's pixels, or nothing when they cannot be read.
bool PixelHash(xcb_connection_t* x, xcb_window_t window, std::uint64_t& hash) {
  auto geometry = Owned(xcb_get_geometry_reply(x, xcb_get_geometry(x, window), nullptr));
  if (!geometry) return false;
  auto image = Owned(xcb_get_image_reply(
      x, xcb_get_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, geometry->width, geometry->height, ~0u), nullptr));
  if (!image) return false;
  const std::uint8_t* data = xcb_get_image_data(image.get());
  hash = 1469598103934665603ull ^ (std::uint64_t{geometry->width} << 32 | geometry->height);
  for (int i = 0; i < xcb_get_image_data_length(image.get()); ++i) hash = (hash ^ data[i]) * 1099511628211ull;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5 || std::strcmp(argv[3], "--") != 0) {
    std::fprintf(stderr, "usage: %s TITLE SETTLE_MS -- PROGRAM [ARGUMENT...]\n", argv[0]);
    return 2;
  }
  const std::string title = argv[1];
  const std::chrono::milliseconds settle{std::atoi(argv[2])};

  int screenNumber = 0;
  xcb_connection_t* x = xcb_connect(nullptr, &screenNumber);
  if (xcb_connection_has_error(x)) {
    std::fprintf(stderr, "x_frame_witness: no X server\n");
    return 1;
  }
  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(x));
  for (int i = 0; i < screenNumber; ++i) xcb_screen_next(&screens);
  const xcb_window_t root = screens.data->root;
  const xcb_atom_t netName = Atom(x, "_NET_WM_NAME");
  const xcb_atom_t utf8 = Atom(x, "UTF8_STRING");

  const Clock::time_point start = Clock::now();
  const pid_t child = fork();
  if (child == 0) {
    execvp(argv[4], argv + 4);
    _exit(127);
  }

  // Every reading of the pixels, with its time.
  std::vector<std::pair<double, std::uint64_t>> readings;
  xcb_window_t window = XCB_WINDOW_NONE;
  Clock::time_point lastChange = start;
  for (;;) {
    const Clock::time_point now = Clock::now();
    if (window == XCB_WINDOW_NONE) {
      if (now - start > kLongestWait) break;
      window = FindWindow(x, root, title, netName, utf8);
      if (window == XCB_WINDOW_NONE) {
        std::this_thread::sleep_for(std::chrono::microseconds(500));
        continue;
      }
    }
    std::uint64_t hash = 0;
    if (!PixelHash(x, window, hash)) break;  // the window went away
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    if (readings.empty() || readings.back().second != hash) lastChange = Clock::now();
    readings.emplace_back(ms, hash);
    if (Clock::now() - lastChange > settle || now - start > kLongestWait) break;
  }

  kill(child, SIGTERM);
  waitpid(child, nullptr, 0);
  xcb_disconnect(x);
  if (readings.empty()) {
    std::puts("none");
    return 1;
  }
  const std::uint64_t settled = readings.back().second;
  for (const auto& [ms, hash] : readings) {
    if (hash == settled) {
      std::printf("%.1f\n", ms);
      break;
    }
  }
  return 0;
}
