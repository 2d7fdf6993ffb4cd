#include "arrangement.h"

#include <algorithm>
#include <cmath>

namespace tobrek::media {

Part NewPart(std::string name, int channel, int program, int volume, int pan, int reverb) {
  Part part;
  part.name = std::move(name);
  part.channel = channel;
  part.program = program;
  part.volume = volume;
  part.pan = pan;
  part.reverb = reverb;
  return part;
}

void AddNotes(Part& part, const std::vector<Note>& notes, double legato) {
  for (Note note : notes) {
    note.length = std::max(30, static_cast<int>(std::lround(note.length * legato)));
    part.notes.push_back(note);
  }
}

void Accent(std::vector<Note>& notes, int barTicks, int groupTicks, int strong, int medium, int weak) {
  for (Note& note : notes) {
    int change = weak;
    if (note.tick % barTicks == 0)
      change = strong;
    else if (note.tick % groupTicks == 0)
      change = medium;
    const int wobble = static_cast<int>((static_cast<unsigned>(note.tick) * 2654435761u >> 28) % 5) - 2;
    note.velocity = std::clamp(note.velocity + change + wobble, 1, 127);
  }
}

void Hit(Part& drums, int tick, int key, int velocity) {
  drums.notes.push_back({tick, kTicksPerQuarter / 4, key, velocity});
}

void Strum(Part& part, const std::vector<ChordSpan>& spans, const std::vector<std::vector<int>>& voicings,
           const std::vector<int>& offsets, int length, int velocity) {
  for (std::size_t s = 0; s < spans.size(); ++s) {
    for (int offset : offsets) {
      if (offset >= spans[s].length) continue;
      for (int key : voicings[s]) part.notes.push_back({spans[s].tick + offset, length, key, velocity});
    }
  }
}

}  // namespace tobrek::media
