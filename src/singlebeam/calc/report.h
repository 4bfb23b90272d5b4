#pragma once

#include <string>

#include "singlebeam/calc/check.h"
#include "singlebeam/calc/record.h"

namespace kit::singlebeam {

// The labels of the window, as a check fills them in.
struct ResultTexts {
  std::string RA, RB, Mmax, sigma, tauA, tauB, fmax, ratio;
};
[[nodiscard]] ResultTexts resultTexts(const Check& check);

[[nodiscard]] std::string reportText(const Names& names, const std::string& dateTime,
                                     const Check& check);

}  // namespace kit::singlebeam
