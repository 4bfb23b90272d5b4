// The check of an isolated footing. Its verdict covers the base pressures alone.
#pragma once

#include <optional>
#include <vector>

#include "checks/message.h"
#include "foundation/calc/pad.h"

namespace kit::foundation {

// A check may stop part of the way; it then has the results that it reached, and no verdict.
struct Check {
  bool refused = false;  // the inputs describe no footing
  std::optional<Pressures> pressures;
  std::optional<Pad> pad;
  std::vector<Message> messages;  // in the order of showing
};

// A column wider than its base stands on nothing that the base could spread.
[[nodiscard]] Message columnOffTheBase();
// A footing whose base does not bear on the ground has no base pressures to judge.
[[nodiscard]] Message partialLiftOff();  // over more than a quarter of its length
[[nodiscard]] Message wholeLiftOff();    // over all of it, under a net uplift

[[nodiscard]] Check checkFooting(const Inputs& in);

}  // namespace kit::foundation
