// The mass constants that are taken as they stand, not computed from dimensions.
#pragma once

#include "fastener/calc/catalogue.h"

namespace kit::fastener {

// clang-format off

// GB/T1228.
inline constexpr SizeEntry kStructuralBoltMasses[] = {
    {"M12", MassPer100mm{0.108}},
    {"M16", MassPer100mm{0.203}},
    {"M20", MassPer100mm{0.334}},
    {"（M22）", MassPer100mm{0.407}},
    {"M24", MassPer100mm{0.502}},
    {"（M27）", MassPer100mm{0.666}},
    {"M30", MassPer100mm{0.828}},
};

// GB/T1229.
inline constexpr SizeEntry kStructuralNutMasses[] = {
    {"M12", MassPerThousand{27.68}},
    {"M16", MassPerThousand{61.51}},
    {"M20", MassPerThousand{118.77}},
    {"（M22）", MassPerThousand{146.59}},
    {"M24", MassPerThousand{202.67}},
    {"（M27）", MassPerThousand{288.51}},
    {"M30", MassPerThousand{374.01}},
};

// GB/T1230.
inline constexpr SizeEntry kStructuralWasherMasses[] = {
    {"d=12", MassPerThousand{10.47}},
    {"d=16", MassPerThousand{23.4}},
    {"d=20", MassPerThousand{33.55}},
    {"（d=22）", MassPerThousand{43.34}},
    {"d=24", MassPerThousand{55.76}},
    {"（d=27）", MassPerThousand{66.52}},
    {"d=30", MassPerThousand{75.42}},
};

// JB/ZQ4362.
inline constexpr SizeEntry kTHeadBoltMasses[] = {
    {"M24", MassFromOneMetre{3.66, 0.35}},
    {"M30", MassFromOneMetre{5.77, 0.56}},
    {"M36", MassFromOneMetre{8.38, 0.8}},
    {"M42", MassFromOneMetre{11.5, 1.08}},
    {"M48", MassFromOneMetre{15.1, 1.42}},
    {"M56", MassFromOneMetre{20.7, 1.9}},
    {"M64", MassFromOneMetre{27.4, 2.5}},
    {"M72×6", MassFromOneMetre{34.9, 3.2}},
    {"M80×6", MassFromOneMetre{43.5, 3.9}},
    {"M90×6", MassFromOneMetre{55.4, 5}},
    {"M100×6", MassFromOneMetre{69.2, 6.2}},
    {"M110×6", MassFromOneMetre{84.6, 7.5}},
    {"M125×6", MassFromOneMetre{110.7, 9.6}},
    {"M140×6", MassFromOneMetre{141, 12.1}},
    {"M160×6", MassFromOneMetre{185.7, 15.8}},
};

// JB/ZQ4321.
inline constexpr SizeEntry kUBoltRods[] = {
    {"D0=14", BentRod{6, 98}},
    {"D0=18", BentRod{6, 108}},
    {"D0=22", BentRod{10, 135}},
    {"D0=25", BentRod{10, 143}},
    {"D0=33", BentRod{10, 160}},
    {"D0=38", BentRod{12, 192}},
    {"D0=42", BentRod{12, 202}},
    {"D0=45", BentRod{12, 210}},
    {"D0=48", BentRod{12, 220}},
    {"D0=51", BentRod{12, 225}},
    {"D0=57", BentRod{12, 240}},
    {"D0=60", BentRod{12, 250}},
    {"D0=76", BentRod{12, 289}},
    {"D0=83", BentRod{12, 310}},
    {"D0=89", BentRod{12, 325}},
    {"D0=102", BentRod{16, 365}},
    {"D0=108", BentRod{16, 390}},
    {"D0=114", BentRod{16, 405}},
    {"D0=133", BentRod{16, 450}},
    {"D0=140", BentRod{16, 470}},
    {"D0=159", BentRod{16, 520}},
    {"D0=165", BentRod{16, 538}},
    {"D0=219", BentRod{16, 680}},
};

// Single sizes of standards that are otherwise computed.
inline constexpr SizeEntry kSmallHexBoltMasses[] = {
    {"M3", MassPer100mm{0.005}},
    {"M4", MassPer100mm{0.008}},
};
// Each text is both what the size list shows and what the window hands to massLine as the chosen
// size. The × sign and the trailing .0 are therefore part of the key and must stay as the size
// list spells them.
inline constexpr SizeEntry kSmallRoundNutMasses[] = {
    {"M56×2.0", MassPerThousand{171.9}},
    {"M60×2.0", MassPerThousand{162.8}},
};
// A table of one entry, kept as an array so that it has the same form as the longer tables. The
// figure is for a thousand pieces, so one nut has 3978 / 1000 = 3.978.
inline constexpr SizeEntry kRoundNutMasses[] = {{"M200×3.0", MassPerThousand{3978}}};
// Goes with the computed standard GB93-87 and supplies its smallest size. That size list writes
// d=2, whereas the plain washers write d=2.0, so the two spellings are not interchangeable.
inline constexpr SizeEntry kSpringWasherMasses[] = {{"d=2", MassPerThousand{0.01}}};

// Sizes that are offered but have no mass on record. Both kinds show a mass of 0.
inline constexpr SizeEntry kZeroM30x2[] = {{"M30×2.0", MassPerThousand{0}}};
// Differs from the table above only in the pitch. The pitch belongs to the size text, so a
// standard needs the table whose pitch its own size list has.
inline constexpr SizeEntry kZeroM30x3[] = {{"M30×3.0", MassPerThousand{0}}};
// Here the mass is an explicit 0 per thousand, so the result stays 0 whatever count is typed.
inline constexpr SizeEntry kZeroM4[] = {{"M4", MassPerThousand{0}}};
// The second entry is a copy of the one in kZeroM4, which must therefore be declared first. A
// change to that entry changes this table too.
inline constexpr SizeEntry kZeroM3AndM4[] = {{"M3", MassPerThousand{0}}, kZeroM4[0]};
// These entries give a text and no mass at all, unlike the explicit zeros above. They are the
// first three plain washer sizes, and GB96-85 uses them; its sizes from d=3.0 up are computed from
// dimensions.
inline constexpr SizeEntry kNoneBelow3[] = {{"d=1.6"}, {"d=2.0"}, {"d=2.5"}};
// The same for the five plain washer sizes under d=5.0, used by GB95-85 and GB5287-85. Of their 16
// sizes, 11 are left to be computed.
inline constexpr SizeEntry kNoneBelow5[] = {{"d=1.6"}, {"d=2.0"}, {"d=2.5"}, {"d=3.0"}, {"d=4.0"}};

// clang-format on

}  // namespace kit::fastener
