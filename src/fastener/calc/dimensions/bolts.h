// Nominal dimensions of bolts, in mm.
#pragma once

#include "fastener/calc/derivation.h"

namespace kit::fastener {

// clang-format off

// GB5780 to GB5783, GB5785, GB5786, GB29.1, GB31.1, GB31.3, GB32.1, GB32.3.
// Seen for ISO 4014, 4016 to 4018 and 8765, and GB/T 32.1-2020. b of M56 and M64 is 2d + 6, as
// for the others: longer than a piece of 100 mm.
// d, {s, k, b}
inline constexpr Row<HeadedBolt> kHexBolts[] = {
    {3, {5.5, 2, 12}, kSeen},
    {4, {7, 2.8, 14}, kSeen},
    {5, {8, 3.5, 16}, kSeen},
    {6, {10, 4, 18}, kSeen},
    {8, {13, 5.3, 22}, kSeen},
    {10, {16, 6.4, 26}, kSeen},
    {12, {18, 7.5, 30}, kSeen},
    {14, {21, 8.8, 34}, kSeen},
    {16, {24, 10, 38}, kSeen},
    {18, {27, 11.5, 42}, kSeen},
    {20, {30, 12.5, 46}, kSeen},
    {22, {34, 14, 50}, kSeen},
    {24, {36, 15, 54}, kSeen},
    {27, {41, 17, 60}, kSeen},
    {30, {46, 18.7, 66}, kSeen},
    {36, {55, 22.5, 78}, kSeen},
    {42, {65, 26, 90}, kSeen},
    {48, {75, 30, 102}, kSeen},
    {56, {85, 35, 118}, kSeen},
    {64, {95, 40, 134}, kSeen},
};

// GB/T1228. Its masses are tabulated; these rows give other lengths.
// d, {s, k, b}
inline constexpr Row<HeadedBolt> kStructuralBolts[] = {
    {12, {21, 7.5, 30}, kRecalled},
    {16, {27, 10, 35}, kRecalled},
    {20, {34, 12.5, 40}, kRecalled},
    {22, {36, 14, 45}, kRecalled},
    {24, {41, 15, 50}, kRecalled},
    {27, {46, 17, 55}, kRecalled},
    {30, {50, 18.7, 60}, kRecalled},
};

// GB5784, GB31.2, GB32.2. Seen for ISO 4015.
// d, {s, k, b, ds}
inline constexpr Row<SteppedBolt> kThinShankBolts[] = {
    {3, {5.5, 2, 12, 2.6}, kSeen},
    {4, {7, 2.8, 14, 3.5}, kSeen},
    {5, {8, 3.5, 16, 4.4}, kSeen},
    {6, {10, 4, 18, 5.3}, kSeen},
    {8, {13, 5.3, 22, 7.1}, kSeen},
    {10, {16, 6.4, 26, 8.9}, kSeen},
    {12, {18, 7.5, 30, 10.7}, kSeen},
    {14, {21, 8.8, 34, 12.5}, kSeen},
    {16, {24, 10, 38, 14.5}, kSeen},
    {20, {30, 12.5, 46, 18.2}, kSeen},
};

// GB27, GB28.
// d, {s, k, b, ds}
inline constexpr Row<SteppedBolt> kFitBolts[] = {
    {6, {10, 4, 12, 7}, kRecalled},
    {8, {13, 5, 15, 9}, kRecalled},
    {10, {16, 6, 18, 11}, kRecalled},
    {12, {18, 7, 22, 13}, kRecalled},
    {14, {21, 8, 25, 15}, kRecalled},
    {16, {24, 9, 28, 17}, kRecalled},
    {18, {27, 10, 30, 19}, kRecalled},
    {20, {30, 11, 32, 21}, kRecalled},
    {22, {34, 12, 35, 23}, kRecalled},
    {24, {36, 13, 38, 25}, kRecalled},
    {27, {41, 15, 42, 28}, kRecalled},
    {30, {46, 17, 50, 32}, kRecalled},
    {36, {55, 20, 55, 38}, kRecalled},
    {42, {65, 23, 65, 44}, kRecalled},
    {48, {75, 26, 70, 50}, kRecalled},
};

// GB8.
// d, {s, k, b}
inline constexpr Row<HeadedBolt> kSquareBolts[] = {
    {10, {16, 7, 26}, kRecalled},
    {12, {18, 8, 30}, kRecalled},
    {14, {21, 9, 34}, kRecalled},
    {16, {24, 10, 38}, kRecalled},
    {18, {27, 12, 42}, kRecalled},
    {20, {30, 13, 46}, kRecalled},
    {22, {34, 14, 50}, kRecalled},
    {24, {36, 15, 54}, kRecalled},
    {27, {41, 17, 60}, kRecalled},
    {30, {46, 19, 66}, kRecalled},
    {36, {55, 23, 78}, kRecalled},
    {42, {65, 26, 90}, kRecalled},
    {48, {75, 30, 102}, kRecalled},
};

// GB35.
// d, {s, k, b}
inline constexpr Row<HeadedBolt> kSmallSquareBolts[] = {
    {5, {8, 3.5, 16}, kRecalled},
    {6, {10, 4, 18}, kRecalled},
    {8, {13, 5, 22}, kRecalled},
    {10, {16, 6, 26}, kRecalled},
    {12, {18, 7, 30}, kRecalled},
    {14, {21, 8, 34}, kRecalled},
    {16, {24, 9, 38}, kRecalled},
    {18, {27, 10, 42}, kRecalled},
    {20, {30, 11, 46}, kRecalled},
    {22, {34, 12, 50}, kRecalled},
    {24, {36, 13, 54}, kRecalled},
    {27, {41, 15, 60}, kRecalled},
    {30, {46, 17, 66}, kRecalled},
    {36, {55, 20, 78}, kRecalled},
    {42, {65, 23, 90}, kRecalled},
    {48, {75, 26, 102}, kRecalled},
};

// GB10.
// d, {dk, k, b}
inline constexpr Row<CountersunkBolt> kSquareNeckBolts[] = {
    {6, {11.05, 6.1, 18}, kRecalled},
    {8, {14.55, 7.25, 22}, kRecalled},
    {10, {17.55, 8.45, 26}, kRecalled},
    {12, {21.65, 11.05, 30}, kRecalled},
    {14, {24.65, 8.9, 34}, kStandIn},  // GB11
    {16, {28.65, 13.05, 38}, kRecalled},
    {20, {36.8, 15.05, 46}, kRecalled},
    {22, {40.8, 14.3, 50}, kStandIn},  // GB11
    {24, {45.8, 16.5, 54}, kStandIn},  // GB11
};

// GB11.
// d, {dk, k, b}
inline constexpr Row<CountersunkBolt> kNibBolts[] = {
    {6, {11.05, 4.1, 18}, kRecalled},
    {8, {14.55, 5.3, 22}, kRecalled},
    {10, {17.55, 6.2, 26}, kRecalled},
    {12, {21.65, 8.5, 30}, kRecalled},
    {14, {24.65, 8.9, 34}, kRecalled},
    {16, {28.65, 10.2, 38}, kRecalled},
    {20, {36.8, 13, 46}, kRecalled},
    {22, {40.8, 14.3, 50}, kRecalled},
    {24, {45.8, 16.5, 54}, kRecalled},
};

// GB37.
// d, {D, s, k, b}
inline constexpr Row<TSlotBolt> kTSlotBolts[] = {
    {5, {12, 9, 4, 16}, kRecalled},
    {6, {16, 12, 5, 18}, kRecalled},
    {8, {20, 14, 6, 22}, kRecalled},
    {10, {25, 18, 7, 26}, kRecalled},
    {12, {30, 22, 9, 30}, kRecalled},
    {16, {38, 28, 12, 38}, kRecalled},
    {20, {46, 34, 14, 46}, kRecalled},
    {24, {58, 44, 16, 54}, kRecalled},
    {30, {75, 56, 20, 66}, kRecalled},
    {36, {85, 67, 24, 78}, kRecalled},
    {42, {95, 76, 28, 90}, kRecalled},
    {48, {105, 86, 32, 102}, kRecalled},
};

// GB798.
// d, {D, d1, s, b}
inline constexpr Row<EyeBolt> kEyeBolts[] = {
    {4, {8, 3, 5, 14}, kRecalled},
    {5, {10, 4, 6, 16}, kRecalled},
    {6, {12, 5, 8, 18}, kRecalled},
    {8, {14, 6, 10, 22}, kRecalled},
    {10, {18, 8, 12, 26}, kRecalled},
    {12, {20, 10, 14, 30}, kRecalled},
    {16, {28, 12, 18, 38}, kRecalled},
    {20, {34, 16, 22, 52}, kRecalled},
    {24, {42, 20, 26, 60}, kRecalled},
    {30, {52, 25, 34, 72}, kRecalled},
    {36, {64, 30, 40, 84}, kRecalled},
};

// GB799.
// d, {b, hook}
inline constexpr Row<HookedBolt> kHookedBolts[] = {
    {6, {24, 37}, kRecalled},
    {8, {28, 37}, kRecalled},
    {10, {32, 53}, kRecalled},
    {12, {36, 72}, kRecalled},
    {16, {44, 72}, kRecalled},
    {20, {52, 110}, kRecalled},
    {24, {60, 110}, kRecalled},
    {30, {72, 165}, kRecalled},
    {36, {84, 217}, kRecalled},
    {42, {96, 217}, kRecalled},
    {48, {108, 255}, kRecalled},
};

// clang-format on

}  // namespace kit::fastener
