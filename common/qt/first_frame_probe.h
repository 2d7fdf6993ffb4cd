#pragma once
// A measuring hook for bench/first_frame.sh, inert unless the environment
// asks for it. TOBREK_FIRST_FRAME_REPORT names a file to which the first
// frame appends the milliseconds since TOBREK_LAUNCH_NS (wall-clock
// nanoseconds taken just before the program was started);
// TOBREK_QUIT_AFTER_FIRST_FRAME, when set, quits the program that many
// milliseconds (0 if empty) after that frame.
namespace tobrek::qt {

// Call from every paint of a top-level window; only the first call of a
// run does anything. The frame counts once the window's pixels are
// complete: Qt paints the children after their window and then flushes
// the backing store, all before it takes the next event, so the clock is
// read from an event posted here, once the X server has drawn the flush.
void ReportFirstFrame();

}  // namespace tobrek::qt
