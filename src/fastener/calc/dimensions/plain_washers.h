// Nominal dimensions of plain washers, in mm.
#pragma once

#include "fastener/calc/derivation.h"

namespace kit::fastener {

// clang-format off

// GB95. Seen for ISO 7091.
// d, {d1, d2, h}
inline constexpr Row<PlainWasher> kPlainWashersC[] = {
    {5, {5.5, 10, 1}, kSeen},
    {6, {6.6, 12, 1.6}, kSeen},
    {8, {9, 16, 1.6}, kSeen},
    {10, {11, 20, 2}, kSeen},
    {12, {13.5, 24, 2.5}, kSeen},
    {14, {15.5, 28, 2.5}, kSeen},
    {16, {17.5, 30, 3}, kSeen},
    {20, {22, 37, 3}, kSeen},
    {24, {26, 44, 4}, kSeen},
    {30, {33, 56, 4}, kSeen},
    {36, {39, 66, 5}, kSeen},
};

// GB96. Seen for ISO 7093.
// d, {d1, d2, h}
inline constexpr Row<PlainWasher> kLargeWashers[] = {
    {3, {3.2, 9, 0.8}, kSeen},
    {4, {4.3, 12, 1}, kSeen},
    {5, {5.3, 15, 1.2}, kRecalled},
    {6, {6.4, 18, 1.6}, kSeen},
    {8, {8.4, 24, 2}, kSeen},
    {10, {10.5, 30, 2.5}, kSeen},
    {12, {13, 37, 3}, kSeen},
    {14, {15, 44, 3}, kSeen},
    {16, {17, 50, 3}, kSeen},
    {20, {22, 60, 4}, kSeen},
    {24, {26, 72, 5}, kSeen},
    {30, {33, 92, 6}, kSeen},
    {36, {39, 110, 8}, kSeen},
};

// GB5287. Seen for ISO 7094.
// d, {d1, d2, h}
inline constexpr Row<PlainWasher> kExtraLargeWashers[] = {
    {5, {5.5, 18, 2}, kSeen},
    {6, {6.6, 22, 2}, kSeen},
    {8, {9, 28, 3}, kSeen},
    {10, {11, 34, 3}, kSeen},
    {12, {13.5, 44, 4}, kSeen},
    {14, {15.5, 50, 4}, kSeen},
    {16, {17.5, 56, 5}, kSeen},
    {20, {22, 72, 6}, kSeen},
    {24, {26, 85, 6}, kSeen},
    {30, {33, 105, 6}, kSeen},
    {36, {39, 125, 8}, kSeen},
};

// GB848. Seen for ISO 7092.
// d, {d1, d2, h}
inline constexpr Row<PlainWasher> kSmallWashers[] = {
    {1.6, {1.7, 3.5, 0.3}, kSeen},
    {2, {2.2, 4.5, 0.3}, kSeen},
    {2.5, {2.7, 5, 0.5}, kSeen},
    {3, {3.2, 6, 0.5}, kSeen},
    {4, {4.3, 8, 0.5}, kSeen},
    {5, {5.3, 9, 1}, kSeen},
    {6, {6.4, 11, 1.6}, kSeen},
    {8, {8.4, 15, 1.6}, kSeen},
    {10, {10.5, 18, 1.6}, kSeen},
    {12, {13, 20, 2}, kSeen},
    {14, {15, 24, 2.5}, kSeen},
    {16, {17, 28, 2.5}, kSeen},
    {20, {21, 34, 3}, kSeen},
    {24, {25, 39, 4}, kSeen},
    {30, {31, 50, 4}, kSeen},
    {36, {37, 60, 5}, kSeen},
};

// GB97.1, GB97.2. Seen for GB/T 97.1-2002, ISO 7089 and 7090. For GB97.2 nothing below d = 5 was
// found: there these rows are stand-ins.
// d, {d1, d2, h}
inline constexpr Row<PlainWasher> kPlainWashersA[] = {
    {1.6, {1.7, 4, 0.3}, kSeen},
    {2, {2.2, 5, 0.3}, kSeen},
    {2.5, {2.7, 6, 0.5}, kSeen},
    {3, {3.2, 7, 0.5}, kSeen},
    {4, {4.3, 9, 0.8}, kSeen},
    {5, {5.3, 10, 1}, kSeen},
    {6, {6.4, 12, 1.6}, kSeen},
    {8, {8.4, 16, 1.6}, kSeen},
    {10, {10.5, 20, 2}, kSeen},
    {12, {13, 24, 2.5}, kSeen},
    {14, {15, 28, 2.5}, kSeen},
    {16, {17, 30, 3}, kSeen},
    {20, {21, 37, 3}, kSeen},
    {24, {25, 44, 4}, kSeen},
    {30, {31, 56, 4}, kSeen},
    {36, {37, 66, 5}, kSeen},
};

// JB/ZQ4335 was not found. These are the washers of DIN 126, and for 76 and 85 of DIN 125 A.
// d, {d1, d2, h}
inline constexpr Row<PlainWasher> kHeavyBoltWashers[] = {
    {39, {42, 72, 6}, kStandIn},
    {42, {45, 78, 7}, kStandIn},
    {45, {48, 85, 7}, kStandIn},
    {48, {52, 92, 8}, kStandIn},
    {52, {56, 98, 8}, kStandIn},
    {56, {62, 105, 9}, kStandIn},
    {64, {70, 115, 9}, kStandIn},
    {72, {78, 125, 10}, kStandIn},
    {76, {78, 135, 10}, kStandIn},
    {80, {86, 140, 12}, kStandIn},
    {85, {87, 145, 12}, kStandIn},
    {90, {96, 160, 12}, kStandIn},
    {95, {101.5, 167.5, 13}, kStandIn},  // midway between its neighbours
    {100, {107, 175, 14}, kStandIn},
};

// clang-format on

}  // namespace kit::fastener
