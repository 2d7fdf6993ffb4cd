#include "common/qt/caption_layout.h"

#include <QFont>
#include <QPainter>
#include <QTextOption>
#include <cmath>

namespace tobrek::qt {

void CaptionLayout::LayOut(const QString& text, const QFont& font, QPaintDevice* device) {
  layout_.clearLayout();
  layout_.setText(text);
  layout_.setFont(QFont(font, device));
  QTextOption option;
  option.setWrapMode(QTextOption::ManualWrap);
  option.setTextDirection(Qt::LeftToRight);
  layout_.setTextOption(option);
  layout_.setCacheEnabled(true);
  layout_.beginLayout();
  QTextLine line = layout_.createLine();
  line.setLineWidth(0x01000000);
  line.setPosition(QPointF(0, 0));
  layout_.endLayout();
  // Unrounded, as drawText centres it.
  height_ = line.ascent() + line.descent();
  size_ = QSize(int(std::ceil(line.naturalTextWidth())), int(std::ceil(height_)));
}

void CaptionLayout::Draw(QPainter& painter, const QRect& box) const {
  if (layout_.lineCount() == 0 || layout_.text().isEmpty()) return;
  layout_.lineAt(0).draw(&painter, QPointF(box.x(), box.y() + (box.height() - height_) / 2));
}

}  // namespace tobrek::qt
