// tobrek_ico_packer ICON_FILE PICTURE.png...
//
// Packs square pictures (1 to 256 pixels, as the icon painter draws them)
// into one Windows icon file, one image per picture in the order given.
// Pictures below 256 pixels become 32-bit bitmaps with a transparency mask,
// which every Windows reads; the 256-pixel one stays a PNG, as Windows
// expects of its largest icons.
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QSaveFile>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

constexpr int kLargestIconSize = 256;

void AppendLittleEndian(QByteArray& bytes, std::uint32_t value, int byteCount) {
  for (int k = 0; k < byteCount; ++k) bytes.append(static_cast<char>((value >> (8 * k)) & 0xFF));
}

// A bitmap image of an icon: its header (the height counts the colour rows
// and the mask rows), the colour rows bottom up in blue, green, red, alpha
// order, then the mask rows, a set bit where the picture is transparent.
QByteArray BitmapImage(const QImage& picture) {
  const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
  const int size = image.width();
  const int maskRowBytes = ((size + 31) / 32) * 4;
  QByteArray bytes;
  AppendLittleEndian(bytes, 40, 4);  // header size
  AppendLittleEndian(bytes, size, 4);
  AppendLittleEndian(bytes, 2 * size, 4);
  AppendLittleEndian(bytes, 1, 2);   // planes
  AppendLittleEndian(bytes, 32, 2);  // bits per pixel
  AppendLittleEndian(bytes, 0, 4);   // uncompressed
  AppendLittleEndian(bytes, size * size * 4 + size * maskRowBytes, 4);
  for (int k = 0; k < 4; ++k) AppendLittleEndian(bytes, 0, 4);  // resolution and palette: unused
  for (int y = size - 1; y >= 0; --y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < size; ++x) AppendLittleEndian(bytes, row[x], 4);
  }
  for (int y = size - 1; y >= 0; --y) {
    QByteArray mask(maskRowBytes, '\0');
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < size; ++x)
      if (qAlpha(row[x]) == 0) mask[x / 8] = static_cast<char>(mask[x / 8] | (0x80 >> (x % 8)));
    bytes.append(mask);
  }
  return bytes;
}

struct IconImage {
  int size = 0;
  QByteArray bytes;
};

bool ReadPicture(const QString& path, IconImage& icon) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray png = file.readAll();
  const QImage picture = QImage::fromData(png, "PNG");
  if (picture.isNull() || picture.width() != picture.height() || picture.width() < 1 ||
      picture.width() > kLargestIconSize)
    return false;
  icon.size = picture.width();
  icon.bytes = icon.size == kLargestIconSize ? png : BitmapImage(picture);
  return true;
}

// The icon file: its header, one directory entry per image (a size of 256
// is written as 0), then the images themselves.
QByteArray IconFile(const std::vector<IconImage>& icons) {
  QByteArray bytes;
  AppendLittleEndian(bytes, 0, 2);
  AppendLittleEndian(bytes, 1, 2);  // an icon, not a cursor
  AppendLittleEndian(bytes, static_cast<std::uint32_t>(icons.size()), 2);
  std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(icons.size());
  for (const IconImage& icon : icons) {
    AppendLittleEndian(bytes, icon.size % kLargestIconSize, 1);
    AppendLittleEndian(bytes, icon.size % kLargestIconSize, 1);
    AppendLittleEndian(bytes, 0, 2);   // no palette, reserved
    AppendLittleEndian(bytes, 1, 2);   // planes
    AppendLittleEndian(bytes, 32, 2);  // bits per pixel
    AppendLittleEndian(bytes, static_cast<std::uint32_t>(icon.bytes.size()), 4);
    AppendLittleEndian(bytes, offset, 4);
    offset += static_cast<std::uint32_t>(icon.bytes.size());
  }
  for (const IconImage& icon : icons) bytes.append(icon.bytes);
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: tobrek_ico_packer ICON_FILE PICTURE.png...\n");
    return 2;
  }
  std::vector<IconImage> icons(static_cast<std::size_t>(argc - 2));
  for (int k = 2; k < argc; ++k) {
    if (!ReadPicture(QString::fromLocal8Bit(argv[k]), icons[static_cast<std::size_t>(k - 2)])) {
      std::fprintf(stderr, "tobrek_ico_packer: %s is no square PNG picture of 1 to 256 pixels\n", argv[k]);
      return 1;
    }
  }
  // Written beside the target and put in its place whole.
  QSaveFile out(QString::fromLocal8Bit(argv[1]));
  if (!out.open(QIODevice::WriteOnly) || out.write(IconFile(icons)) < 0 || !out.commit()) {
    std::fprintf(stderr, "tobrek_ico_packer: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
