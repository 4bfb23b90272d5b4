/*
 * Reads diameter and pitch out of a size text, and finishes what the dimension rows yield: a
 * thread run for pieces, a rounded mass for volumes.
 */
#include "fastener/calc/derivation.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "numbers/number_text.h"

namespace kit::fastener {
namespace {

constexpr Thread kCoarseThreads[] = {
    {1.6, 0.35}, {2, 0.4},  {2.5, 0.45}, {3, 0.5},  {4, 0.7},  {5, 0.8},  {6, 1},
    {8, 1.25},   {10, 1.5}, {12, 1.75},  {14, 2},   {16, 2},   {18, 2.5}, {20, 2.5},
    {22, 2.5},   {24, 3},   {27, 3},     {30, 3.5}, {33, 3.5}, {36, 4},   {39, 4},
    {42, 4.5},   {48, 5},   {56, 5.5},   {64, 6},
};

}  // namespace

Thread threadOf(std::string_view size) {
  constexpr std::string_view kTimes = "×";
  // A text without a digit makes substr throw std::out_of_range.
  const double d = Num_Read(size.substr(size.find_first_of("0123456789")));
  if (const std::size_t times = size.find(kTimes); times != std::string_view::npos) {
    return {d, Num_Read(size.substr(times + kTimes.size()))};
  }
  const Thread* coarse = std::ranges::find(kCoarseThreads, d, &Thread::d);
  // "M10" gives pitch 1.5. A diameter of 45 has no row and gives 0, at which derived passes over
  // formulas that need a thread.
  return {d, coarse != std::end(kCoarseThreads) ? coarse->pitch : 0};
}

PieceOf inSeries(PieceOf pieces) {
  return [pieces = std::move(pieces)](std::string_view size) {
    Piece piece = pieces(size);
    // Set after the wrapped call, so it overrides the run chosen there.
    piece.run = ThreadRun::Series;
    return piece;
  };
}

MassPerThousand massPerThousand(double volume) {
  // For 1234 mm3, 9.6869 kg per thousand becomes 9.69.
  return {std::round(1000 * steelMass(volume) * 100) / 100};
}

}  // namespace kit::fastener
