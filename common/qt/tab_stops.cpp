#include "common/qt/tab_stops.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <algorithm>

namespace tobrek::qt {

namespace {

// The group holding `widget` among the stops, if any.
const QButtonGroup* GroupOf(const QWidget* widget) {
  const auto* button = qobject_cast<const QAbstractButton*>(widget);
  return button ? button->group() : nullptr;
}

}  // namespace

std::vector<QWidget*> TabStops::Targets() const {
  std::vector<QWidget*> targets;
  for (const auto& stop : stops_) {
    if (QWidget* const* widget = std::get_if<QWidget*>(&stop)) {
      targets.push_back(*widget);
    } else if (QAbstractButton* chosen = std::get<QButtonGroup*>(stop)->checkedButton()) {
      targets.push_back(chosen);
    } else {
      for (QAbstractButton* button : std::get<QButtonGroup*>(stop)->buttons()) targets.push_back(button);
    }
  }
  std::erase_if(targets, [](const QWidget* target) { return !target->isEnabled() || target->isHidden(); });
  return targets;
}

bool TabStops::Move(const QWidget* focus, bool forward) const {
  const std::vector<QWidget*> targets = Targets();
  if (targets.empty()) return false;
  auto at = std::find(targets.begin(), targets.end(), focus);
  // An option of a group whose chosen button is elsewhere stands for the
  // group's stop.
  if (at == targets.end() && GroupOf(focus) != nullptr)
    at = std::find_if(targets.begin(), targets.end(),
                      [&](const QWidget* target) { return GroupOf(target) == GroupOf(focus); });
  if (at == targets.end()) return false;
  const auto count = static_cast<std::ptrdiff_t>(targets.size());
  const std::ptrdiff_t index = ((at - targets.begin()) + (forward ? 1 : count - 1)) % count;
  targets[static_cast<std::size_t>(index)]->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

}  // namespace tobrek::qt
