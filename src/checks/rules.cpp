#include "checks/rules.h"

#include "numbers/number_text.h"

namespace kit {

std::string withoutBlanks(std::string_view text) {
  std::string packed(text);
  std::erase(packed, ' ');
  return packed;
}

std::optional<double> deflectionLimit(std::string_view text) {
  std::string denominator = withoutBlanks(text);
  for (const std::string_view span : {"L/", "l/", "1/"}) {
    if (denominator.starts_with(span)) {
      denominator.erase(0, span.size());
      break;
    }
  }
  // Read leniently, "2/500" or "1／250" would be a limit of 2 or 1, which passes any beam.
  const std::optional<double> n = Num_ReadStrict(denominator);
  return n && std::isfinite(*n) && *n > 0 ? n : std::nullopt;
}

}  // namespace kit
