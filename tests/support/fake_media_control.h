#pragma once
// A media-control layer that plays nothing: it records every command string
// in the order sent and answers from a script (exact command first, then
// the longest matching prefix, else the default reply, "" unless set).
// Given a shared log at construction it also appends each command there, so
// a test can see its order against other fakes' records.
#include <map>
#include <string>
#include <vector>

#include "game/sound/media_control.h"

namespace tobrek::testing {

class FakeMediaControl : public game::MediaControl {
 public:
  FakeMediaControl() = default;
  explicit FakeMediaControl(std::vector<std::string>& sharedLog) : sharedLog_(&sharedLog) {}

  std::string Send(const std::string& command) override {
    commands_.push_back(command);
    if (sharedLog_ != nullptr) sharedLog_->push_back(command);
    return ReplyFor(command);
  }

  // Answers `command` exactly; a later call for the same command replaces it.
  void ReplyTo(const std::string& command, const std::string& reply) { exact_[command] = reply; }
  // Answers every command that starts with `prefix`, the longest prefix winning.
  void ReplyToPrefix(const std::string& prefix, const std::string& reply) { prefixes_[prefix] = reply; }
  void SetDefaultReply(const std::string& reply) { defaultReply_ = reply; }
  void ClearReplies() {
    exact_.clear();
    prefixes_.clear();
    defaultReply_.clear();
  }

  // Every command sent, in order (this fake's own, whatever the shared log holds).
  const std::vector<std::string>& Commands() const { return commands_; }
  void ClearCommands() { commands_.clear(); }

  std::string ReplyFor(const std::string& command) const {
    if (auto it = exact_.find(command); it != exact_.end()) return it->second;
    const std::string* best = nullptr;
    std::size_t bestLength = 0;
    for (const auto& [prefix, reply] : prefixes_) {
      if (command.compare(0, prefix.size(), prefix) == 0 && (best == nullptr || prefix.size() >= bestLength)) {
        best = &reply;
        bestLength = prefix.size();
      }
    }
    return best != nullptr ? *best : defaultReply_;
  }

 private:
  std::vector<std::string>* sharedLog_ = nullptr;
  std::vector<std::string> commands_;
  std::map<std::string, std::string> exact_;
  std::map<std::string, std::string> prefixes_;
  std::string defaultReply_;
};

}  // namespace tobrek::testing
