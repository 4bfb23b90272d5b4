#pragma once

#include <optional>

#include "documents/formats.h"
#include "joint/calc/inputs.h"

namespace kit::joint {

inline constexpr std::size_t kRecordBound = 40;

// ef1 to ef13, then b, bs, ew, ef, db, dc, tc, tw and a.
using DimensionTexts = std::array<std::string, kSpanCount + 9>;

// The window's inputs as typed, in the order of the file.
struct Record {
  Names names;
  bool Joint_TypeFlag;    // a splice, not a beam-to-column joint
  bool Joint_LayoutFlag;  // asymmetric
  std::string rowCount;
  DimensionTexts dimensions;
  std::string boltSize;
  bool Joint_GradeFlag;  // 8.8, not 10.9
  std::string slipFactor;
  bool Joint_SteelFlag;  // Q345, not Q235
  std::string moment;
  std::string shear;
};

[[nodiscard]] RecordFields recordFields(const Record& record);

// Nothing when the tool tag is not the joint's or a flag is no number.
[[nodiscard]] std::optional<Record> parseRecord(const RecordSlots& slots);

}  // namespace kit::joint
