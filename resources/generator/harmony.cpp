#include "harmony.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <string>

#include "notation.h"

namespace tobrek::media {
namespace {

int PitchClass(int key) { return ((key % 12) + 12) % 12; }

// All close voicings (within an octave) with each chord tone once.
std::vector<std::vector<int>> Candidates(const Chord& chord, int low, int high) {
  std::vector<int> tones;
  for (int interval : chord.intervals) tones.push_back(PitchClass(chord.root + interval));
  // Three voices are enough for a light accompaniment: a seventh chord drops its fifth.
  if (tones.size() == 4) tones.erase(tones.begin() + 2);
  std::vector<int> keys;
  for (int key = low; key <= high; ++key)
    if (std::find(tones.begin(), tones.end(), PitchClass(key)) != tones.end()) keys.push_back(key);

  std::vector<std::vector<int>> result;
  const std::size_t n = tones.size();
  std::vector<int> pick;
  auto extend = [&](auto& self, std::size_t from) -> void {
    if (pick.size() == n) {
      if (pick.back() - pick.front() <= 12) result.push_back(pick);
      return;
    }
    for (std::size_t i = from; i < keys.size(); ++i) {
      const bool repeated =
          std::any_of(pick.begin(), pick.end(), [&](int key) { return PitchClass(key) == PitchClass(keys[i]); });
      if (repeated) continue;
      pick.push_back(keys[i]);
      self(self, i + 1);
      pick.pop_back();
    }
  };
  extend(extend, 0);
  return result;
}

}  // namespace

Chord ParseChord(std::string_view symbol) {
  std::size_t rootLength = (symbol.size() > 1 && (symbol[1] == '#' || symbol[1] == 'b')) ? 2 : 1;
  Chord chord;
  chord.root = PitchClass(KeyNumber(std::string(symbol.substr(0, rootLength)) + "4"));
  const std::string_view quality = symbol.substr(rootLength);
  if (quality.empty())
    chord.intervals = {0, 4, 7};
  else if (quality == "m")
    chord.intervals = {0, 3, 7};
  else if (quality == "7")
    chord.intervals = {0, 4, 7, 10};
  else if (quality == "maj7")
    chord.intervals = {0, 4, 7, 11};
  else if (quality == "m7")
    chord.intervals = {0, 3, 7, 10};
  else
    throw std::invalid_argument("unknown chord: " + std::string(symbol));
  return chord;
}

std::vector<ChordSpan> ParseProgression(std::string_view text, int startTick, int barTicks) {
  std::vector<ChordSpan> spans;
  int barStart = startTick;
  std::vector<std::string> bar;
  auto closeBar = [&] {
    if (bar.empty()) return;
    const int each = barTicks / static_cast<int>(bar.size());
    for (std::size_t i = 0; i < bar.size(); ++i)
      spans.push_back({barStart + static_cast<int>(i) * each, each, ParseChord(bar[i])});
    bar.clear();
    barStart += barTicks;
  };
  std::string word;
  for (char c : std::string(text) + " ") {
    if (c == ' ' || c == '\n' || c == '|') {
      if (!word.empty()) bar.push_back(word);
      word.clear();
      if (c == '|') closeBar();
    } else {
      word += c;
    }
  }
  closeBar();
  return spans;
}

std::vector<std::vector<int>> LeadVoices(const std::vector<ChordSpan>& spans, int low, int high, int centre) {
  std::vector<std::vector<int>> voicings;
  for (const ChordSpan& span : spans) {
    const auto candidates = Candidates(span.chord, low, high);
    if (candidates.empty()) throw std::invalid_argument("no voicing in range");
    int bestCost = std::numeric_limits<int>::max();
    const std::vector<int>* best = nullptr;
    for (const auto& candidate : candidates) {
      int cost = 0;
      if (voicings.empty()) {
        for (int key : candidate) cost += std::abs(key - centre);
      } else {
        const auto& previous = voicings.back();
        for (std::size_t v = 0; v < candidate.size(); ++v)
          cost += std::abs(candidate[v] - previous[std::min(v, previous.size() - 1)]);
      }
      if (cost < bestCost) {
        bestCost = cost;
        best = &candidate;
      }
    }
    // Candidates are never empty here, so some candidate was the best.
    if (best != nullptr) voicings.push_back(*best);
  }
  return voicings;
}

int BassKey(const Chord& chord, int low) { return low + PitchClass(chord.root - low); }

}  // namespace tobrek::media
