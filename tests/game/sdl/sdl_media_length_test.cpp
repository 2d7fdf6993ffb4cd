#include "game/sdl/sdl_media_length.h"

#include <gtest/gtest.h>

#include "sound_test_media.h"

namespace {

using sound_test::PutBig;
using sound_test::PutQuantity;
using sound_test::PutText;

std::vector<std::uint8_t> Smf(int format, std::uint16_t division,
                              const std::vector<std::vector<std::uint8_t>>& tracks) {
  std::vector<std::uint8_t> out;
  PutText(out, "MThd");
  PutBig(out, 6, 4);
  PutBig(out, format, 2);
  PutBig(out, static_cast<std::uint32_t>(tracks.size()), 2);
  PutBig(out, division, 2);
  for (const auto& track : tracks) {
    PutText(out, "MTrk");
    PutBig(out, static_cast<std::uint32_t>(track.size()), 4);
    out.insert(out.end(), track.begin(), track.end());
  }
  return out;
}

TEST(MidiLength, NotesAtTheDefaultTempo) {
  // Four notes of a quarter each at 120 beats a minute: two seconds.
  EXPECT_NEAR(*game::MidiLengthSeconds(sound_test::Tune({60, 62, 64, 65}, 0.5)), 2.0, 1e-9);
}

TEST(MidiLength, FollowsTheTempoMapOfAnotherTrack) {
  std::vector<std::uint8_t> tempo;
  PutQuantity(tempo, 0);
  tempo.insert(tempo.end(), {0xFF, 0x51, 3, 0x0F, 0x42, 0x40});  // 1 s a quarter
  PutQuantity(tempo, 96);
  tempo.insert(tempo.end(), {0xFF, 0x51, 3, 0x03, 0xD0, 0x90});  // 0.25 s a quarter
  PutQuantity(tempo, 0);
  tempo.insert(tempo.end(), {0xFF, 0x2F, 0});
  std::vector<std::uint8_t> notes;
  PutQuantity(notes, 0);
  notes.insert(notes.end(), {0x90, 60, 100});
  PutQuantity(notes, 192);
  notes.insert(notes.end(), {61, 100});  // running status
  PutQuantity(notes, 0);
  notes.insert(notes.end(), {0xC0, 5});  // one data byte
  PutQuantity(notes, 96);
  notes.insert(notes.end(), {0x80, 60, 0});
  PutQuantity(notes, 0);
  notes.insert(notes.end(), {0xFF, 0x2F, 0});
  // 96 ticks at 1 s a quarter, then 192 at 0.25 s: 1 + 0.5 seconds.
  EXPECT_NEAR(*game::MidiLengthSeconds(Smf(1, 96, {tempo, notes})), 1.5, 1e-9);
}

TEST(MidiLength, SmpteDivision) {
  std::vector<std::uint8_t> notes;
  PutQuantity(notes, 0);
  notes.insert(notes.end(), {0x90, 60, 100});
  PutQuantity(notes, 1500);
  notes.insert(notes.end(), {0x80, 60, 0});
  // 25 frames a second of 40 ticks each: 1,000 ticks a second.
  EXPECT_NEAR(*game::MidiLengthSeconds(Smf(0, 0xE728, {notes})), 1.5, 1e-9);
}

TEST(MidiLength, TruncatedTrackCountsWhatIsThere) {
  auto tune = sound_test::Tune({60, 62}, 0.5);
  tune.resize(tune.size() - 7);  // cuts the last note-off and the end
  EXPECT_NEAR(*game::MidiLengthSeconds(tune), 0.5, 1e-9);
}

TEST(MidiLength, RejectsWhatIsNoMidiFile) {
  EXPECT_FALSE(game::MidiLengthSeconds({}));
  EXPECT_FALSE(game::MidiLengthSeconds(sound_test::ToneWave(0.1, 440)));
  std::vector<std::uint8_t> header = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 0};
  EXPECT_FALSE(game::MidiLengthSeconds(header));  // division 0
}

TEST(WaveLength, FromTheDataSizeAndRate) {
  EXPECT_NEAR(*game::WaveLengthSeconds(sound_test::ToneWave(0.5, 440)), 0.5, 1e-4);
  EXPECT_NEAR(*game::WaveLengthSeconds(sound_test::ToneWave(0.98, 440, 0.5, 8)), 0.98, 1e-4);
}

TEST(WaveLength, RejectsWhatIsNoWaveFile) {
  EXPECT_FALSE(game::WaveLengthSeconds({}));
  EXPECT_FALSE(game::WaveLengthSeconds(sound_test::Tune({60}, 0.5)));
  auto wave = sound_test::ToneWave(0.1, 440);
  wave.resize(30);  // inside the format chunk
  EXPECT_FALSE(game::WaveLengthSeconds(wave));
}

}  // namespace
