#pragma once
// A measuring hook for bench/first_frame.sh, inert unless the environment
// asks for it. TOBREK_FIRST_FRAME_REPORT names a file to which the first
// frame appends the milliseconds since TOBREK_LAUNCH_NS (wall-clock
// nanoseconds taken just before the program was started);
// TOBREK_QUIT_AFTER_FIRST_FRAME, when set, quits the program that many
// milliseconds (0 if empty) after that frame.
namespace tobrek::qt {

// Call at the end of every paint of a top-level window; only the first
// call of a run does anything.
void ReportFirstFrame();

}  // namespace tobrek::qt
