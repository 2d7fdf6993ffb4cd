#pragma once
// The colours of the browser build. A page learns nothing of the desktop's
// colours, so it takes those the desktop builds show on a desktop without
// a colour scheme of its own; the site's style sheet uses the same ones.
#include "common/system_colours.h"

namespace tobrek::web {

inline constexpr SystemColours kPageColours{.face = {239, 239, 239},
                                            .light = {202, 202, 202},
                                            .highlight = {255, 255, 255},
                                            .shadow = {159, 159, 159},
                                            .darkShadow = {118, 118, 118},
                                            .text = kBlack};

}  // namespace tobrek::web
