#include "common/qt/window_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "common/qt/surface_window.h"

namespace tobrek::qt {

namespace {

QAccessibleInterface* DescribeWindow(const QString&, QObject* object) {
  auto* window = qobject_cast<SurfaceWindow*>(object);
  if (window == nullptr || !window->isWindow()) return nullptr;
  // A window's name is its title.
  return new QAccessibleWidget(window, QAccessible::Window);
}

}  // namespace

void DescribeSurfaceWindowsToScreenReaders() {
  static const bool installed = [] {
    QAccessible::installFactory(&DescribeWindow);
    return true;
  }();
  (void)installed;
}

}  // namespace tobrek::qt
