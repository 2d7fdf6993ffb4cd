#pragma once
// The classic look for a window's controls: Qt's "Windows" style, which
// ships with Qt Widgets: etched group frames with the caption set into the
// line, arrow buttons on the scroll bars, classic option and check marks.
class QWidget;

namespace tobrek::qt {

// Gives `window` and every control in it the classic style; controls made
// later take it from the window.
void UseClassicStyle(QWidget& window);

}  // namespace tobrek::qt
