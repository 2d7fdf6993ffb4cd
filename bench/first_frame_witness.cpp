// An outside witness of a program's first frame, for bench/first_frame.sh:
// it starts the program, follows the window that the program maps with
// XDamage and reads the window's pixels after each change, so that it
// sees when they first became the settled look.
//
//   first_frame_witness (--look FILE | --capture FILE) [--timeout MS] -- PROGRAM [ARGUMENT...]
//
// --look FILE: the first frame is when the pixels first equal the look in
//   FILE, taken at the change that completed them.
// --capture FILE: writes the last pixels the window showed before the
//   program quit to FILE; run long enough, that is its settled look.
//
// The program gets TOBREK_LAUNCH_NS, the wall clock in nanoseconds taken
// just before it is started, so that its own first-frame probe counts from
// the same moment. It is stopped after --timeout ms (default 20000).
// Prints one line: frame_ms=<ms since the start, or nan> peak_kb=<its
// peak resident memory> reads=<pixel reads>.
#include <poll.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/window_look.h"

namespace {

long long NowNs() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

struct Options {
  std::string look;
  std::string capture;
  int timeoutMs = 20000;
  char** program = nullptr;
};

std::optional<Options> ParseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--") {
      if (i + 1 < argc) options.program = argv + i + 1;
      break;
    }
    if (i + 1 >= argc) return std::nullopt;
    if (argument == "--look")
      options.look = argv[++i];
    else if (argument == "--capture")
      options.capture = argv[++i];
    else if (argument == "--timeout")
      options.timeoutMs = std::atoi(argv[++i]);
    else
      return std::nullopt;
  }
  if (options.program == nullptr || options.look.empty() == options.capture.empty()) return std::nullopt;
  return options;
}

template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
ReplyPtr<Reply> Owned(Reply* reply) {
  return ReplyPtr<Reply>(reply, &std::free);
}

xcb_atom_t Atom(xcb_connection_t* x, const char* name) {
  auto reply = Owned(xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, std::uint16_t(std::strlen(name)), name), nullptr));
  return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The process that made the window, as the window says (_NET_WM_PID).
pid_t WindowPid(xcb_connection_t* x, xcb_window_t window, xcb_atom_t pidAtom) {
  auto reply =
      Owned(xcb_get_property_reply(x, xcb_get_property(x, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr));
  if (!reply || xcb_get_property_value_length(reply.get()) != 4) return 0;
  return pid_t(*static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get())));
}

pid_t Start(char** program, long long launchNs) {
  const std::string launch = std::to_string(launchNs);
  setenv("TOBREK_LAUNCH_NS", launch.c_str(), 1);
  const pid_t pid = fork();
  if (pid == 0) {
    execvp(program[0], program);
    std::perror(program[0]);
    _exit(127);
  }
  return pid;
}

// The window being watched and what has been seen of it.
class Witness {
 public:
  Witness(xcb_connection_t* x, pid_t program, std::optional<bench::WindowLook> look)
      : x_(x),
        program_(program),
        pidAtom_(Atom(x, "_NET_WM_PID")),
        damageNotify_(xcb_get_extension_data(x, &xcb_damage_id)->first_event + XCB_DAMAGE_NOTIFY),
        look_(std::move(look)) {}

  void Handle(const xcb_generic_event_t* event, long long receivedNs);
  // Asks for the pixels once the window has not changed for a moment and
  // no read is under way; takes in a read that has arrived.
  void Read(long long nowNs);
  // How long the loop may wait before a read is due, in ms.
  int MillisecondsToRead(long long nowNs) const;

  std::optional<long long> FrameNs() const { return frameNs_; }
  const std::optional<bench::WindowLook>& LastSeen() const { return lastSeen_; }
  int Reads() const { return reads_; }

 private:
  struct Change {
    std::uint32_t sequence;  // of the last request of ours that the server had handled
    long long receivedNs;
  };

  void Candidate(xcb_window_t window);
  void Mapped(xcb_window_t window);
  void Compare(const xcb_get_image_reply_t& image, std::uint32_t sequence);

