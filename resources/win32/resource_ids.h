// Numbers of the programs' own resources, shared by the resource scripts
// and the code that loads them; the resource compiler reads only #define.
#pragma once

// Each program's icon: the first icon of an .exe is the one the desktop shows.
#define TOBREK_PROGRAM_ICON 1
// The game's explosion, a RIFF/WAVE image, of the type name "CUSTOM".
#define TOBREK_EXPLOSION_SOUND 101
// The application manifest the system reads when it starts the program
// (resource 1 of type 24, RT_MANIFEST).
#define TOBREK_MANIFEST 1
#define TOBREK_MANIFEST_TYPE 24
