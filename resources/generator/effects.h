// The game's three short effects, synthesised.
#pragma once

#include <vector>

namespace tobrek::media {

inline constexpr int kEffectSampleRate = 44100;

// A soft, short blip: one numbered cell uncovered.
std::vector<double> NumberRevealEffect();

// A quick rising arpeggio over a gliding whistle: an empty area opening up.
std::vector<double> AreaRevealEffect();

// A bright major arpeggio that lands on a held chord: the game is won.
std::vector<double> FanfareEffect();

}  // namespace tobrek::media
