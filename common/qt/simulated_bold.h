#pragma once
// Bold text the way GDI draws it from a face that has no bold of its own
// (the gothic face has none): the plain glyphs twice, the second time one
// pixel to the right, every character advancing one pixel more. Qt would
// embolden the outlines instead and keep the plain advance, so that a bold
// caption ended pixels earlier than on Windows. A face with a real bold
// keeps it.
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>

class QPainter;

namespace tobrek::qt {

class GdiText {
 public:
  explicit GdiText(const QFont& requested);

  // The width the text advances by.
  int Advance(const QString& text) const;
  // Draws `text` with the top-left corner of its line at `at` in the
  // painter's pen; returns the box its ink may cover.
  QRect Draw(QPainter& painter, QPoint at, const QString& text) const;

  const QFont& Font() const { return font_; }
  bool Overstruck() const { return overstrike_; }

 private:
  QFont font_;
  bool overstrike_ = false;
};

}  // namespace tobrek::qt
