// PNG pictures are read without loading Qt's image plugins.
#include "common/qt/png_pictures.h"

#include <gtest/gtest.h>

#include <QFile>
#include <fstream>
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

// Reading a PNG, whatever it holds, loads no image plugin.
TEST(PngPictures, ReadsAPngAndNothingElse) {
  testing::TemporaryFolder folder;
  const std::filesystem::path notPng = folder.Path() / "picture.png";
  std::ofstream(notPng) << "GIF89a, not a PNG";
  const QImage frame = ReadPng(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"));
  EXPECT_FALSE(frame.isNull());
  EXPECT_TRUE(ReadPng(QFile::decodeName(notPng.c_str())).isNull());
  EXPECT_TRUE(ReadPng(QFile::decodeName((folder.Path() / "missing.png").c_str())).isNull());
  EXPECT_FALSE(ImagePluginLoaded());
}

}  // namespace
}  // namespace tobrek::qt
