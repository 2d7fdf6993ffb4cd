#pragma once
// PNG pictures read without asking Qt's image plugins about them. Asked
// for a file, even one named as PNG, Qt's image reader loads every image
// plugin to ask each whether it reads the format; only a reader told not
// to guess goes straight to its own PNG decoder.
#include <QImage>
#include <QString>

class QWidget;

namespace tobrek::qt {

// The picture, or a null image when the file is missing or no PNG.
QImage ReadPng(const QString& fileName);

// The Fusion style draws a group box's frame from a PNG among Qt's
// resources, which it reads through the pixmap cache on the first paint.
// Read here and put where the style looks first, the picture costs its
// decoding only. Does nothing for a box of another style.
void ReadGroupBoxPictureAhead(const QWidget& groupBox);

}  // namespace tobrek::qt
