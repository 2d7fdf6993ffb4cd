#include "common/settings_codec.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace tobrek {
namespace {

const std::vector<std::uint8_t> kWorkedExampleBytes = {
    0x41, 0x00, 0x43, 0x00, 0x46, 0x00, 0x46, 0x00, 0x30, 0x00, 0x44, 0x00,
    0x46, 0x00, 0x46, 0x00, 0x45, 0x00, 0x43, 0x00, 0x46, 0x00, 0x46, 0x00,
};

TEST(SettingsCodecTest, EncodesTheRateLineOfFive) { EXPECT_EQ(EncodeSettingsText("1/5"), "ACFF0DFFECFF"); }

TEST(SettingsCodecTest, StoredTextOfTheRateLineBecomesItsTwentyFourBytes) {
  EXPECT_EQ(StoredTextToBytes("ACFF0DFFECFF"), kWorkedExampleBytes);
}

TEST(SettingsCodecTest, TwentyFourBytesReadBackAsTheRateLine) {
  const std::optional<std::string> stored = BytesToStoredText(kWorkedExampleBytes);
  ASSERT_TRUE(stored);
  EXPECT_EQ(*stored, "ACFF0DFFECFF");
  EXPECT_EQ(DecodeSettingsText(*stored), "1/5");
}

TEST(SettingsCodecTest, LineBreakIsStoredAsItsComplementsReversed) {
  EXPECT_EQ(EncodeSettingsText("\r\n"), "5FFF2FFF");
  EXPECT_EQ(DecodeSettingsText("5FFF2FFF"), "\r\n");
}

TEST(SettingsCodecTest, MinusOneHasTheGroupsOfMinusAndOneBeforeReversal) {
  const std::string stored = EncodeSettingsText("-1");
  EXPECT_EQ(std::string(stored.rbegin(), stored.rend()), "FFD2FFCE");
  EXPECT_EQ(DecodeSettingsText(stored), "-1");
}

TEST(SettingsCodecTest, EveryGroupOfAsciiStartsWithFF) {
  const std::string stored = EncodeSettingsText("0123456789-/\r\n");
  const std::string groups(stored.rbegin(), stored.rend());
  ASSERT_EQ(groups.size(), 14u * 4u);
  for (std::size_t at = 0; at < groups.size(); at += 4) EXPECT_EQ(groups.substr(at, 2), "FF") << at;
}

TEST(SettingsCodecTest, DecodingAcceptsLowerCaseDigits) {
  EXPECT_EQ(DecodeSettingsText("acff0dffecff"), "1/5");
  EXPECT_EQ(DecodeSettingsText("AcFf0dFfEcFF"), "1/5");
}

TEST(SettingsCodecTest, EncodingWritesUpperCaseOnly) {
  const std::string stored = EncodeSettingsText("1/5\r\n-0123456789");
  for (char c : stored) EXPECT_TRUE((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')) << c;
}

TEST(SettingsCodecTest, EmptyTextRoundTrips) {
  EXPECT_EQ(EncodeSettingsText(""), "");
  EXPECT_EQ(DecodeSettingsText(""), "");
}

TEST(SettingsCodecTest, EveryAsciiCharacterRoundTrips) {
  std::string all;
  for (int c = 0; c < 0x80; ++c) all += static_cast<char>(c);
  EXPECT_EQ(DecodeSettingsText(EncodeSettingsText(all)), all);
}

TEST(SettingsCodecTest, TextThatIsNotWholeGroupsIsRefused) {
  EXPECT_FALSE(DecodeSettingsText("ACFF0DFFECF"));
  EXPECT_FALSE(DecodeSettingsText("A"));
  EXPECT_FALSE(DecodeSettingsText("ACFF0DFFECFF0"));
}

TEST(SettingsCodecTest, NonHexCharactersAreRefused) {
  EXPECT_FALSE(DecodeSettingsText("ACFF0DFFECFG"));
  EXPECT_FALSE(DecodeSettingsText("ACFF 0DFFECF"));
  EXPECT_FALSE(DecodeSettingsText("-CFF"));
  EXPECT_FALSE(DecodeSettingsText("+CFF"));
  EXPECT_FALSE(DecodeSettingsText(std::string("ACF\0", 4)));
}

TEST(SettingsCodecTest, GroupsOutsideAsciiAreRefused) {
  // 0xFF7F is the complement of 0x80, 0x0000 of 0xFFFF.
  EXPECT_FALSE(DecodeSettingsText("F7FF"));
  EXPECT_FALSE(DecodeSettingsText("0000"));
  EXPECT_EQ(DecodeSettingsText("08FF"), std::string(1, '\x7F'));
}

TEST(SettingsCodecTest, OddByteCountIsRefused) {
  std::vector<std::uint8_t> bytes = kWorkedExampleBytes;
  bytes.pop_back();
  EXPECT_FALSE(BytesToStoredText(bytes));
  EXPECT_FALSE(BytesToStoredText({0x41}));
}

TEST(SettingsCodecTest, CodeUnitsOutsideAsciiAreRefused) {
  EXPECT_FALSE(BytesToStoredText({0x41, 0x01}));
  EXPECT_FALSE(BytesToStoredText({0x80, 0x00}));
  EXPECT_FALSE(BytesToStoredText({0xFF, 0xFE, 0x41, 0x00}));  // a byte order mark
}

TEST(SettingsCodecTest, NoBytesAreNoText) {
  EXPECT_EQ(BytesToStoredText({}), "");
  EXPECT_TRUE(StoredTextToBytes("").empty());
}

}  // namespace
}  // namespace tobrek
