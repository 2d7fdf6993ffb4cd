#pragma once
// Why a save of Data.ini stored nothing. 設定 tells the user which.
namespace tobrek {

enum class SaveError {
  None,
  FolderNotWritable,  // no new file can be made where Data.ini goes
  FolderNotPrivate,   // the user's settings folder is a link, another's, or writable by others
  FileReadOnly,       // Data.ini itself may not be written
  DiskFull,
  Other,
};

}  // namespace tobrek
