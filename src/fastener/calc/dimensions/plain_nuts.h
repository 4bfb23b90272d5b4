// Nominal dimensions of square and hexagon nuts, in mm.
#pragma once

#include "fastener/calc/derivation.h"

namespace kit::fastener {

// clang-format off

// GB39. Seen for DIN 557.
// d, {s, m}
inline constexpr Row<PlainNut> kSquareNuts[] = {
    {3, {5.5, 2.4}, kRecalled},
    {4, {7, 3.2}, kSeen},
    {5, {8, 4}, kSeen},
    {6, {10, 5}, kSeen},
    {8, {13, 6.5}, kSeen},
    {10, {16, 8}, kRecalled},
    {12, {18, 10}, kRecalled},
    {14, {21, 11}, kRecalled},
    {16, {24, 13}, kSeen},
    {18, {27, 15}, kRecalled},
    {20, {30, 16}, kRecalled},
    {22, {34, 18}, kRecalled},
    {24, {36, 19}, kRecalled},
};

// GB56.
// d, {s, m}
inline constexpr Row<PlainNut> kThickNuts[] = {
    {16, {24, 25}, kRecalled},
    {18, {27, 28}, kRecalled},
    {20, {30, 32}, kRecalled},
    {22, {34, 35}, kRecalled},
    {24, {36, 38}, kRecalled},
    {27, {41, 42}, kRecalled},
    {30, {46, 48}, kRecalled},
    {36, {55, 55}, kRecalled},
    {42, {65, 65}, kRecalled},
    {48, {75, 75}, kRecalled},
};

// GB808.
// d, {s, m}, basis, pitch
inline constexpr Row<PlainNut> kExtraThinNuts[] = {
    {4, {7, 1.7}, kRecalled, 0.5},
    {5, {8, 1.7}, kRecalled, 0.5},
    {6, {10, 2.4}, kRecalled, 0.75},
    {8, {12, 2.4}, kRecalled, 0.75},
    {8, {12, 3}, kRecalled, 1},
    {10, {14, 2.4}, kRecalled, 0.75},
    {10, {14, 3}, kRecalled, 1},
    {12, {17, 3}, kRecalled, 1},
    {12, {17, 3.74}, kRecalled, 1.25},
    {14, {19, 3.2}, kRecalled, 1},
    {16, {22, 3.2}, kRecalled, 1},
    {16, {22, 4.24}, kRecalled, 1.5},
    {18, {24, 3.44}, kRecalled, 1},
    {18, {24, 4.24}, kRecalled, 1.5},
    {20, {27, 3.74}, kRecalled, 1},
    {22, {30, 3.74}, kRecalled, 1},
    {24, {32, 3.74}, kRecalled, 1},
    {24, {32, 4.24}, kRecalled, 1.5},
};

// GB41. Seen for GB/T 41-2016.
// d, {s, m}
inline constexpr Row<PlainNut> kStyle1NutsC[] = {
    {1.6, {3.2, 1.3}, kStandIn},  // GB6170
    {2, {4, 1.6}, kStandIn},  // GB6170
    {2.5, {5, 2}, kStandIn},  // GB6170
    {3, {5.5, 2.4}, kStandIn},  // GB6170
    {4, {7, 3.2}, kStandIn},  // GB6170
    {5, {8, 5.6}, kSeen},
    {6, {10, 6.4}, kSeen},
    {8, {13, 7.9}, kSeen},
    {10, {16, 9.5}, kSeen},
    {12, {18, 12.2}, kSeen},
    {14, {21, 13.9}, kSeen},
    {16, {24, 15.9}, kSeen},
    {18, {27, 16.9}, kSeen},
    {20, {30, 19}, kSeen},
    {22, {34, 20.2}, kSeen},
    {24, {36, 22.3}, kSeen},
    {27, {41, 24.7}, kSeen},
    {30, {46, 26.4}, kSeen},
    {36, {55, 31.9}, kSeen},
    {42, {65, 34.9}, kSeen},
    {48, {75, 38.9}, kSeen},
    {56, {85, 45.9}, kSeen},
    {64, {95, 52.4}, kSeen},
};

// GB6170, GB6171. Seen for GB/T 6170-2015 and ISO 8673.
// d, {s, m}
inline constexpr Row<PlainNut> kStyle1Nuts[] = {
    {1.6, {3.2, 1.3}, kSeen},
    {2, {4, 1.6}, kSeen},
    {2.5, {5, 2}, kSeen},
    {3, {5.5, 2.4}, kSeen},
    {4, {7, 3.2}, kSeen},
    {5, {8, 4.7}, kSeen},
    {6, {10, 5.2}, kSeen},
    {8, {13, 6.8}, kSeen},
    {10, {16, 8.4}, kSeen},
    {12, {18, 10.8}, kSeen},
    {14, {21, 12.8}, kSeen},
    {16, {24, 14.8}, kSeen},
    {18, {27, 15.8}, kSeen},
    {20, {30, 18}, kSeen},
    {22, {34, 19.4}, kSeen},
    {24, {36, 21.5}, kSeen},
    {27, {41, 23.8}, kSeen},
    {30, {46, 25.6}, kSeen},
    {36, {55, 31}, kSeen},
    {42, {65, 34}, kSeen},
    {48, {75, 38}, kSeen},
    {56, {85, 45}, kSeen},
    {64, {95, 51}, kSeen},
};

// GB6172 to GB6174. Seen for GB/T 6172.1-2016, ISO 8675 and ISO 4036. For GB6174 nothing above M10
// was found: there these rows are stand-ins.
// d, {s, m}
inline constexpr Row<PlainNut> kThinNuts[] = {
    {1.6, {3.2, 1}, kSeen},
    {2, {4, 1.2}, kSeen},
    {2.5, {5, 1.6}, kSeen},
    {3, {5.5, 1.8}, kSeen},
    {4, {7, 2.2}, kSeen},
    {5, {8, 2.7}, kSeen},
    {6, {10, 3.2}, kSeen},
    {8, {13, 4}, kSeen},
    {10, {16, 5}, kSeen},
    {12, {18, 6}, kSeen},
    {14, {21, 7}, kSeen},
    {16, {24, 8}, kSeen},
    {18, {27, 9}, kSeen},
    {20, {30, 10}, kSeen},
    {22, {34, 11}, kSeen},
    {24, {36, 12}, kSeen},
    {27, {41, 13.5}, kSeen},
    {30, {46, 15}, kSeen},
    {36, {55, 18}, kSeen},
    {42, {65, 21}, kSeen},
    {48, {75, 24}, kSeen},
    {56, {85, 28}, kSeen},
    {64, {95, 32}, kSeen},
};

// GB6175, GB6176. Seen for ISO 4033 and 8674.
// d, {s, m}
inline constexpr Row<PlainNut> kStyle2Nuts[] = {
    {5, {8, 5.1}, kSeen},
    {6, {10, 5.7}, kSeen},
    {8, {13, 7.5}, kSeen},
    {10, {16, 9.3}, kSeen},
    {12, {18, 12}, kSeen},
    {14, {21, 14.1}, kSeen},
    {16, {24, 16.4}, kSeen},
    {20, {30, 20.3}, kSeen},
    {24, {36, 23.9}, kSeen},
    {30, {46, 28.6}, kSeen},
    {36, {55, 34.7}, kSeen},
};

// clang-format on

}  // namespace kit::fastener
