// What the two-way window keeps between runs: fifteen numbers, framed like a project record.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "interpolation/calc/two_way.h"

namespace kit::interpolation {

inline constexpr std::string_view kStateFileName = "evaluation.txt";
inline constexpr std::size_t kStateFileLimit = 1000;  // bytes that are read

struct TwoWayState {
  TwoWayInputs inputs;
  TwoWayResults results;
};

// A value that is not finite is stored as 0. X22 and X2i are stored as the singles they are held
// as, or beyond the single range as the doubles they are.
[[nodiscard]] std::string stateText(const TwoWayState& state);

// Any text is a state: a field that is missing, no finite number, or bytes that are no text in the
// code page, is 0.
[[nodiscard]] TwoWayState parseState(std::string_view text);

}  // namespace kit::interpolation
