// Preloaded into a program by bench/sound_start.sh to time exec to main:
// it wraps the C library's start so that, with every shared library loaded,
// relocated and initialised, the milliseconds since TOBREK_LAUNCH_NS
// (wall clock, taken just before the exec) are appended to the file named
// by TOBREK_MAIN_REPORT, right before main runs.
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

using Main = int (*)(int, char**, char**);
using StartMain = int (*)(Main, int, char**, void (*)(), void (*)(), void (*)(), void*);

Main realMain = nullptr;

int TimedMain(int argc, char** argv, char** environment) {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  const char* report = std::getenv("TOBREK_MAIN_REPORT");
  const char* launch = std::getenv("TOBREK_LAUNCH_NS");
  if (report != nullptr && launch != nullptr) {
    const long long nowNs = static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
    if (std::FILE* file = std::fopen(report, "a")) {
      std::fprintf(file, "%.3f\n", double(nowNs - std::atoll(launch)) / 1e6);
      std::fclose(file);
    }
  }
  return realMain(argc, argv, environment);
}

}  // namespace

extern "C" int __libc_start_main(Main main, int argc, char** argv, void (*init)(), void (*fini)(), void (*loaderFini)(),
                                 void* stackEnd) {
  auto real = reinterpret_cast<StartMain>(dlsym(RTLD_NEXT, "__libc_start_main"));
  realMain = main;
  return real(TimedMain, argc, argv, init, fini, loaderFini, stackEnd);
}
