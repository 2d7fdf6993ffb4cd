#pragma once
// A random source that answers a given list of draws in order; once the list
// is used up it repeats the fallback when one was given, else the last draw,
// else 0 (or, after ContinueSeeded, draws of a seeded generator, so that code
// drawing until it finds something new cannot spin on one repeated value).
// It counts the draws taken, so a test can see that none was made.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include "game/random_source.h"

namespace tobrek::testing {

class ScriptedRandom : public game::RandomSource {
 public:
  explicit ScriptedRandom(std::vector<double> draws = {}, std::optional<double> fallback = std::nullopt)
      : pending_(draws.begin(), draws.end()), fallback_(fallback) {}

  double Next() override {
    ++taken_;
    if (!pending_.empty()) {
      last_ = pending_.front();
      pending_.pop_front();
      return *last_;
    }
    if (seeded_) return seeded_->Next();
    if (fallback_) return *fallback_;
    return last_.value_or(0.0);
  }

  // Adds a draw after those still to come.
  void Push(double draw) { pending_.push_back(draw); }
  // Once the script is used up, draws come from a generator with this seed.
  void ContinueSeeded(std::uint32_t seed) { seeded_.emplace(seed); }
  std::size_t DrawsTaken() const { return taken_; }

 private:
  std::deque<double> pending_;
  std::optional<double> fallback_;
  std::optional<double> last_;
  std::optional<game::SeededRandom> seeded_;
  std::size_t taken_ = 0;
};

}  // namespace tobrek::testing
