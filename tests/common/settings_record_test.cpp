#include "common/settings_record.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/settings_codec.h"

namespace tobrek {
namespace {

std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) text += (i > 0 ? "\r\n" : "") + lines[i];
  return text;
}

SettingsRecord Record(int width, int height, int hints, int timeLimit, bool mineIsRate, int mineValue, int boardStyle,
                      int launch, int mute) {
  return {width, height, hints, timeLimit, mineIsRate, mineValue, boardStyle, launch, mute};
}

TEST(SettingsRecordTest, DefaultRecordIsTheEightDefaultLines) {
  EXPECT_EQ(FormatSettingsRecord(SettingsRecord{}), "16\r\n16\r\n0\r\n0\r\n1/5\r\n1\r\n1\r\n0");
}

TEST(SettingsRecordTest, DefaultRecordHasTwentySixCharactersAnd104Stored) {
  const std::string plain = FormatSettingsRecord(SettingsRecord{});
  EXPECT_EQ(plain.size(), 26u);
  EXPECT_EQ(EncodeSettingsText(plain).size(), 104u);
  EXPECT_EQ(StoredTextToBytes(EncodeSettingsText(plain)).size(), 208u);
}

TEST(SettingsRecordTest, CountFormWritesTheNumberAlone) {
  EXPECT_EQ(FormatSettingsRecord(Record(30, 20, -1, 120, false, 99, 3, 0, 1)),
            "30\r\n20\r\n-1\r\n120\r\n99\r\n3\r\n0\r\n1");
}

TEST(SettingsRecordTest, NoLineBreakAfterTheLastLine) {
  const std::string text = FormatSettingsRecord(SettingsRecord{});
  EXPECT_NE(text.substr(text.size() - 2), "\r\n");
}

TEST(SettingsRecordTest, ReadsTheDefaultLines) {
  EXPECT_EQ(ParseSettingsRecord("16\r\n16\r\n0\r\n0\r\n1/5\r\n1\r\n1\r\n0"), SettingsRecord{});
}

struct MineLineCase {
  std::string line;
  bool mineIsRate;
  int mineValue;
};

class MineLineTest : public ::testing::TestWithParam<MineLineCase> {};

TEST_P(MineLineTest, ReadsFormAndValue) {
  const std::optional<SettingsRecord> record =
      ParseSettingsRecord(Lines({"16", "16", "0", "0", GetParam().line, "1", "1", "0"}));
  ASSERT_TRUE(record);
  EXPECT_EQ(record->mineIsRate, GetParam().mineIsRate);
  EXPECT_EQ(record->mineValue, GetParam().mineValue);
}

INSTANTIATE_TEST_SUITE_P(Lines, MineLineTest,
                         ::testing::Values(MineLineCase{"1/8", true, 8}, MineLineCase{"40", false, 40},
                                           MineLineCase{"3/5", true, 5}, MineLineCase{"1/05", true, 5},
                                           MineLineCase{"/7", true, 7}, MineLineCase{"x y/2", true, 2},
                                           MineLineCase{"05", false, 5}, MineLineCase{"1/-3", true, -3}));

TEST(SettingsRecordTest, LeadingZerosAndMinusAreNumbers) {
  const std::optional<SettingsRecord> record =
      ParseSettingsRecord(Lines({"09", "010", "-1", "-0", "1/5", "02", "1", "0"}));
  ASSERT_TRUE(record);
  EXPECT_EQ(record->width, 9);
  EXPECT_EQ(record->height, 10);
  EXPECT_EQ(record->hints, -1);
  EXPECT_EQ(record->timeLimit, 0);
  EXPECT_EQ(record->boardStyle, 2);
}

TEST(SettingsRecordTest, LinesBeyondTheEighthAreIgnored) {
  EXPECT_EQ(ParseSettingsRecord(FormatSettingsRecord(SettingsRecord{}) + "\r\nrubbish\r\n"), SettingsRecord{});
  EXPECT_EQ(ParseSettingsRecord(FormatSettingsRecord(SettingsRecord{}) + "\r\n"), SettingsRecord{});
}

TEST(SettingsRecordTest, ValuesOutsideTheWritersRangesAreTakenAsTheyAre) {
  const std::optional<SettingsRecord> record =
      ParseSettingsRecord(Lines({"1", "256", "-7", "2147483647", "1/-2147483648", "9", "5", "-3"}));
  ASSERT_TRUE(record);
  EXPECT_EQ(*record, Record(1, 256, -7, 2147483647, true, -2147483647 - 1, 9, 5, -3));
}

struct DamagedCase {
  const char* name;
  std::string text;
};

class DamagedRecordTest : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedRecordTest, GivesNothing) { EXPECT_FALSE(ParseSettingsRecord(GetParam().text)); }

