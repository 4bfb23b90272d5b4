#include "interpolation/calc/state.h"

#include <cmath>

#include "documents/formats.h"
#include "numbers/number_text.h"
#include "numbers/rounding.h"

namespace kit::interpolation {
namespace {

auto finiteOrZero(auto value) { return std::isfinite(value) ? value : 0; }

std::string field(auto value) { return Num_SignText(finiteOrZero(value)); }

// Seven digits of the single it is held as; beyond the single range the double itself, so that it
// comes back as it was shown and the calculation still refuses it.
std::string singleField(double value) {
  const float held = single(value);
  return std::isinf(held) && std::isfinite(value) ? field(value) : field(held);
}

// An older file holds equal bounds as they were nudged apart for the calculation.
void undoNudges(TwoWayInputs& in) {
  if (in.A2 - in.A1 == Eps4) in.A2 = in.A1;
  if (in.B2 - single(in.B1) == Eps4) in.B2 = Num_Read(Num_Text(single(in.B1)));
}

}  // namespace

std::string stateText(const TwoWayState& state) {
  const auto& [in, out] = state;
  return Record_Join({field(in.A1), field(in.A2), field(in.Ai), field(in.B1), field(in.B2),
                      field(in.Bj), field(in.X11), field(in.X12), field(in.X21),
                      singleField(in.X22), field(out.X1i), field(out.Xj1), field(out.Xji),
                      field(out.Xj2), singleField(out.X2i)});
}

TwoWayState parseState(std::string_view text) {
  // Slots enough for the fifteen fields, and for a text of nothing but field end marks.
  const RecordSlots slots = Record_Split(text, text.size() + 15).value();
  // A field with bytes that are no text in the code page is damaged, as is one that is no number.
  const auto at = [&slots](std::size_t slot) {
    return isCodePageText(slots[slot]) ? finiteOrZero(Num_Read(slots[slot])) : 0;
  };
  TwoWayState state{
      .inputs = {at(1), at(2), at(3), at(4), at(5), at(6), at(7), at(8), at(9), at(10)},
      .results = {at(11), at(12), at(13), at(14), at(15)}};
  undoNudges(state.inputs);
  return state;
}

}  // namespace kit::interpolation
