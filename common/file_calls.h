#pragma once
// The set of file calls through which saves reach the file system: the
// platform's own in the programs (posix_file_calls.h,
// win32/win32_file_calls.h), one that fails on purpose in tests. Declared
// here so that the core's interfaces name it without a system header.
namespace tobrek {

class FileCalls;

// The system's own calls.
const FileCalls& SystemFileCalls();

}  // namespace tobrek
