#pragma once
// The programs' message loop: each message goes through the dialog keys
// of its top-level window first (Tab, the arrows among option buttons,
// Space on a button), then to its window.
#include "common/win32/windows_api.h"

namespace tobrek::win32 {

void DispatchWithDialogKeys(MSG& message);

// Runs until the program's window is gone; returns the exit code.
int RunMessageLoop();

// Handles the messages already queued, and returns; a request to quit
// stays queued for the loop.
void DispatchPendingMessages();

}  // namespace tobrek::win32
