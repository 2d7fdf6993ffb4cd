#pragma once
// The media-control command layer: takes command strings such as
// "open <file>", "seek <file> to start", "play <file>", "stop <file>",
// "close <file>", "status <file> mode", "sysinfo all quantity" and
// "sysinfo all name  <k>", and answers with a reply text. Commands that
// fail simply do nothing and answer an empty reply.
#include <string>

namespace game {

class MediaControl {
 public:
  virtual ~MediaControl() = default;
  virtual std::string Send(const std::string& command) = 0;
};

}  // namespace game
