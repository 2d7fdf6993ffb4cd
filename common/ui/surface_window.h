#pragma once
// A top-level window with a fixed dialog border (title and close box only)
// whose client area is backed by a persistent drawing surface: everything
// is drawn into the surface, and a refresh or an uncover shows it.
#include <QWidget>

#include "common/ui/drawing_surface.h"

namespace tobrek::ui {

class SurfaceWindow : public QWidget {
  Q_OBJECT

 public:
  SurfaceWindow(int clientWidth, int clientHeight, QColor background, QWidget* parent = nullptr);

  DrawingSurface& Surface() { return surface_; }
  const DrawingSurface& Surface() const { return surface_; }

  // Fixes the client area at this size; the surface follows.
  void SetClientSize(int width, int height);
  // Places the window in the middle of the primary screen.
  void CenterOnPrimaryScreen();
  // Shows the surface on screen before returning.
  void Refresh();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  DrawingSurface surface_;
};

}  // namespace tobrek::ui
