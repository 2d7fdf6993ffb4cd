#include "common/drawing_recipe.h"

#include <functional>

namespace tobrek {

namespace {

bool Inside(Box inner, Box outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

// Forgotten steps are dropped from the list once they outnumber the
// living by this much.
constexpr std::size_t kSlack = 256;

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
  if (!resize) byTouched_[touched].push_back(entries_.size() - 1);
  if (entries_.size() > live_ + kSlack) Compact();
}

void DrawingRecipe::Forget(std::size_t index) {
  Entry& entry = entries_[index];
  if (!entry.live) return;
  entry.live = false;
  --live_;
}

void DrawingRecipe::ForgetCovered(Box covered, bool lookAtEveryStep) {
  if (const auto same = byTouched_.find(covered); same != byTouched_.end()) {
    for (const std::size_t index : same->second) Forget(index);
    byTouched_.erase(same);
  }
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
  byTouched_.clear();
  for (std::size_t index = 0; index < entries_.size(); ++index)
    if (!std::holds_alternative<ResizeStep>(entries_[index].step)) byTouched_[entries_[index].touched].push_back(index);
}

std::vector<DrawingStep> DrawingRecipe::TakeSteps() {
  std::vector<DrawingStep> steps;
  steps.reserve(live_);
  for (Entry& entry : entries_)
    if (entry.live) steps.push_back(std::move(entry.step));
  entries_.clear();
  byTouched_.clear();
  live_ = 0;
  return steps;
}

}  // namespace tobrek
