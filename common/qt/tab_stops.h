#pragma once
// The Tab key's stops in a window, as the classic dialog keys have them: a
// group of option buttons is one stop, entered on its chosen button (each
// of its buttons is a stop of its own while none is chosen).
#include <QWidget>
#include <variant>
#include <vector>

class QButtonGroup;

namespace tobrek::qt {

class TabStops {
 public:
  // Stops in the order of the Tab key.
  void Add(QWidget* widget) { stops_.emplace_back(widget); }
  void Add(QButtonGroup* group) { stops_.emplace_back(group); }

  // Gives the focus to the stop after (or before) the one that holds
  // `focus`; false, and nothing moves, when `focus` is in none of them.
  bool Move(const QWidget* focus, bool forward) const;

 private:
  std::vector<QWidget*> Targets() const;
  std::vector<std::variant<QWidget*, QButtonGroup*>> stops_;
};

}  // namespace tobrek::qt
