#pragma once

#include <optional>

#include "anchor/calc/inputs.h"
#include "documents/formats.h"

namespace kit::anchor {

inline constexpr std::size_t kRecordBound = 15;

struct Record {
  Names names;
  Inputs inputs;
  // M, N, L, B and d as an opened record writes them into their boxes: the number read from its
  // field, or the field itself where that holds no number or none that is finite, so that the
  // check refuses it.
  std::array<std::string, 5> boxTexts;
};

// Nothing when the record could never be opened again.
[[nodiscard]] std::optional<RecordFields> recordFields(const Record& record);

// The record has no tool tag; it is known by its bolt count and steel grade.
[[nodiscard]] std::optional<Record> parseRecord(const RecordSlots& slots);

}  // namespace kit::anchor
