#pragma once
// What a recording fake was asked, one entry a call in the order made;
// given a log shared with other fakes at construction, each entry goes
// there too, so that a test can see the order of all of them.
#include <string>
#include <vector>

namespace tobrek::testing {

class CallLog {
 public:
  CallLog() = default;
  explicit CallLog(std::vector<std::string>& sharedLog) : sharedLog_(&sharedLog) {}

  // This fake's own calls, whatever the shared log holds.
  const std::vector<std::string>& Calls() const { return calls_; }
  void ClearCalls() { calls_.clear(); }

 protected:
  void Record(const std::string& entry) {
    calls_.push_back(entry);
    if (sharedLog_ != nullptr) sharedLog_->push_back(entry);
  }

 private:
  std::vector<std::string>* sharedLog_ = nullptr;
  std::vector<std::string> calls_;
};

}  // namespace tobrek::testing
