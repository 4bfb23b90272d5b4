#include "joint/calc/check.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <variant>

#include "checks/rules.h"
#include "checks/steel.h"
#include "numbers/number_text.h"
#include "numbers/rounding.h"

namespace kit::joint {
namespace {

constexpr double kThinnestPlate = 12;  // mm

std::string_view gradeOf(const Inputs& in) { return in.Joint_Q235 ? "Q235" : "Q345"; }

float single(double value) { return static_cast<float>(value); }

bool soundSizes(auto... values) { return allFinite(values...) && noneNegative(values...); }

bool canBeJudged(const Inputs& in, int rows) {
  for (int number = 1; number <= lastSpan(rows); ++number) {
    if (!soundSizes(in.span(number))) return false;
  }
  return soundSizes(in.b, in.bs, in.ew, in.ef, in.tw, in.a, Num_Read(in.slipFactor)) &&
         (!in.Joint_BeamColumn || soundSizes(in.db, in.dc, in.tc)) &&
         allFinite(in.moment, in.shear);
}

// Distances in mm from the centroid of the rows in use.
struct BoltGroup {
  float efh;           // of the outermost row farther from it
  float secondInside;  // of the second row inside a flange
  float sumOfSquares;  // over all rows
};

// How far the centroid of the rows lies above the middle of the group, in mm. Each row of the
// bottom half is set against its twin in the top half, so a group laid out alike in both halves has
// its centroid exactly at the middle. With an odd count the last row lies between the halves, and
// both chains of spans reach it.
double centroidRise(const auto& ef, int rows) {
  // From the outermost row of its half to each row: odd rows from the top, even rows from the
  // bottom. The middle row of an odd count is reached from the bottom as if it were the next row.
  std::array<double, 11> inward{0, 0, 0, ef(3) + ef(5), ef(4) + ef(6)};
  for (int row = 5; row <= 10; ++row) inward[row] = inward[row - 2] + ef(row + 2);
  double rise = 0;
  for (int row = 1; row + 1 <= rows; row += 2) rise += inward[row + 1] - inward[row];
  if (rows % 2 != 0) rise += (inward[rows + 1] - inward[rows]) / 2;
  return rise / rows;
}

BoltGroup boltGroup(const Inputs& in, int rows) {
  // A record may hold spans that its row count does not use; they must not lengthen the lever arm.
  const auto ef = [&](int number) { return number <= lastSpan(rows) ? in.span(number) : 0; };
  double depth = 0;
  for (int number = 3; number <= kSpanCount; ++number) depth += ef(number);
  const double rise = centroidRise(ef, rows);

  // Counted from 1 and from the outside in: odd rows from the top, even rows from the bottom.
  std::array<float, 11> y{0, Zero_Guard(single(depth / 2 - rise), Eps5),
                          Zero_Guard(single(depth / 2 + rise), Eps5)};
  y[3] = single(y[1] - ef(3) - ef(5));
  y[4] = single(y[2] - ef(4) - ef(6));
  for (int row = 5; row <= 10; ++row) y[row] = single(y[row - 2] - ef(row + 2));

  float sumOfSquares = 0;
  for (int row = 1; row <= rows; ++row) sumOfSquares += y[row] * y[row];
  return {std::max(y[1], y[2]), std::max(y[5], y[6]), Zero_Guard(sumOfSquares, Eps5)};
}

// A plate of t mm worked out with f, the strength of the thinnest plates. A thick plate is of
// weaker steel, and so must be thicker still: t takes the factor of the band it comes out in,
// which may lie beyond the band it went in at. Nothing beyond the thickest band.
std::optional<double> inItsBand(std::string_view grade, double f, double t) {
  const StrengthBand* band = strengthBand(grade, t);
  while (band != nullptr) {
    const double factored = t * std::sqrt(f / band->f);
    const StrengthBand* reached = strengthBand(grade, factored);
    if (reached == band) return factored;
    band = reached;  // thicker, as the factor only grows
  }
  return std::nullopt;
}

// The most that any way of supporting the plate asks for.
std::variant<double, Message> plateThickness(const Inputs& in, std::string_view grade, double f,
                                             double Nt) {
  const double ef = in.ef;
  const double ew = in.ew;
  const double unstiffened = std::sqrt(3000 * ew * Nt / ((ew + 0.5 * in.a) * f));
  const double twoEdge = std::sqrt(6000 * ef * ew * Nt / ((ew * in.b + 2 * ef * (ef + ew)) * f));
  const float threeEdge =
      single(std::sqrt(6000 * ef * ew * Nt / ((ew * (in.b + 2.0 * in.bs) + 4 * (ef * ef)) * f)));
  if (!allFinite(in.a == 0 ? 0 : unstiffened, twoEdge, threeEdge)) return badInput();

  const std::optional<double> twoEdgeNeeds = inItsBand(grade, f, twoEdge);
  const std::optional<double> threeEdgeNeeds = inItsBand(grade, f, threeEdge);
  const std::optional<double> unstiffenedNeeds =
      in.a == 0 ? kThinnestPlate : inItsBand(grade, f, unstiffened);
  if (!twoEdgeNeeds || !threeEdgeNeeds || !unstiffenedNeeds) return thicknessOutOfRange();
  const double most = std::max({*unstiffenedNeeds, *twoEdgeNeeds, double{single(*threeEdgeNeeds)}});
  return std::max(Trunc_1(most), kThinnestPlate);
}

std::optional<PanelZone> panelZone(const Inputs& in, std::string_view grade) {
  const std::optional<int> fv = shearStrength(grade, in.tc);
  if (!fv) return std::nullopt;
  const float tau = single(1.2E6 * std::abs(in.moment) / (in.db * in.dc * in.tc));
  return PanelZone{single(Trunc_1(tau)), static_cast<float>(*fv)};
}

// N/mm2, at the second row inside the flange. That row counts with 0.4 P at the least.
float webStress(const Inputs& in, const BoltGroup& group, double Nt, double P) {
  const float N2 = std::max(single(Nt * (double{group.secondInside} / group.efh)), single(0.4 * P));
  return single(1000.0 * N2 / (in.ew * in.tw));
}

}  // namespace

Inputs guarded(Inputs inputs) {
  for (double* size : {&inputs.b, &inputs.ew, &inputs.db, &inputs.dc}) {
    *size = Zero_Guard(*size, Eps5);
  }
  for (float* size : {&inputs.tc, &inputs.tw}) *size = Zero_Guard(*size, Eps5);
  return inputs;
}

Outcome checkJoint(const Inputs& inputs) {
  const Inputs in = guarded(inputs);
  const RowCount* rows = findEntry(kRowCounts, in.rowCount);
  const BoltSize* size = findEntry(kBoltSizes, in.boltSize);
  if (rows == nullptr || size == nullptr || !canBeJudged(in, rows->n)) return badInput();

  const std::string_view grade = gradeOf(in);
  const double f = baseStrength(grade).value();
  const BoltGroup group = boltGroup(in, rows->n);
  const double P = in.Joint_Grade109 ? size->grade109 : size->grade88;
  const float mu = single(Num_Read(in.slipFactor));

  const float Nt = single(
      Trunc_2(single(1000.0 * std::abs(in.moment) * group.efh / (2.0 * group.sumOfSquares))));
  const float Nvb = single(Trunc_2(single(0.9 * mu * (P - 1.25 * Nt))));
  const double Nv = Trunc_2(0.5 * std::abs(in.shear) / rows->n);
  const float sigma = webStress(in, group, Nt, P);
  if (!allFinite(group.sumOfSquares, Nt, Nvb, Nv, sigma)) return badInput();
  const std::variant<double, Message> t = plateThickness(in, grade, f, Nt);
  if (const auto* refusal = std::get_if<Message>(&t)) return *refusal;

  JointCheck check{rows->n, P, Nt, Nv, Nvb, std::get<double>(t), std::nullopt, sigma > f};
  if (in.Joint_BeamColumn) {
    check.panel = panelZone(in, grade);
    if (!check.panel) return thicknessOutOfRange();
    if (!allFinite(check.panel->tau)) return badInput();
  }
  return check;
}

}  // namespace kit::joint
