#include "common/qt/legible_palette.h"

#include <QApplication>

#include "common/qt/qimage_surface.h"
#include "common/system_colours.h"

namespace tobrek::qt {

QPalette ClassicLightPalette() {
  const SystemColours classic = ClassicLightColours();
  const QColor face = ToQColor(classic.face), text = ToQColor(classic.text), white(255, 255, 255);
  QPalette palette(text, face, ToQColor(classic.highlight), ToQColor(classic.shadow), ToQColor(classic.shadow), text,
                   white, white, face);
  palette.setColor(QPalette::Midlight, ToQColor(classic.light));
  palette.setColor(QPalette::Shadow, ToQColor(classic.darkShadow));
  palette.setColor(QPalette::Highlight, QColor(0, 120, 215));
  palette.setColor(QPalette::HighlightedText, white);
  palette.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
  palette.setColor(QPalette::ToolTipText, text);
  const QColor grey(120, 120, 120);
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    palette.setColor(QPalette::Disabled, role, grey);
  return palette;
}

void UseLegiblePalette() {
  const QColor face = QApplication::palette().color(QPalette::Button);
  if (IsDark(FromQRgb(face.rgb()))) QApplication::setPalette(ClassicLightPalette());
}

}  // namespace tobrek::qt
