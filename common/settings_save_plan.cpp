#include "common/settings_save_plan.h"

namespace tobrek {

SavePlan PlanSave(const SaveSite& site) {
  switch (site.kind) {
    case SaveSite::Kind::Missing:
      if (!site.folderWritable) return {SaveMethod::Refuse, SaveError::FolderNotWritable};
      return {SaveMethod::Replace};
    case SaveSite::Kind::File:
      if (!site.fileWritable) return {SaveMethod::Refuse, SaveError::FileReadOnly};
      // Without room for a temporary file, writing in place is the only
      // way the user's choices get stored at all.
      return {site.folderWritable ? SaveMethod::Replace : SaveMethod::Overwrite};
    case SaveSite::Kind::Unusable:
      break;
  }
  return {SaveMethod::Refuse, SaveError::Other};
}

}  // namespace tobrek
