#pragma once

#include <optional>
#include <utility>
#include <variant>

#include "checks/message.h"

namespace kit {

// The result of a window's latest check with the inputs it was made on. A report is written only
// from a check that is still current. Names of projects and members are no inputs.
template <typename Inputs, typename Result>
class LastCheck {
 public:
  // A refused check has no result, and voids the one before it.
  void store(Inputs inputs, std::optional<Result> result) {
    inputs_ = std::move(inputs);
    result_ = std::move(result);
  }
  void store(Inputs inputs, const std::variant<Result, Message>& outcome) {
    const Result* result = std::get_if<Result>(&outcome);
    store(std::move(inputs), result ? std::optional(*result) : std::nullopt);
  }

  // Null before the first check, after a refusal, and while the inputs differ from those checked.
  [[nodiscard]] const Result* currentFor(const Inputs& inputs) const {
    return result_ && inputs == inputs_ ? &*result_ : nullptr;
  }

 private:
  Inputs inputs_{};
  std::optional<Result> result_;
};

}  // namespace kit
