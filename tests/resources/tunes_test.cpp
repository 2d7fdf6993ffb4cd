// The three background tunes the build makes: well-formed Standard MIDI
// Files of a loop-friendly length, each its own piece.
#include <gtest/gtest.h>

#include "resources/sound_file_readers.h"

namespace tobrek::test {
namespace {

class TuneTest : public testing::TestWithParam<const char*> {};

TEST_P(TuneTest, IsAWellFormedStandardMidiFile) {
  const Bytes file = ReadWholeFile(MediaFolder() / GetParam());
  ASSERT_FALSE(file.empty()) << "missing " << (MediaFolder() / GetParam()) << "; build the tobrek_media target";
  const MidiSummary tune = ReadMidi(file);
  ASSERT_EQ(tune.error, "");
  EXPECT_EQ(tune.format, 1);
  EXPECT_GE(tune.trackCount, 2);
  EXPECT_EQ(tune.tempoEvents, 1);
  EXPECT_EQ(tune.unmatchedNotes, 0);
}

TEST_P(TuneTest, LastsBetweenTwentySecondsAndAMinute) {
  const MidiSummary tune = ReadMidi(ReadWholeFile(MediaFolder() / GetParam()));
  ASSERT_EQ(tune.error, "");
  EXPECT_GE(tune.seconds, 20.0);
  EXPECT_LE(tune.seconds, 60.0);
}

TEST_P(TuneTest, HasMelodyBassAndLightPercussion) {
  MidiSummary tune = ReadMidi(ReadWholeFile(MediaFolder() / GetParam()));
  ASSERT_EQ(tune.error, "");
  EXPECT_GE(tune.programs.size(), 3u) << "melody, harmony and bass each choose an instrument";
  EXPECT_GT(tune.notesByChannel[0], 40) << "a melody of some length";
  EXPECT_GT(tune.notesByChannel[9], 0) << "percussion on channel 10";
  EXPECT_GE(tune.lowestKey, 28);
  EXPECT_LE(tune.highestKey, 100);
}

INSTANTIATE_TEST_SUITE_P(Media, TuneTest, testing::Values("flourish.mid", "onestop.mid", "town.mid"));

TEST(Tunes, AreThreeDifferentPieces) {
  const char* names[] = {"flourish.mid", "onestop.mid", "town.mid"};
  std::vector<MidiSummary> tunes;
  for (const char* name : names) tunes.push_back(ReadMidi(ReadWholeFile(MediaFolder() / name)));
  for (std::size_t a = 0; a < tunes.size(); ++a)
    for (std::size_t b = a + 1; b < tunes.size(); ++b) {
      EXPECT_NE(tunes[a].firstChannelKeys, tunes[b].firstChannelKeys) << names[a] << " and " << names[b];
      EXPECT_NE(tunes[a].programs[0], tunes[b].programs[0]) << names[a] << " and " << names[b];
    }
}

}  // namespace
}  // namespace tobrek::test
