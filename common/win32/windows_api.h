#pragma once
// The Windows API as the programs include it: windows.h without its
// DrawText macro, which would rename the drawing surfaces' DrawText to
// DrawTextW wherever windows.h came first.
#include <windows.h>
#undef DrawText