INSTANTIATE_TEST_SUITE_P(
    Texts, DamagedRecordTest,
    ::testing::Values(DamagedCase{"Empty", ""},
                      DamagedCase{"SevenLines", Lines({"16", "16", "0", "0", "1/5", "1", "1"})},
                      DamagedCase{"LineFeedsOnly", "16\n16\n0\n0\n1/5\n1\n1\n0"},
                      DamagedCase{"LetterInANumber", Lines({"16", "1x", "0", "0", "1/5", "1", "1", "0"})},
                      DamagedCase{"HexNumber", Lines({"0x10", "16", "0", "0", "1/5", "1", "1", "0"})},
                      DamagedCase{"Blank", Lines({"16", " 16", "0", "0", "1/5", "1", "1", "0"})},
                      DamagedCase{"TrailingBlank", Lines({"16", "16", "0 ", "0", "1/5", "1", "1", "0"})},
                      DamagedCase{"EmptyLine", Lines({"16", "16", "", "0", "1/5", "1", "1", "0"})},
                      DamagedCase{"PlusSign", Lines({"+16", "16", "0", "0", "1/5", "1", "1", "0"})},
                      DamagedCase{"MinusAlone", Lines({"16", "16", "-", "0", "1/5", "1", "1", "0"})},
                      DamagedCase{"Fraction", Lines({"16", "16", "0", "1.5", "1/5", "1", "1", "0"})},
                      DamagedCase{"HugeNumber", Lines({"16", "16", "0", "2147483648", "1/5", "1", "1", "0"})},
                      DamagedCase{"HugeNegative", Lines({"16", "16", "-2147483649", "0", "1/5", "1", "1", "0"})},
                      DamagedCase{"VeryLongNumber",
                                  Lines({"16", "16", "0", std::string(400, '9'), "1/5", "1", "1", "0"})},
                      DamagedCase{"RateWithoutNumber", Lines({"16", "16", "0", "0", "1/", "1", "1", "0"})},
                      DamagedCase{"TwoSlashes", Lines({"16", "16", "0", "0", "1/5/2", "1", "1", "0"})},
                      DamagedCase{"CountNotANumber", Lines({"16", "16", "0", "0", "five", "1", "1", "0"})},
                      DamagedCase{"StyleNotANumber", Lines({"16", "16", "0", "0", "1/5", "s", "1", "0"})},
                      DamagedCase{"LaunchNotANumber", Lines({"16", "16", "0", "0", "1/5", "1", "yes", "0"})},
                      DamagedCase{"MuteNotANumber", Lines({"16", "16", "0", "0", "1/5", "1", "1", "no"})},
                      DamagedCase{"WidthZero", Lines({"0", "16", "0", "0", "1/5", "1", "1", "0"})},
                      DamagedCase{"HeightZero", Lines({"16", "0", "0", "0", "1/5", "1", "1", "0"})},
                      DamagedCase{"WidthNegative", Lines({"-16", "16", "0", "0", "1/5", "1", "1", "0"})},
                      DamagedCase{"Width257", Lines({"257", "16", "0", "0", "1/5", "1", "1", "0"})},
                      DamagedCase{"Height257", Lines({"16", "257", "0", "0", "1/5", "1", "1", "0"})}),
    [](const ::testing::TestParamInfo<DamagedCase>& info) { return std::string(info.param.name); });

// Representative records of everything the settings program can write:
// widths and heights 9 and up, hints -1 ... 10, time 0 ... 999, rates
// 2 ... 8, counts 10 ... (w - 1)(h - 1), styles 1 ... 3, launch and mute.
std::vector<SettingsRecord> WritableRecords() {
  std::vector<SettingsRecord> records;
  const int sizes[] = {9, 10, 16, 30, 57, 99, 100, 256};
  const int hints[] = {-1, 0, 1, 5, 10};
  const int times[] = {0, 1, 60, 100, 999};
  for (int width : sizes) {
    for (int height : {9, 16, 256}) {
      for (int hint : hints) {
        for (int time : times) {
          for (int rate = 2; rate <= 8; ++rate) {
            records.push_back(Record(width, height, hint, time, true, rate, 1 + (rate % 3), rate % 2, (rate / 2) % 2));
          }
          for (int count : {10, 11, (width - 1) * (height - 1) / 2, (width - 1) * (height - 1)}) {
            records.push_back(
                Record(width, height, hint, time, false, count, 1 + (count % 3), count % 2, (hint + 2) % 2));
          }
        }
      }
    }
  }
  return records;
}

TEST(SettingsRecordTest, EveryWritableRecordRoundTripsThroughTheStoredForm) {
  const std::vector<SettingsRecord> records = WritableRecords();
  ASSERT_GT(records.size(), 1000u);
  for (const SettingsRecord& record : records) {
    const std::string plain = FormatSettingsRecord(record);
    const std::string stored = EncodeSettingsText(plain);
    ASSERT_EQ(stored.size(), plain.size() * 4);
    const std::optional<std::string> back = BytesToStoredText(StoredTextToBytes(stored));
    ASSERT_EQ(back, stored);
    const std::optional<std::string> decoded = DecodeSettingsText(*back);
    ASSERT_EQ(decoded, plain);
    ASSERT_EQ(ParseSettingsRecord(*decoded), record) << plain;
  }
}

TEST(SettingsRecordTest, EveryStyleLaunchAndMuteRoundTrips) {
  for (int style = 1; style <= 3; ++style) {
    for (int launch = 0; launch <= 1; ++launch) {
      for (int mute = 0; mute <= 1; ++mute) {
        const SettingsRecord record = Record(16, 16, 0, 0, true, 5, style, launch, mute);
        EXPECT_EQ(ParseSettingsRecord(FormatSettingsRecord(record)), record);
      }
    }
  }
}

}  // namespace
}  // namespace tobrek
