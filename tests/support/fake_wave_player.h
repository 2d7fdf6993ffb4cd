#pragma once
// An in-memory wave player that plays nothing: it records each request as
// "PlaySound <size> bytes" or, for a request with no sound, "PlaySound none".
// It also keeps which image it was last asked to play, so a test can see
// that the sound came from the very bytes the caller keeps.
#include <cstdint>
#include <string>
#include <vector>

#include "game/sound/wave_player.h"
#include "support/call_log.h"

namespace tobrek::testing {

class FakeWavePlayer : public game::WavePlayer, public CallLog {
 public:
  using CallLog::CallLog;

  static std::string PlayEntry(std::size_t size) { return "PlaySound " + std::to_string(size) + " bytes"; }
  static std::string StopEntry() { return "PlaySound none"; }

  void Play(const std::vector<std::uint8_t>& image) override {
    lastImage_ = &image;
    playedImages_.push_back(image);
    Record(PlayEntry(image.size()));
  }
  void Stop() override { Record(StopEntry()); }

  // The images played, copied at the time of the request.
  const std::vector<std::vector<std::uint8_t>>& PlayedImages() const { return playedImages_; }
  // The object last passed to Play, or nullptr.
  const std::vector<std::uint8_t>* LastImage() const { return lastImage_; }
  void Clear() {
    ClearCalls();
    playedImages_.clear();
    lastImage_ = nullptr;
  }

 private:
  std::vector<std::vector<std::uint8_t>> playedImages_;
  const std::vector<std::uint8_t>* lastImage_ = nullptr;
};

}  // namespace tobrek::testing
