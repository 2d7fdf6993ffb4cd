#include "common/qt/png_pictures.h"

#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyle>
#include <QWidget>
#include <cstddef>

namespace tobrek::qt {

namespace {

// The frame picture of Fusion's group boxes.
constexpr char16_t kGroupBoxPicture[] = u":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png";

// A number as QPixmap's cache keys spell it: byte after byte in memory
// order, the low digit of each first.
template <typename Number>
QString KeyDigits(Number number) {
  static constexpr char16_t kDigits[] = u"0123456789abcdef";
  QString digits;
  const auto* bytes = reinterpret_cast<const unsigned char*>(&number);
  for (std::size_t i = 0; i < sizeof(Number); ++i) {
    digits += QChar(kDigits[bytes[i] & 0xF]);
    digits += QChar(kDigits[bytes[i] >> 4]);
  }
  return digits;
}

// The key under which QPixmap(fileName) looks for the file's picture
// before it reads the file: its path, time, size and the kind of pixmap.
QString PixmapCacheKey(const QString& fileName) {
  const QFileInfo file(fileName);
  constexpr unsigned kPixmapType = 0;
  return QStringLiteral("qt_pixmap") + file.absoluteFilePath() +
         KeyDigits(unsigned(file.lastModified().toSecsSinceEpoch())) + KeyDigits(quint64(file.size())) +
         KeyDigits(kPixmapType);
}

}  // namespace

QImage ReadPng(const QString& fileName) {
  QImageReader reader(fileName, "png");
  reader.setAutoDetectImageFormat(false);
  return reader.read();
}

void ReadGroupBoxPictureAhead(const QWidget& groupBox) {
  if (groupBox.style()->name() != QStringLiteral("fusion")) return;
  const QString fileName = QString::fromUtf16(kGroupBoxPicture);
  const QString key = PixmapCacheKey(fileName);
  QPixmap cached;
  if (QPixmapCache::find(key, &cached)) return;
  const QImage picture = ReadPng(fileName);
  if (!picture.isNull()) QPixmapCache::insert(key, QPixmap::fromImage(picture));
}

}  // namespace tobrek::qt
