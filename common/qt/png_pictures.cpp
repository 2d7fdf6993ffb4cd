#include "common/qt/png_pictures.h"

#include <QImageReader>

namespace tobrek::qt {

QImage ReadPng(const QString& fileName) {
  QImageReader reader(fileName, "png");
  reader.setAutoDetectImageFormat(false);
  return reader.read();
}

}  // namespace tobrek::qt
