#pragma once
// PNG pictures read without asking Qt's image plugins about them. Asked
// for a file, even one named as PNG, Qt's image reader loads every image
// plugin to ask each whether it reads the format; only a reader told not
// to guess goes straight to its own PNG decoder.
#include <QImage>
#include <QString>

namespace tobrek::qt {

// The picture, or a null image when the file is missing or no PNG.
QImage ReadPng(const QString& fileName);

}  // namespace tobrek::qt
