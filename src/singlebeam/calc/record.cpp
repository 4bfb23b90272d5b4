/*
 * Converts a Record to a flat list of texts and back. recordFields() writes the fields in a fixed
 * order that ends with the tool tag, and parseRecord() picks them up again by slot number,
 * counting from 1. The order of the one and the numbers of the other therefore have to change
 * together. Support form and grade must match an entry of their tables, while the other texts are
 * taken over without a check here.
 */
#include "singlebeam/calc/record.h"

#include "checks/rules.h"

namespace kit::singlebeam {
namespace {

constexpr const char* kToolTag = "SingleBeam";
// Eight leading fields, three groups of six load texts and twelve closing ones, the tag being the
// last: 8 + 18 + 12 = 38.
constexpr std::size_t kFields = 38;

// Moments first, then distributed and point loads, each with its factors after its totals.
void appendLoads(RecordFields& fields, const LoadTexts& loads) {
  fields.insert(fields.end(), {loads.dead, loads.live, loads.characteristic, loads.design,
                               loads.deadFactor, loads.liveFactor});
}

// The slots hold the totals before the factors, unlike the members of LoadTexts. With first = 15
// the totals are in 17 and 18 and the factors in 19 and 20.
LoadTexts loadsAt(const RecordSlots& slots, std::size_t first) {
  return {.dead = slots[first],
          .live = slots[first + 1],
          .deadFactor = slots[first + 4],
          .liveFactor = slots[first + 5],
          .characteristic = slots[first + 2],
          .design = slots[first + 3]};
}

// The entry itself, so that the list shows it as it has it.
template <typename Table>
std::optional<std::string> entryOf(const Table& table, std::string_view text) {
  const std::optional<std::size_t> index = entryIndex(table, text);
  return index ? std::optional(std::string(table[*index])) : std::nullopt;
}

}  // namespace

// A field added anywhere but at the end shifts the slots of those after it, the tag included.
RecordFields recordFields(const Record& record) {
  const Inputs& in = record.inputs;
  RecordFields fields{
      record.names.project, record.names.beam, record.supportForm, in.code, in.L, in.a, in.b, in.c};
  appendLoads(fields, in.moment);
  appendLoads(fields, in.spread);
  appendLoads(fields, in.point);
  fields.insert(fields.end(), {in.sectionTag, in.caption, in.Ix, in.Wx, in.Sx, in.G, in.tf, in.tw,
                               in.grade, in.gammaX, in.deflectionLimit, kToolTag});
  return fields;
}

std::optional<Record> parseRecord(const RecordSlots& slots) {
  // The size is tested first because the tag's slot is read next: slot 38 exists only from 39
  // slots on. Further slots are ignored.
  if (slots.size() <= kFields || slots[kFields] != kToolTag) return std::nullopt;
  const std::optional<std::string> supportForm = entryOf(kSupportForms, slots[3]);
  const std::optional<std::string> grade = entryOf(kSteelGrades, slots[35]);
  if (!supportForm || !grade) return std::nullopt;
  return Record{.names = {slots[1], slots[2]},
                .supportForm = *supportForm,
                .inputs = {.code = slots[4],
                           .L = slots[5],
                           .a = slots[6],
                           .b = slots[7],
                           .c = slots[8],
                           .point = loadsAt(slots, 21),
                           .spread = loadsAt(slots, 15),
                           .moment = loadsAt(slots, 9),
                           .sectionTag = slots[27],
                           .caption = slots[28],
                           .Ix = slots[29],
                           .Wx = slots[30],
                           .Sx = slots[31],
                           .G = slots[32],
                           .tf = slots[33],
                           .tw = slots[34],
                           .grade = *grade,
                           .gammaX = slots[36],
                           .deflectionLimit = slots[37]}};
}

}  // namespace kit::singlebeam
