// The inputs of the single-span designer as it opens, for tests that start from them.
#pragma once

#include "singlebeam/calc/check.h"

namespace kit::singlebeam {

inline Inputs openingInputs() {
  return {.code = "1-1",
          .L = "6",
          .point = {"36", "36", "1.2", "1.4", "72", "93.6"},
          .spread = {"6", "6", "1.2", "1.4", "12", "15.6"},
          .moment = {"108", "108", "1.2", "1.4", "216", "280.8"},
          .sectionTag = "H型钢",
          .caption = "H型钢：350*200*6*8",
          .Ix = "11221.81",
          .Wx = "641.24",
          .Sx = "357.26",
          .G = "40.85",
          .tf = "8",
          .tw = "6",
          .grade = "Q235",
          .gammaX = "1.05",
          .deflectionLimit = "L/250"};
}

}  // namespace kit::singlebeam
