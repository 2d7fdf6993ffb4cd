#include "common/qt/first_frame_probe.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace tobrek::qt {

namespace {

// The flushed pixels are on their way to the X server; it has drawn them
// once it answers a request sent after them.
void WaitForTheWindowSystem() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr || x11->connection() == nullptr) return;
  std::free(xcb_get_input_focus_reply(x11->connection(), xcb_get_input_focus(x11->connection()), nullptr));
}

void WriteReport(const char* report) {
  WaitForTheWindowSystem();
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  const char* launch = std::getenv("TOBREK_LAUNCH_NS");
  const long long launchNs = launch != nullptr ? std::atoll(launch) : 0;
  const long long nowNs = static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
  if (std::FILE* file = std::fopen(report, "a")) {
    std::fprintf(file, "%.3f\n", double(nowNs - launchNs) / 1e6);
    std::fclose(file);
  }
  if (const char* quit = std::getenv("TOBREK_QUIT_AFTER_FIRST_FRAME"))
    QTimer::singleShot(std::atoi(quit), qApp, &QCoreApplication::quit);
}

}  // namespace

void ReportFirstFrame() {
  static bool reported = false;
  if (reported) return;
  reported = true;
  const char* report = std::getenv("TOBREK_FIRST_FRAME_REPORT");
  if (report == nullptr || *report == '\0') return;
  QMetaObject::invokeMethod(
      qApp, [report] { WriteReport(report); }, Qt::QueuedConnection);
}

}  // namespace tobrek::qt
