#include "common/qt/simulated_bold.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHash>
#include <QPainter>

namespace tobrek::qt {

namespace {

// Whether the face a font resolves to has a bold of its own.
bool HasRealBold(const QFont& font) {
  static QHash<QString, bool> known;
  const QString family = QFontInfo(font).family();
  const auto found = known.constFind(family);
  if (found != known.cend()) return *found;
  bool bold = false;
  for (const QString& style : QFontDatabase::styles(family))
    bold = bold || QFontDatabase::weight(family, style) >= QFont::DemiBold;
  known.insert(family, bold);
  return bold;
}

}  // namespace

GdiText::GdiText(const QFont& requested) : font_(requested) {
  if (!requested.bold() || HasRealBold(requested)) return;
  overstrike_ = true;
  font_.setBold(false);
  font_.setLetterSpacing(QFont::AbsoluteSpacing, 1);
}

int GdiText::Advance(const QString& text) const { return QFontMetrics(font_).horizontalAdvance(text); }

QRect GdiText::Draw(QPainter& painter, QPoint at, const QString& text) const {
  painter.setFont(font_);
  const QFontMetrics metrics(font_);
  const QRect line(at, QSize(metrics.horizontalAdvance(text), metrics.height()));
  constexpr int kFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip;
  painter.drawText(line, kFlags, text);
  if (overstrike_) painter.drawText(line.translated(1, 0), kFlags, text);
  // The ink can reach past the line's box (a glyph's overhang).
  const QRect ink = metrics.boundingRect(text).translated(at.x(), at.y() + metrics.ascent());
  return line.united(ink).adjusted(-1, -1, overstrike_ ? 2 : 1, 1);
}

}  // namespace tobrek::qt
