#include "common/drawing_recipe.h"

#include <functional>

namespace tobrek {

namespace {

bool Inside(Box inner, Box outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

// Forgotten steps are dropped from the list once they outnumber the
// living, and there are more than a few.
constexpr std::size_t kFewSteps = 64;

}  // namespace

std::size_t DrawingRecipe::BoxHash::operator()(const Box& box) const {
  std::size_t hash = 0;
  for (const int edge : {box.left, box.top, box.right, box.bottom}) hash = hash * 1000003u ^ std::hash<int>()(edge);
  return hash;
}

void DrawingRecipe::Add(DrawingStep step, Box touched, Box covered) {
  const bool resize = std::holds_alternative<ResizeStep>(step);
  if (!resize && touched.Empty()) return;
  if (!covered.Empty()) ForgetCovered(covered, !std::holds_alternative<BlockStep>(step));
  // The same text drawn again in the same place: the first adds nothing.
  if (const auto* text = std::get_if<TextStep>(&step)) ForgetEarlier(*text);
  entries_.push_back({std::move(step), touched});
  ++live_;
  Index(entries_.size() - 1);
  const std::size_t forgotten = entries_.size() - live_;
  if (forgotten > kFewSteps && forgotten > live_) Compact();
}

void DrawingRecipe::Index(std::size_t index) {
  Entry& entry = entries_[index];
  if (std::holds_alternative<ResizeStep>(entry.step)) return;
  const auto [last, added] = lastTouching_.try_emplace(entry.touched, index);
  if (!added) {
    entry.sameTouched = last->second;
    last->second = index;
  }
}

void DrawingRecipe::ForgetTouching(Box box) {
  const auto same = lastTouching_.find(box);
  if (same == lastTouching_.end()) return;
  for (std::size_t index = same->second; index != kNone; index = entries_[index].sameTouched) Forget(index);
  // The box itself stays known: the next step on it (the next tile on the
  // same cell) finds its place without a new one.
  same->second = kNone;
}

void DrawingRecipe::Forget(std::size_t index) {
  Entry& entry = entries_[index];
  if (!entry.live) return;
  entry.live = false;
  --live_;
}

void DrawingRecipe::ForgetCovered(Box covered, bool lookAtEveryStep) {
  ForgetTouching(covered);
  if (!lookAtEveryStep) return;
  for (std::size_t index = 0; index < entries_.size(); ++index) {
    const Entry& entry = entries_[index];
    if (entry.live && !std::holds_alternative<ResizeStep>(entry.step) && Inside(entry.touched, covered)) Forget(index);
  }
}

void DrawingRecipe::ForgetEarlier(const TextStep& text) {
  for (std::size_t index = 0; index < entries_.size(); ++index) {
    const auto* earlier = std::get_if<TextStep>(&entries_[index].step);
    if (earlier != nullptr && *earlier == text) Forget(index);
  }
}

void DrawingRecipe::Compact() {
  std::vector<Entry> kept;
  kept.reserve(live_);
  for (Entry& entry : entries_)
    if (entry.live) kept.push_back(std::move(entry));
  entries_ = std::move(kept);
  for (auto& [box, last] : lastTouching_) last = kNone;
  for (std::size_t index = 0; index < entries_.size(); ++index) {
    entries_[index].sameTouched = kNone;
    Index(index);
  }
  // Boxes that no living step touches are forgotten too.
  std::erase_if(lastTouching_, [](const auto& known) { return known.second == kNone; });
}

std::vector<DrawingStep> DrawingRecipe::TakeSteps() {
  std::vector<DrawingStep> steps;
  steps.reserve(live_);
  for (Entry& entry : entries_)
    if (entry.live) steps.push_back(std::move(entry.step));
  entries_.clear();
  lastTouching_.clear();
  live_ = 0;
  return steps;
}

}  // namespace tobrek
