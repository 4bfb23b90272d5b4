/*
 * Declares the text report of a column base, put together from its inputs and two finished checks.
 */
#pragma once

#include <string>

#include "anchor/calc/check.h"

namespace kit::anchor {

[[nodiscard]] std::string reportText(const Names& names, const std::string& dateTime,
                                     const Inputs& base, const BoltCheck& bolts,
                                     const ConcreteCheck& concrete);

}  // namespace kit::anchor
