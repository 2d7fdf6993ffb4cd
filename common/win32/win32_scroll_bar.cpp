#include "common/win32/win32_scroll_bar.h"

#include <algorithm>

namespace tobrek::win32 {

namespace {

SCROLLINFO ScrollInfo(UINT mask) {
  SCROLLINFO info{};
  info.cbSize = sizeof(info);
  info.fMask = mask;
  return info;
}

}  // namespace

Win32ScrollBar::Win32ScrollBar(SurfaceWindow& window, Box box)
    : Win32Control(window, L"SCROLLBAR", "", SBS_VERT | WS_TABSTOP | WS_GROUP, box) {
  Update();
}

void Win32ScrollBar::SetMinimum(int minimum) {
  minimum_ = minimum;
  maximum_ = std::max(maximum_, minimum);
  Update();
}

void Win32ScrollBar::SetMaximum(int maximum) {
  maximum_ = maximum;
  minimum_ = std::min(minimum_, maximum);
  Update();
}

void Win32ScrollBar::SetValue(int value) {
  value = std::clamp(value, minimum_, maximum_);
  const bool changed = value != value_;
  value_ = value;
  SCROLLINFO info = ScrollInfo(SIF_POS);
  info.nPos = value_;
  SetScrollInfo(Handle(), SB_CTL, &info, TRUE);
  if (changed && change_) change_(value_);
}

void Win32ScrollBar::Update() {
  SCROLLINFO info = ScrollInfo(SIF_RANGE | SIF_PAGE | SIF_DISABLENOSCROLL);
  info.nMin = minimum_;
  info.nMax = maximum_;
  info.nPage = 0;
  SetScrollInfo(Handle(), SB_CTL, &info, TRUE);
  Win32ScrollBar::SetValue(value_);
}

void Win32ScrollBar::Scroll(WORD request) {
  switch (request) {
    case SB_LINEUP:
    case SB_PAGEUP:
      SetValue(value_ - 1);
      break;
    case SB_LINEDOWN:
    case SB_PAGEDOWN:
      SetValue(value_ + 1);
      break;
    case SB_TOP:
      SetValue(minimum_);
      break;
    case SB_BOTTOM:
      SetValue(maximum_);
      break;
    case SB_THUMBPOSITION: {
      // The thumb's place where it was let go; its 32 bits, not the
      // message's 16.
      SCROLLINFO info = ScrollInfo(SIF_TRACKPOS);
      GetScrollInfo(Handle(), SB_CTL, &info);
      SetValue(info.nTrackPos);
      break;
    }
    default:
      // While the thumb is dragged the value stays; at the end of a drag
      // that came back to its start the thumb goes back to the value.
      if (request == SB_ENDSCROLL) SetValue(value_);
      break;
  }
}

}  // namespace tobrek::win32
