// PNG pictures are read without loading Qt's image plugins, and the group
// box frame read ahead is the one the style would have read.
#include "common/qt/png_pictures.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QGroupBox>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleFactory>
#include <fstream>
#include <memory>
#include <string>

#include "support/temporary_folder.h"

namespace tobrek::qt {
namespace {

// Whether any of Qt's image plugins has been loaded into this process.
bool ImagePluginLoaded() {
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line))
    if (line.find("/imageformats/") != std::string::npos) return true;
  return false;
}

QImage Rendered(QWidget& widget) {
  QImage image(widget.size(), QImage::Format_RGB32);
  widget.render(&image);
  return image;
}

// First in this file: nothing before it may have loaded a plugin.
TEST(PngPictures, AGroupBoxWhosePictureWasReadAheadPaintsTheSameWithoutAnImagePlugin) {
  ASSERT_FALSE(ImagePluginLoaded());
  const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
  QGroupBox box(QString::fromUtf8("ボードの選択"));
  box.setStyle(fusion.get());
  box.resize(160, 60);

  ReadGroupBoxPictureAhead(box);
  const QImage ahead = Rendered(box);
  EXPECT_FALSE(ImagePluginLoaded());

  // Read by the style itself, the picture costs the plugins and draws the
  // same frame.
  QPixmapCache::clear();
  const QImage byTheStyle = Rendered(box);
  EXPECT_TRUE(ImagePluginLoaded());
  EXPECT_EQ(ahead, byTheStyle);
}

TEST(PngPictures, ReadsAPngAndNothingElse) {
  testing::TemporaryFolder folder;
  const std::filesystem::path notPng = folder.Path() / "picture.png";
  std::ofstream(notPng) << "GIF89a, not a PNG";
  const QImage frame = ReadPng(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"));
  EXPECT_FALSE(frame.isNull());
  EXPECT_TRUE(ReadPng(QFile::decodeName(notPng.c_str())).isNull());
  EXPECT_TRUE(ReadPng(QFile::decodeName((folder.Path() / "missing.png").c_str())).isNull());
}

}  // namespace
}  // namespace tobrek::qt
