/*
 * Declares the text report of a joint, whether its check passed or failed.
 */
#pragma once

#include <string>

#include "joint/calc/check.h"

namespace kit::joint {

[[nodiscard]] std::string reportText(const Names& names, const std::string& dateTime,
                                     const Inputs& inputs, const JointCheck& check);

}  // namespace kit::joint