  xcb_connection_t* x_;
  pid_t program_;
  xcb_atom_t pidAtom_;
  int damageNotify_;
  std::optional<bench::WindowLook> look_;
  std::map<xcb_window_t, xcb_damage_damage_t> candidates_;
  xcb_window_t window_ = XCB_WINDOW_NONE;
  int width_ = 0;
  int height_ = 0;
  std::vector<Change> changes_;
  bool changedSinceRead_ = false;
  long long lastChangeNs_ = 0;
  std::optional<std::uint32_t> readSequence_;
  std::optional<bench::WindowLook> lastSeen_;
  std::optional<long long> frameNs_;
  int reads_ = 0;
};

// Every new top-level window is watched from its making on, so that no
// drawing can come before the watch; whose it is shows once it is mapped.
void Witness::Candidate(xcb_window_t window) {
  const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
  xcb_change_window_attributes(x_, window, XCB_CW_EVENT_MASK, &mask);
  const xcb_damage_damage_t damage = xcb_generate_id(x_);
  xcb_damage_create(x_, damage, window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
  candidates_[window] = damage;
  xcb_flush(x_);
}

void Witness::Mapped(xcb_window_t window) {
  if (window_ != XCB_WINDOW_NONE || !candidates_.contains(window)) return;
  if (WindowPid(x_, window, pidAtom_) != program_) return;
  auto geometry = Owned(xcb_get_geometry_reply(x_, xcb_get_geometry(x_, window), nullptr));
  if (!geometry || geometry->width <= 1 || geometry->height <= 1) return;
  window_ = window;
  width_ = geometry->width;
  height_ = geometry->height;
}

void Witness::Handle(const xcb_generic_event_t* event, long long receivedNs) {
  const std::uint8_t type = event->response_type & 0x7F;
  if (type == XCB_CREATE_NOTIFY) {
    const auto* created = reinterpret_cast<const xcb_create_notify_event_t*>(event);
    if (!created->override_redirect) Candidate(created->window);
  } else if (type == XCB_MAP_NOTIFY) {
    Mapped(reinterpret_cast<const xcb_map_notify_event_t*>(event)->window);
  } else if (type == XCB_CONFIGURE_NOTIFY) {
    const auto* configured = reinterpret_cast<const xcb_configure_notify_event_t*>(event);
    if (configured->window == window_) {
      width_ = configured->width;
      height_ = configured->height;
    }
  } else if (type == damageNotify_) {
    const auto* damage = reinterpret_cast<const xcb_damage_notify_event_t*>(event);
    if (window_ != XCB_WINDOW_NONE && damage->drawable == window_) {
      changes_.push_back({event->full_sequence, receivedNs});
      changedSinceRead_ = true;
      lastChangeNs_ = receivedNs;
    }
  }
}

// A read takes the X server a while for a large window: made while the
// program is still drawing its frame, it would hold that drawing up. The
// time of a frame is that of the last change the read holds, however late
// the read.
constexpr long long kQuietNs = 1000000;

int Witness::MillisecondsToRead(long long nowNs) const {
  if (!changedSinceRead_ || readSequence_) return 100;
  return int(std::max(0LL, (lastChangeNs_ + kQuietNs - nowNs + 999999) / 1000000));
}

void Witness::Read(long long nowNs) {
  if (readSequence_) {
    xcb_generic_error_t* error = nullptr;
    void* reply = nullptr;
    if (!xcb_poll_for_reply(x_, *readSequence_, &reply, &error)) return;
    const std::uint32_t sequence = *readSequence_;
    readSequence_.reset();
    // An error: the window went away or off the screen meanwhile.
    if (reply != nullptr) Compare(*static_cast<const xcb_get_image_reply_t*>(reply), sequence);
    std::free(reply);
    std::free(error);
  }
  if (!changedSinceRead_ || readSequence_ || window_ == XCB_WINDOW_NONE || nowNs < lastChangeNs_ + kQuietNs) return;
  changedSinceRead_ = false;
  readSequence_ =
      xcb_get_image(x_, XCB_IMAGE_FORMAT_Z_PIXMAP, window_, 0, 0, std::uint16_t(width_), std::uint16_t(height_), ~0U)
          .sequence;
  xcb_flush(x_);
  ++reads_;
}

void Witness::Compare(const xcb_get_image_reply_t& image, std::uint32_t sequence) {
  const int length = xcb_get_image_data_length(&image);
  if (image.depth != 24 || height_ <= 0 || length < width_ * height_ * 4) return;
  lastSeen_ = bench::FromXImage(width_, height_, xcb_get_image_data(&image), length / height_);
  if (frameNs_ || !look_ || !(*lastSeen_ == *look_)) return;
  // The pixels hold every change the server made before it read them: the
  // frame was complete at the last of those.
  for (const Change& change : changes_)
    if (change.sequence < sequence) frameNs_ = change.receivedNs;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> options = ParseOptions(argc, argv);
  if (!options) {
    std::fprintf(stderr, "usage: %s (--look FILE | --capture FILE) [--timeout MS] -- PROGRAM [ARGUMENT...]\n", argv[0]);
    return 2;
  }
  std::optional<bench::WindowLook> look;
  if (!options->look.empty() && !(look = bench::ReadLook(options->look))) {
    std::fprintf(stderr, "first_frame_witness: cannot read the look %s\n", options->look.c_str());
    return 2;
  }

  xcb_connection_t* x = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(x)) {
    std::fprintf(stderr, "first_frame_witness: no X server\n");
    return 1;
  }
  const xcb_query_extension_reply_t* damage = xcb_get_extension_data(x, &xcb_damage_id);
  if (damage == nullptr || !damage->present) {
    std::fprintf(stderr, "first_frame_witness: the X server has no DAMAGE extension\n");
    return 1;
  }
  std::free(xcb_damage_query_version_reply(x, xcb_damage_query_version(x, 1, 1), nullptr));
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
  const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  // Checked, so that the watch is in place before the program starts.
  if (xcb_generic_error_t* error =
          xcb_request_check(x, xcb_change_window_attributes_checked(x, root, XCB_CW_EVENT_MASK, &mask))) {
    std::free(error);
    std::fprintf(stderr, "first_frame_witness: cannot watch the screen\n");
    return 1;
  }

  const long long launchNs = NowNs();
  const pid_t program = Start(options->program, launchNs);
  if (program < 0) return 1;
  const int exited = int(syscall(SYS_pidfd_open, program, 0));
  Witness witness(x, program, std::move(look));

  const long long deadline = launchNs + 1000000LL * options->timeoutMs;
  bool running = true;
  while (running) {
    pollfd watched[2] = {{xcb_get_file_descriptor(x), POLLIN, 0}, {exited, POLLIN, 0}};
    const int wait = witness.MillisecondsToRead(NowNs());
    poll(watched, exited >= 0 ? 2 : 1, exited >= 0 ? wait : std::min(wait, 5));
    while (xcb_generic_event_t* event = xcb_poll_for_event(x)) {
      witness.Handle(event, NowNs());
      std::free(event);
    }
    if (xcb_connection_has_error(x)) break;
    witness.Read(NowNs());
    siginfo_t ended{};
    running = waitid(P_PID, id_t(program), &ended, WEXITED | WNOHANG | WNOWAIT) == 0 && ended.si_pid == 0;
    if (running && NowNs() > deadline) {
      std::fprintf(stderr, "first_frame_witness: %s did not quit\n", options->program[0]);
      kill(program, SIGKILL);
    }
  }
  int status = 0;
  rusage usage{};
  wait4(program, &status, 0, &usage);

  if (!options->capture.empty()) {
    if (!witness.LastSeen() || !bench::WriteLook(*witness.LastSeen(), options->capture)) {
      std::fprintf(stderr, "first_frame_witness: no look of %s to keep\n", options->program[0]);
      return 1;
    }
  }
  const double frameMs = witness.FrameNs() ? double(*witness.FrameNs() - launchNs) / 1e6 : std::nan("");
  std::printf("frame_ms=%.3f peak_kb=%ld reads=%d\n", frameMs, usage.ru_maxrss, witness.Reads());
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : 1;
}
