/*
 * Turns a Song into the bytes of a format 1 MIDI file. WriteStandardMidi lays down the header,
 * then appends the conductor track and one track per part, in the order of song.parts. Both track
 * builders collect events at absolute ticks in whatever order is handy. TrackChunk then sorts
 * them, turns ticks into deltas and adds the chunk header, so a builder only has to give each
 * event the right tick and order.
 */
#include "midi_writer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tobrek::media {
namespace {

struct Event {
  int tick;
  int order;  // at one tick: set-up first, then note-offs, then note-ons
  Bytes data;
};

// Seven bits per byte, highest group first, with the top bit set on all but the last byte. 480
// splits into 3 and 0x60 and comes out as 83 60. Zero still yields one byte, and five groups are
// enough for 32 bits.
void AppendVariableLength(Bytes& out, std::uint32_t value) {
  std::uint8_t groups[5];
  int count = 0;
  do {
    groups[count++] = static_cast<std::uint8_t>(value & 0x7F);
    value >>= 7;
  } while (value != 0);
  while (count > 1) out.push_back(static_cast<std::uint8_t>(groups[--count] | 0x80));
  out.push_back(groups[0]);
}

Bytes MetaEvent(std::uint8_t type, const Bytes& payload) {
  Bytes data{0xFF, type};
  AppendVariableLength(data, static_cast<std::uint32_t>(payload.size()));
  data.insert(data.end(), payload.begin(), payload.end());
  return data;
}

Bytes TextMeta(std::uint8_t type, const std::string& text) { return MetaEvent(type, Bytes(text.begin(), text.end())); }

std::uint8_t Clamp7(int value) { return static_cast<std::uint8_t>(std::clamp(value, 0, 127)); }

// Events sorted by time, delta-coded, closed by end-of-track at the song's
// length so that a player's loop restarts on the bar line.
Bytes TrackChunk(std::vector<Event> events, int lengthTicks) {
  // Note-offs must precede note-ons at the same tick, or a repeated key would be silenced as soon
  // as it is struck again. The stable sort keeps set-up events in the order they were pushed.
  std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
    return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
  });
  Bytes body;
  int now = 0;
  for (const Event& event : events) {
    AppendVariableLength(body, static_cast<std::uint32_t>(event.tick - now));
    body.insert(body.end(), event.data.begin(), event.data.end());
    now = event.tick;
  }
  // Without the lower bound of 0, an event past the song's length would make the difference
  // negative and the cast would turn it into a huge delta.
  AppendVariableLength(body, static_cast<std::uint32_t>(std::max(0, lengthTicks - now)));
  Bytes end = MetaEvent(0x2F, {});
  body.insert(body.end(), end.begin(), end.end());

  Bytes chunk;
  AppendText(chunk, "MTrk");
  AppendBe32(chunk, static_cast<std::uint32_t>(body.size()));
  chunk.insert(chunk.end(), body.begin(), body.end());
  return chunk;
}

Bytes ConductorTrack(const Song& song) {
  std::vector<Event> events;
  events.push_back({0, 0, TextMeta(0x03, song.title)});
  // The time signature stores its denominator as a power of two: 4 becomes 2 and 8 becomes 3.
  int denominatorPower = 0;
  while ((1 << denominatorPower) < song.barDenominator) ++denominatorPower;
  // Metronome click: a quarter in simple time, a dotted quarter in compound.
  const std::uint8_t clocksPerClick = (song.barDenominator == 8 && song.barNumerator % 3 == 0) ? 36 : 24;
  events.push_back({0, 0,
                    MetaEvent(0x58, {static_cast<std::uint8_t>(song.barNumerator),
                                     static_cast<std::uint8_t>(denominatorPower), clocksPerClick, 8})});
  // Flats go out in two's complement, so -2 becomes FE. The second byte, 0, says major.
  events.push_back({0, 0, MetaEvent(0x59, {static_cast<std::uint8_t>(static_cast<std::int8_t>(song.keySharps)), 0})});
  // Tempo is microseconds per quarter in three bytes, high byte first: 80 beats per minute gives
  // 750000, or 0B 71 B0.
  const auto micros = static_cast<std::uint32_t>(std::lround(60'000'000.0 / song.beatsPerMinute));
  events.push_back({0, 0,
                    MetaEvent(0x51, {static_cast<std::uint8_t>(micros >> 16), static_cast<std::uint8_t>(micros >> 8),
                                     static_cast<std::uint8_t>(micros)})});
  return TrackChunk(std::move(events), song.lengthTicks);
}

Bytes PartTrack(const Part& part, int lengthTicks) {
  // The channel is ORed into the low half of the status bytes; 16 would turn a program change, C0,
  // into D0, a different message.
  if (part.channel < 0 || part.channel > 15) throw std::invalid_argument("MIDI channel out of range: " + part.name);
  const auto channel = static_cast<std::uint8_t>(part.channel);
  std::vector<Event> events;
  events.push_back({0, 0, TextMeta(0x03, part.name)});
  if (part.channel != kPercussionChannel)
    events.push_back({0, 0, Bytes{std::uint8_t(0xC0 | channel), Clamp7(part.program)}});
  events.push_back({0, 0, Bytes{std::uint8_t(0xB0 | channel), 7, Clamp7(part.volume)}});
  events.push_back({0, 0, Bytes{std::uint8_t(0xB0 | channel), 10, Clamp7(part.pan)}});
  events.push_back({0, 0, Bytes{std::uint8_t(0xB0 | channel), 91, Clamp7(part.reverb)}});
  for (const Note& note : part.notes) {
    // Notes are cut at the song's end, and one with nothing left is dropped whole, so each note-on
    // written has its note-off.
    const int end = std::min(note.tick + note.length, lengthTicks);
    if (note.tick < 0 || end <= note.tick) continue;
    // A note-on with velocity 0 counts as a note-off in MIDI, hence the minimum of 1.
    events.push_back(
        {note.tick, 2, Bytes{std::uint8_t(0x90 | channel), Clamp7(note.key), Clamp7(std::max(1, note.velocity))}});
    events.push_back({end, 1, Bytes{std::uint8_t(0x80 | channel), Clamp7(note.key), 64}});
  }
  return TrackChunk(std::move(events), lengthTicks);
}

}  // namespace

Bytes WriteStandardMidi(const Song& song) {
  Bytes out;
  AppendText(out, "MThd");
  AppendBe32(out, 6);
  AppendBe16(out, 1);
  AppendBe16(out, static_cast<std::uint32_t>(song.parts.size() + 1));
  AppendBe16(out, kTicksPerQuarter);
  Bytes conductor = ConductorTrack(song);
  out.insert(out.end(), conductor.begin(), conductor.end());
  for (const Part& part : song.parts) {
    Bytes track = PartTrack(part, song.lengthTicks);
    out.insert(out.end(), track.begin(), track.end());
  }
  return out;
}

}  // namespace tobrek::media
