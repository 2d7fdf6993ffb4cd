#pragma once
// The settings window's controls as they are made: where they stand, in
// client pixels (the children of a frame relative to their frame), their
// captions and the check boxes' first states. The front ends make them
// from here; Form1 gives the check boxes their states. The layouts move Text5 between its two places.
#include "common/drawing_surface.h"

namespace settings::layout {

using tobrek::Box;

inline constexpr Box kText1 = Box::At({40, 32}, 33, 33);
inline constexpr Box kVScroll1 = Box::At({72, 32}, 17, 33);
inline constexpr Box kText2 = Box::At({40, 96}, 33, 33);
inline constexpr Box kVScroll2 = Box::At({72, 96}, 17, 33);
inline constexpr Box kText3 = Box::At({40, 160}, 33, 33);
inline constexpr Box kVScroll3 = Box::At({72, 160}, 17, 33);
inline constexpr Box kText4 = Box::At({152, 32}, 49, 33);
inline constexpr Box kVScroll4 = Box::At({200, 32}, 17, 33);
inline constexpr Box kText5Count = Box::At({152, 96}, 49, 33);
inline constexpr Box kText5Rate = Box::At({176, 96}, 25, 33);
inline constexpr Box kVScroll5 = Box::At({200, 96}, 17, 33);

inline constexpr Box kFrame1 = Box::At({128, 129}, 113, 73);
inline constexpr Box kOption1 = Box::At({8, 8}, 97, 36);
inline constexpr Box kOption2 = Box::At({8, 40}, 81, 28);

inline constexpr Box kFrame2 = Box::At({16, 208}, 225, 57);
inline constexpr Box kOption3 = Box::At({16, 24}, 57, 20);
inline constexpr Box kOption4 = Box::At({96, 24}, 57, 17);
inline constexpr Box kOption5 = Box::At({176, 24}, 41, 15);

inline constexpr Box kCheck1 = Box::At({16, 272}, 121, 25);
inline constexpr Box kCheck2 = Box::At({144, 272}, 81, 25);
inline constexpr Box kCommand1 = Box::At({32, 304}, 81, 33);
inline constexpr Box kCommand2 = Box::At({144, 304}, 81, 33);

// The captions drawn beside the bars; each also names its bar and value
// box for screen readers. The mine bar's follows the layout.
inline constexpr char kWidthCaption[] = "横のマスの数";
inline constexpr char kHeightCaption[] = "縦のマスの数";
inline constexpr char kHintCaption[] = "ヒント";
inline constexpr char kTimeLimitCaption[] = "制限時間(秒)";
inline constexpr char kRateCaption[] = "爆弾の出現率";
inline constexpr char kCountCaption[] = "爆弾の数";

inline constexpr char kOption1Caption[] = "爆弾の出現率";
inline constexpr char kOption2Caption[] = "爆弾の数";
// Frame2's caption keeps the controls' default font.
inline constexpr char kFrame2Caption[] = "ボードの選択";
inline constexpr char kOption3Caption[] = "銀";
inline constexpr char kOption4Caption[] = "銀と青";
inline constexpr char kOption5Caption[] = "緑";
// Frame1 has no caption; screen readers call it by the two choices it holds.
inline constexpr char kFrame1Name[] = "爆弾の出現率・爆弾の数";
inline constexpr char kCheck1Caption[] = "プログラムを起動";
inline constexpr char kCheck2Caption[] = "音を消す";

inline constexpr bool kCheck1Checked = true;
inline constexpr bool kCheck2Checked = false;

}  // namespace settings::layout
