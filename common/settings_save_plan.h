#pragma once
// How a save goes, decided from what stands where Data.ini is to be
// written. No system calls here: the platform's file code gathers the
// facts and carries the plan out.
#include <filesystem>

#include "common/save_error.h"

namespace tobrek {

// What the file system shows at folder/Data.ini, a link resolved once.
struct SaveSite {
  enum class Kind {
    Missing,   // nothing there
    File,      // a regular file, or a link to one
    Unusable,  // a folder, a device, a dangling or looping link, or a failed look
  };
  Kind kind = Kind::Unusable;
  std::filesystem::path file;   // where the bytes go: folder/Data.ini or the link's target
  bool folderWritable = false;  // new files can be made beside `file`
  bool fileWritable = false;    // `file` itself may be written
  // New files can be made in the folder inspected, whatever stands in it.
  bool folderTakesNewFiles = false;
};

enum class SaveMethod {
  Refuse,     // nothing is written; `refusal` says why
  Replace,    // a synced temporary file beside `file`, renamed over it
  Overwrite,  // `file` rewritten in place: its folder takes no new file
};

struct SavePlan {
  SaveMethod method = SaveMethod::Refuse;
  SaveError refusal = SaveError::None;
};

SavePlan PlanSave(const SaveSite& site);

}  // namespace tobrek
