#pragma once
// The hidden names a new file bears beside the one it replaces, and the
// removal of those that a killed writer left behind.
#include <sys/types.h>

#include <optional>
#include <string>

#include "common/posix_files.h"

namespace tobrek {

// ".<name>.tmp-<process>-<count>-<attempt>": hidden, so that neither a
// lookup nor a desktop takes it for the file, and unique to its writer.
std::string TemporaryName(const std::string& name, unsigned attempt);

// The writing process named in `entry` when it is such a name for `name`.
std::optional<pid_t> WriterOfTemporary(const std::string& entry, const std::string& name);

// Removes from `folder` the temporary files of `name` that no writer will
// finish: regular files of this user whose writer is no longer running and
// that no one holds locked (a writer keeps its new file locked until it is
// in place, so a writer in another process namespace is seen too).
// Anything else under such a name is left alone.
void RemoveStaleTemporaries(const FileHandle& folder, const std::string& name);

}  // namespace tobrek
