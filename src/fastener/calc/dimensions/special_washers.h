// Nominal dimensions of spherical, taper and spring washers, in mm.
#pragma once

#include "fastener/calc/derivation.h"

namespace kit::fastener {

// clang-format off

// GB849.
// d, {d1, D, h, SR}
inline constexpr Row<SphericalWasher> kSphericalWashers[] = {
    {6, {6.4, 12.5, 3, 10}, kRecalled},
    {8, {8.4, 17, 4, 12}, kRecalled},
    {10, {10.5, 21, 4, 16}, kRecalled},
    {12, {13, 24, 5, 20}, kRecalled},
    {16, {17, 30, 6, 25}, kRecalled},
    {20, {21, 37, 6.6, 32}, kRecalled},
    {24, {25, 44, 9.6, 36}, kRecalled},
    {30, {31, 56, 9.8, 40}, kRecalled},
    {36, {37, 66, 12, 50}, kRecalled},
    {42, {43, 78, 16, 63}, kRecalled},
    {48, {50, 92, 20, 70}, kRecalled},
};

// GB850.
// d, {d1, D, h, D1}
inline constexpr Row<ConicalSeat> kConicalSeats[] = {
    {6, {8, 12.5, 2.6, 12}, kRecalled},
    {8, {10, 17, 3.2, 16}, kRecalled},
    {10, {12.5, 21, 4, 18}, kRecalled},
    {12, {16, 24, 4.7, 23.5}, kRecalled},
    {16, {20, 30, 5.1, 29}, kRecalled},
    {20, {25, 37, 6.6, 34}, kRecalled},
    {24, {30, 44, 6.8, 38.5}, kRecalled},
    {30, {36, 56, 9.9, 45.2}, kRecalled},
    {36, {43, 66, 14.3, 64}, kRecalled},
    {42, {50, 78, 14.4, 69}, kRecalled},
    {48, {60, 92, 17.4, 78.6}, kRecalled},
};

// GB852.
// d, {d1, B, H, H1}
inline constexpr Row<TaperWasher> kIBeamWashers[] = {
    {6, {6.6, 16, 2, 4.7}, kRecalled},
    {8, {9, 18, 2, 5}, kRecalled},
    {10, {11, 22, 2, 5.7}, kRecalled},
    {12, {13.5, 28, 2, 6.7}, kRecalled},
    {16, {17.5, 35, 2, 7.8}, kRecalled},
    {18, {20, 40, 3, 9.7}, kRecalled},
    {20, {22, 40, 3, 9.7}, kRecalled},
    {22, {24, 40, 3, 9.7}, kRecalled},
    {24, {26, 50, 3, 11.3}, kRecalled},
    {27, {30, 50, 3, 11.3}, kRecalled},
    {30, {33, 60, 3, 13}, kRecalled},
    {36, {39, 70, 3, 14.7}, kRecalled},
};

// GB853.
// d, {d1, B, H, H1}
inline constexpr Row<TaperWasher> kChannelWashers[] = {
    {6, {6.6, 16, 2, 3.6}, kRecalled},
    {8, {9, 18, 2, 3.8}, kRecalled},
    {10, {11, 22, 2, 4.2}, kRecalled},
    {12, {13.5, 28, 2, 4.8}, kRecalled},
    {16, {17.5, 35, 2, 5.4}, kRecalled},
    {18, {20, 40, 3, 7}, kRecalled},
    {20, {22, 40, 3, 7}, kRecalled},
    {22, {24, 40, 3, 7}, kRecalled},
    {24, {26, 50, 3, 8}, kRecalled},
    {27, {30, 50, 3, 8}, kRecalled},
    {30, {33, 60, 3, 9}, kRecalled},
    {36, {39, 70, 3, 10}, kRecalled},
};

// GB93. Seen for GB/T 93-2025.
// d, {d1, s, b}
inline constexpr Row<SpringWasher> kSpringWashers[] = {
    {2, {2.1, 0.5, 0.5}, kSeen},
    {2.5, {2.6, 0.65, 0.65}, kSeen},
    {3, {3.1, 0.8, 0.8}, kSeen},
    {4, {4.1, 1.1, 1.1}, kSeen},
    {5, {5.1, 1.3, 1.3}, kSeen},
    {6, {6.1, 1.6, 1.6}, kSeen},
    {8, {8.1, 2.1, 2.1}, kSeen},
    {10, {10.2, 2.6, 2.6}, kSeen},
    {12, {12.2, 3.1, 3.1}, kSeen},
    {14, {14.2, 3.6, 3.6}, kSeen},
    {16, {16.2, 4.1, 4.1}, kSeen},
    {18, {18.2, 4.5, 4.5}, kSeen},
    {20, {20.2, 5, 5}, kSeen},
    {22, {22.3, 5.5, 5.5}, kSeen},
    {24, {24.3, 6, 6}, kSeen},
    {27, {27.3, 6.8, 6.8}, kSeen},
    {30, {30.3, 7.5, 7.5}, kSeen},
    {33, {33.3, 8.5, 8.5}, kSeen},
    {36, {36.3, 9, 9}, kSeen},
    {39, {39.3, 10, 10}, kSeen},
    {42, {42.3, 10.5, 10.5}, kSeen},
    {45, {45.3, 11, 11}, kSeen},
    {48, {48.3, 12, 12}, kSeen},
};

// GB859.
// d, {d1, s, b}
inline constexpr Row<SpringWasher> kLightSpringWashers[] = {
    {3, {3.1, 0.6, 1}, kRecalled},
    {4, {4.1, 0.8, 1.2}, kRecalled},
    {5, {5.1, 1.1, 1.5}, kRecalled},
    {6, {6.1, 1.3, 2}, kRecalled},
    {8, {8.1, 1.6, 2.5}, kRecalled},
    {10, {10.2, 2, 3}, kRecalled},
    {12, {12.2, 2.5, 3.5}, kRecalled},
    {14, {14.2, 3, 4}, kRecalled},
    {16, {16.2, 3.2, 4.5}, kRecalled},
    {18, {18.2, 3.6, 5}, kRecalled},
    {20, {20.2, 4, 5.5}, kRecalled},
    {22, {22.5, 4.5, 6}, kRecalled},
    {24, {24.5, 5, 7}, kRecalled},
    {27, {27.5, 5.5, 8}, kRecalled},
    {30, {30.5, 6, 9}, kRecalled},
};

// GB7244.
// d, {d1, s, b}
inline constexpr Row<SpringWasher> kHeavySpringWashers[] = {
    {6, {6.1, 1.8, 2.6}, kRecalled},
    {8, {8.1, 2.4, 3.2}, kRecalled},
    {10, {10.2, 3, 3.8}, kRecalled},
    {12, {12.2, 3.5, 4.3}, kRecalled},
    {14, {14.2, 4.1, 4.8}, kRecalled},
    {16, {16.2, 4.8, 5.3}, kRecalled},
    {18, {18.2, 5.3, 5.8}, kRecalled},
    {20, {20.2, 6, 6.4}, kRecalled},
    {22, {22.5, 6.6, 7.2}, kRecalled},
    {24, {24.5, 7.1, 7.5}, kRecalled},
    {27, {27.5, 8, 8.5}, kRecalled},
    {30, {30.5, 9, 9.3}, kRecalled},
    {33, {33.5, 9.9, 10.2}, kRecalled},
    {36, {36.5, 10.8, 11}, kRecalled},
};

// clang-format on

}  // namespace kit::fastener
