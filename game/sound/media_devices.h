#pragma once
// The media devices the game's sound plays through: the system lists the
// kinds of device it has, and each sound file is opened as a device of its
// own, named in every later call by the very string it was opened with
// (its full path). The calls return at once and report nothing: a device
// that did not open, an empty name among them, simply ignores what it is
// told and never answers that it has stopped.
//
// Each platform implements this: on Windows it becomes the system's media
// command strings, elsewhere the calls are played directly.
#include <string>

namespace game {

// The kind of device a file is opened with: the one the system picks for
// the file's kind, or one of the two MPEG video players, which play more
// kinds of file.
enum class DeviceType { ByFile, MpegVideo, MpegVideo2 };

class MediaDevices {
 public:
  virtual ~MediaDevices() = default;

  // How many kinds of device the system lists (0 when it lists none), and
  // the name of the k-th, counted from 1, as the system spells it; "" for
  // a k it does not list.
  virtual int DeviceCount() = 0;
  virtual std::string DeviceName(int k) = 0;

  // Opens the sound file at `device` as a device of that type.
  virtual void Open(const std::string& device, DeviceType type) = 0;
  // Puts the device back at its beginning; a device that plays stops.
  virtual void SeekToStart(const std::string& device) = 0;
  // Plays on from where the device stands: from the beginning after a
  // seek, from where it stopped after a stop, nothing at its end.
  virtual void Play(const std::string& device) = 0;
  // Stops the device where it stands.
  virtual void Stop(const std::string& device) = 0;
  // Whether the device is open and not playing: true before its first
  // play, after a stop and once it has played to its end; false while it
  // plays or waits to begin, and for a device that is not open.
  virtual bool HasStopped(const std::string& device) = 0;
  virtual void Close(const std::string& device) = 0;
};

}  // namespace game
