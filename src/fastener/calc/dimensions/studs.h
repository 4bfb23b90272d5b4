// Nominal dimensions of studs, in mm.
#pragma once

#include "fastener/calc/derivation.h"

namespace kit::fastener {

// clang-format off

// GB953.
// d, {b}
inline constexpr Row<EqualEndStud> kEqualEndStudsC[] = {
    {8, {22}, kRecalled},
    {10, {26}, kRecalled},
    {12, {30}, kRecalled},
    {14, {34}, kRecalled},
    {16, {38}, kRecalled},
    {18, {42}, kRecalled},
    {20, {46}, kRecalled},
    {22, {50}, kRecalled},
    {24, {54}, kRecalled},
    {27, {60}, kRecalled},
    {30, {66}, kRecalled},
    {33, {72}, kRecalled},
    {36, {78}, kRecalled},
    {39, {84}, kRecalled},
    {42, {90}, kRecalled},
    {48, {102}, kRecalled},
};

// GB901.
// d, {b}
inline constexpr Row<EqualEndStud> kEqualEndStudsB[] = {
    {2, {10}, kRecalled},
    {2.5, {11}, kRecalled},
    {3, {12}, kRecalled},
    {4, {14}, kRecalled},
    {5, {16}, kRecalled},
    {6, {18}, kRecalled},
    {8, {28}, kRecalled},
    {10, {32}, kRecalled},
    {12, {36}, kRecalled},
    {14, {40}, kRecalled},
    {16, {44}, kRecalled},
    {18, {48}, kRecalled},
    {20, {52}, kRecalled},
    {22, {56}, kRecalled},
    {24, {60}, kRecalled},
    {27, {66}, kRecalled},
    {30, {72}, kRecalled},
    {33, {78}, kRecalled},
    {36, {84}, kRecalled},
    {39, {89}, kRecalled},
    {42, {96}, kRecalled},
    {48, {108}, kRecalled},
    {56, {124}, kRecalled},
};

// GB897, bm = d. Seen for DIN 938.
// d, {bm, b}
inline constexpr Row<TapEndStud> kTapEndStuds100[] = {
    {2, {2, 10}, kStandIn},  // b of GB899
    {2.5, {2.5, 11}, kStandIn},  // b of GB899
    {3, {3, 12}, kSeen},
    {4, {4, 14}, kSeen},
    {5, {5, 16}, kSeen},
    {6, {6, 18}, kSeen},
    {8, {8, 22}, kSeen},
    {10, {10, 26}, kSeen},
    {12, {12, 30}, kSeen},
    {14, {14, 34}, kSeen},
    {16, {16, 38}, kSeen},
    {18, {18, 42}, kSeen},
    {20, {20, 46}, kSeen},
    {22, {22, 50}, kSeen},
    {24, {24, 54}, kSeen},
    {27, {27, 60}, kRecalled},
    {30, {30, 66}, kRecalled},
    {33, {33, 72}, kRecalled},
    {36, {36, 60}, kRecalled},
    {39, {39, 65}, kRecalled},
    {42, {42, 70}, kRecalled},
    {48, {48, 80}, kRecalled},
};

// GB898, bm = 1.25 d.
// d, {bm, b}
inline constexpr Row<TapEndStud> kTapEndStuds125[] = {
    {2, {2.5, 10}, kStandIn},  // b of GB899
    {2.5, {3.125, 11}, kStandIn},  // b of GB899
    {3, {3.75, 12}, kStandIn},  // b of GB899
    {4, {5, 14}, kStandIn},  // b of GB899
    {5, {6, 16}, kRecalled},
    {6, {8, 18}, kRecalled},
    {8, {10, 22}, kRecalled},
    {10, {12, 26}, kRecalled},
    {12, {15, 30}, kRecalled},
    {14, {18, 34}, kRecalled},
    {16, {20, 38}, kRecalled},
    {18, {22, 42}, kRecalled},
    {20, {25, 46}, kRecalled},
    {22, {28, 50}, kRecalled},
    {24, {30, 54}, kRecalled},
    {27, {35, 60}, kRecalled},
    {30, {38, 66}, kRecalled},
    {33, {41, 72}, kRecalled},
    {36, {45, 60}, kRecalled},
    {39, {49, 65}, kRecalled},
    {42, {52, 70}, kRecalled},
    {48, {60, 80}, kRecalled},
};

// GB899, bm = 1.5 d.
// d, {bm, b}
inline constexpr Row<TapEndStud> kTapEndStuds150[] = {
    {2, {3, 10}, kRecalled},
    {2.5, {3.5, 11}, kRecalled},
    {3, {4.5, 12}, kRecalled},
    {4, {6, 14}, kRecalled},
    {5, {8, 16}, kRecalled},
    {6, {10, 18}, kRecalled},
    {8, {12, 22}, kRecalled},
    {10, {15, 26}, kRecalled},
    {12, {18, 30}, kRecalled},
    {14, {21, 34}, kRecalled},
    {16, {24, 38}, kRecalled},
    {18, {27, 42}, kRecalled},
    {20, {30, 46}, kRecalled},
    {22, {33, 50}, kRecalled},
    {24, {36, 54}, kRecalled},
    {27, {40, 60}, kRecalled},
    {30, {45, 66}, kRecalled},
    {33, {49, 72}, kRecalled},
    {36, {54, 60}, kRecalled},
    {39, {58, 65}, kRecalled},
    {42, {63, 70}, kRecalled},
    {48, {72, 80}, kRecalled},
};

// GB900, bm = 2 d.
// d, {bm, b}
inline constexpr Row<TapEndStud> kTapEndStuds200[] = {
    {2, {4, 10}, kRecalled},
    {2.5, {5, 11}, kRecalled},
    {3, {6, 12}, kRecalled},
    {4, {8, 14}, kRecalled},
    {5, {10, 16}, kRecalled},
    {6, {12, 18}, kRecalled},
    {8, {16, 22}, kRecalled},
    {10, {20, 26}, kRecalled},
    {12, {24, 30}, kRecalled},
    {14, {28, 34}, kRecalled},
    {16, {32, 38}, kRecalled},
    {18, {36, 42}, kRecalled},
    {20, {40, 46}, kRecalled},
    {22, {44, 50}, kRecalled},
    {24, {48, 54}, kRecalled},
    {27, {54, 60}, kRecalled},
    {30, {60, 66}, kRecalled},
    {33, {66, 72}, kRecalled},
    {36, {72, 60}, kRecalled},
    {39, {78, 65}, kRecalled},
    {42, {84, 70}, kRecalled},
    {48, {96, 80}, kRecalled},
};

// clang-format on

}  // namespace kit::fastener
