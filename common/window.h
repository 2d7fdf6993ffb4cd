#pragma once
// The top-level window of a program, as each platform provides it: a fixed
// dialog border (caption and close box only), a client area backed by a
// persistent drawing surface, and the few services the programs' cores
// ask of the window system.
#include <memory>
#include <string>

#include "common/drawing_surface.h"
#include "common/system_colours.h"

namespace tobrek {

struct ScreenMetrics {
  int width = 0;  // the whole primary screen, in pixels
  int height = 0;
  double logicalDpi = 96;
};

class Window {
 public:
  virtual ~Window() = default;

  // The client area's persistent surface: everything is drawn here, and a
  // refresh or an uncover shows it.
  virtual DrawingSurface& Surface() = 0;
  // A hidden picture of this platform's surfaces, filled with `background`.
  virtual std::unique_ptr<DrawingSurface> NewPicture(int width, int height, Rgb background) = 0;
  // The colours to paint tiles and captions in (legible on any desktop).
  virtual SystemColours Colours() const = 0;

  virtual void SetTitle(const std::string& title) = 0;
  // Sizes the window so that its client area is this big; its top-left
  // corner stays where it is.
  virtual void SetClientSize(int width, int height) = 0;
  // A disabled window takes no mouse or keyboard input.
  virtual void SetEnabled(bool enabled) = 0;
  // Shows what was drawn on the surface before returning.
  virtual void Refresh() = 0;
  // Runs the handlers of the events already queued (timer ticks, mouse
  // events) before returning.
  virtual void ProcessPendingEvents() = 0;
  virtual void Pause(int milliseconds) = 0;

  virtual ScreenMetrics Screen() const = 0;
  // The frame's width and height (the outer size less the client size),
  // as far as the window system has told it so far.
  virtual int FrameWidth() const = 0;
  virtual int FrameHeight() const = 0;

  // Tells the user something and returns once they have seen it.
  virtual void ShowMessage(const std::string& text) = 0;
  // Closes the window, which ends the program.
  virtual void Close() = 0;
};

}  // namespace tobrek
