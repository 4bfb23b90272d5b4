// The project record: the inputs as the window shows them, in a fixed order of 38 fields.
#pragma once

#include <optional>
#include <string>

#include "documents/formats.h"
#include "singlebeam/calc/check.h"

namespace kit::singlebeam {

inline constexpr std::size_t kRecordBound = 40;

struct Names {
  std::string project;
  std::string beam;
};

struct Record {
  Names names;
  std::string supportForm;  // an entry of the list of support forms
  Inputs inputs;
};

[[nodiscard]] RecordFields recordFields(const Record& record);

// Nothing for another tool's record, or one whose support form or grade is no entry of its list.
[[nodiscard]] std::optional<Record> parseRecord(const RecordSlots& slots);

}  // namespace kit::singlebeam
