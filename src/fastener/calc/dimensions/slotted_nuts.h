// Nominal dimensions of slotted hexagon nuts, in mm.
#pragma once

#include "fastener/calc/derivation.h"

namespace kit::fastener {

// clang-format off

// GB6178, GB9457.
// d, {s, m, w, n, de}
inline constexpr Row<SlottedNut> kStyle1SlottedNuts[] = {
    {4, {7, 5, 3.2, 1.2, 0}, kRecalled},
    {5, {8, 6.7, 4.7, 1.4, 0}, kRecalled},
    {6, {10, 7.7, 5.2, 2, 0}, kRecalled},
    {8, {13, 9.8, 6.8, 2.5, 0}, kRecalled},
    {10, {16, 12.4, 8.4, 2.8, 0}, kRecalled},
    {12, {18, 15.8, 10.8, 3.5, 0}, kRecalled},
    {14, {21, 17.8, 12.8, 3.5, 0}, kRecalled},
    {16, {24, 20.8, 14.8, 4.5, 0}, kRecalled},
    {18, {27, 21.8, 15.8, 4.5, 25}, kRecalled},
    {20, {30, 24, 18, 4.5, 28}, kRecalled},
    {22, {34, 27.4, 19.4, 5.5, 30}, kRecalled},
    {24, {36, 29.5, 21.5, 5.5, 34}, kRecalled},
    {27, {41, 31.8, 23.8, 5.5, 38}, kRecalled},
    {30, {46, 34.6, 25.6, 7, 42}, kRecalled},
    {33, {50, 37.7, 28.7, 7, 46}, kRecalled},
    {36, {55, 40, 31, 7, 50}, kRecalled},
};

// GB6179.
// d, {s, m, w, n, de}
inline constexpr Row<SlottedNut> kStyle1SlottedNutsC[] = {
    {5, {8, 7.6, 5.6, 1.4, 0}, kRecalled},
    {6, {10, 8.9, 6.4, 2, 0}, kRecalled},
    {8, {13, 10.94, 7.94, 2.5, 0}, kRecalled},
    {10, {16, 13.54, 9.54, 2.8, 0}, kRecalled},
    {12, {18, 17.17, 12.17, 3.5, 0}, kRecalled},
    {14, {21, 18.9, 13.9, 3.5, 0}, kRecalled},
    {16, {24, 21.9, 15.9, 4.5, 0}, kRecalled},
    {20, {30, 25, 19, 4.5, 0}, kRecalled},
    {24, {36, 30.3, 22.3, 5.5, 0}, kRecalled},
    {30, {46, 35.4, 26.4, 7, 0}, kRecalled},
    {36, {55, 40.9, 31.9, 7, 0}, kRecalled},
};

// GB6180, GB9458.
// d, {s, m, w, n, de}
inline constexpr Row<SlottedNut> kStyle2SlottedNuts[] = {
    {5, {8, 7.1, 5.1, 1.4, 0}, kRecalled},
    {6, {10, 8.2, 5.7, 2, 0}, kRecalled},
    {8, {13, 10.5, 7.5, 2.5, 0}, kRecalled},
    {10, {16, 13.3, 9.3, 2.8, 0}, kRecalled},
    {12, {18, 17, 12, 3.5, 0}, kRecalled},
    {14, {21, 19.1, 14.1, 3.5, 0}, kRecalled},
    {16, {24, 22.4, 16.4, 4.5, 0}, kRecalled},
    {18, {27, 23.6, 17.6, 4.5, 25}, kRecalled},
    {20, {30, 26.3, 20.3, 4.5, 28}, kRecalled},
    {22, {34, 29.8, 21.8, 5.5, 30}, kRecalled},
    {24, {36, 31.9, 23.9, 5.5, 34}, kRecalled},
    {27, {41, 34.7, 26.7, 5.5, 38}, kRecalled},
    {30, {46, 37.6, 28.6, 7, 42}, kRecalled},
    {33, {50, 41.5, 32.5, 7, 46}, kRecalled},
    {36, {55, 43.7, 34.7, 7, 50}, kRecalled},
};

// GB6181, GB9459.
// d, {s, m, w, n, de}
inline constexpr Row<SlottedNut> kThinSlottedNuts[] = {
    {5, {8, 5.1, 3.1, 1.4, 0}, kRecalled},
    {6, {10, 5.7, 3.2, 2, 0}, kRecalled},
    {8, {13, 7.5, 4.5, 2.5, 0}, kRecalled},
    {10, {16, 9.3, 5.3, 2.8, 0}, kRecalled},
    {12, {18, 12, 7, 3.5, 0}, kRecalled},
    {14, {21, 14.1, 9.1, 3.5, 0}, kRecalled},
    {16, {24, 16.4, 10.4, 4.5, 0}, kRecalled},
    {18, {27, 17.6, 11.6, 4.5, 0}, kRecalled},
    {20, {30, 20.3, 14.3, 4.5, 0}, kRecalled},
    {22, {34, 21.8, 14.8, 5.5, 0}, kRecalled},
    {24, {36, 23.9, 15.9, 5.5, 0}, kRecalled},
    {27, {41, 26.7, 18.7, 5.5, 0}, kRecalled},
    {30, {46, 28.6, 19.6, 7, 0}, kRecalled},
    {33, {50, 32.5, 23.5, 7, 0}, kRecalled},
    {36, {55, 34.7, 25.7, 7, 0}, kRecalled},
};

// clang-format on

}  // namespace kit::fastener
