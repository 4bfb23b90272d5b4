#pragma once

#include <optional>
#include <utility>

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

  // Null before the first check, after a refusal, and while the inputs differ from those checked.
  [[nodiscard]] const Result* currentFor(const Inputs& inputs) const {
    return result_ && inputs == inputs_ ? &*result_ : nullptr;
  }

 private:
  Inputs inputs_{};
  std::optional<Result> result_;
};

}  // namespace kit
