#pragma once

#include <optional>
#include <string>

#include "beam/calc/check.h"
#include "documents/formats.h"

namespace kit::beam {

inline constexpr std::size_t kRecordBound = 20;

// A design as it is typed, which is also how it is stored.
struct Record {
  std::string name;
  std::string span;
  std::string spacing;
  std::string deadLoad;
  std::string liveLoad;
  std::string deadFactor;
  std::string liveFactor;
  std::string deflectionLimit;
  SectionTexts section;
};

[[nodiscard]] Inputs inputsOf(const Record& record);

[[nodiscard]] RecordFields recordFields(const Record& record);
[[nodiscard]] std::optional<Record> parseRecord(const RecordSlots& slots);

}  // namespace kit::beam
