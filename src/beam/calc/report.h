/*
 * Declares the text report of one beam check, built from its stored results.
 */
#pragma once

#include <string>

#include "beam/calc/check.h"

namespace kit::beam {

// check.inputs.limit must hold a value, because the report prints it.
[[nodiscard]] std::string reportText(const std::string& beamName, const std::string& dateTime,
                                     const Check& check);

}  // namespace kit::beam
