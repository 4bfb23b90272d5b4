#include "joint/calc/check.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <variant>
#include <vector>

#include "checks/rules.h"
#include "checks/steel.h"
#include "numbers/number_text.h"
#include "numbers/rounding.h"

namespace kit::joint {
namespace {

constexpr double kThinnestPlate = 12;  // mm

std::string_view gradeOf(const Inputs& in) { return in.Joint_Q235 ? "Q235" : "Q345"; }

float single(double value) { return static_cast<float>(value); }

// Whether every box that the check reads holds a number: the spans in use among them, and the
// panel zone of a beam-to-column joint.
bool allNumbers(const Inputs& in, int rows) {
  bool numbers = allFinite(in.b, in.bs, in.ew, in.ef, in.tw, in.a, in.moment, in.shear, in.span(1),
                           in.span(2)) &&
                 (!in.Joint_BeamColumn || allFinite(in.db, in.dc, in.tc));
  for (int number = 3; number <= lastSpan(rows); ++number) {
    numbers = numbers && allFinite(in.span(number));
  }
  return numbers;
}

bool spansPositive(const Inputs& in, int rows) {
  for (int number = 3; number <= lastSpan(rows); ++number) {
    if (!allPositive(in.span(number))) return false;
  }
  return true;
}

// The first size of plate or panel that is none, named as its box names it on being left.
std::optional<Message> sizeThatIsNone(const Inputs& in) {
  if (in.b == 0) return notice("截面宽不应为 0 ");
  if (in.b < 0) return notice("截面宽不应 ≤ 0 ");
  std::vector<std::pair<const char*, double>> sizes{{"ew", in.ew}, {"ef", in.ef}};
  if (in.Joint_BeamColumn) sizes.insert(sizes.end(), {{"db", in.db}, {"dc", in.dc}, {"tc", in.tc}});
  for (const auto& [name, size] : sizes) {
    if (size <= 0) return notice(std::string(name) + " 不应 ≤ 0 ");
  }
  return std::nullopt;
}

// Sizes that contradict one another.
std::optional<Message> contradiction(const Inputs& in, int rows) {
  // The edge distances may be left at 0, as no formula takes them; below 0 a row is off the plate.
  if (!noneNegative(in.span(1), in.span(2))) return notice("螺栓排超出端板：ef1、ef2 不应小于 0！");
  // Each column of bolts stands ew clear of its face of the web.
  if (2 * in.ew + in.tw >= in.b) return notice("两列螺栓的间距 2*ew+tw 应小于端板宽度 b！");
  // The outermost rows stand on the extensions of the plate, beyond the flanges; the spans between
  // them reach from flange to flange, which the beam's end depth holds.
  double betweenFlanges = 0;
  for (int number = 5; number <= lastSpan(rows); ++number) betweenFlanges += in.span(number);
  if (in.Joint_BeamColumn && betweenFlanges > in.db) {
    return notice("两翼缘之间的螺栓位置尺寸之和不应大于梁端高度 db！");
  }
  return std::nullopt;
}

// Why the inputs describe no joint, or nothing. μ stays in the single precision the joint holds it
// in, and meets its limit in that precision.
std::optional<Message> refusalOf(const Inputs& in, int rows, float mu) {
  if (!allNumbers(in, rows) || !allFinite(mu)) return badInput();
  if (std::optional<Message> refusal = sizeThatIsNone(in)) return refusal;
  // A plate without a stiffener has bs 0, and one stiffened everywhere a 0.
  if (!spansPositive(in, rows) || !allPositive(in.tw) || !noneNegative(in.bs, in.a)) {
    return badInput();
  }
  if (!slipFactorWithinRange(mu)) return slipFactorOutOfRange();
  return contradiction(in, rows);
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
struct Candidate {
  double t;  // mm
  int f;     // N/mm2, of the band that t lies in, with which the formula gives t directly
};

std::optional<Candidate> inItsBand(std::string_view grade, double f, double t) {
  const StrengthBand* band = strengthBand(grade, t);
  while (band != nullptr) {
    const double factored = t * std::sqrt(f / band->f);
    const StrengthBand* reached = strengthBand(grade, factored);
    if (reached == band) return Candidate{factored, band->f};
    band = reached;  // thicker, as the factor only grows
  }
  return std::nullopt;
}

struct Plate {
  double t;  // mm
  PlateRegion governs;
  int f;  // N/mm2
};

// The most that any way of supporting the plate asks for, and at least the thinnest plate. Where
// a equals 0 no part of the plate is unstiffened.
std::variant<Plate, Message> plateThickness(const Inputs& in, std::string_view grade, double f,
                                            double Nt) {
  const double ef = in.ef;
  const double ew = in.ew;
  const double unstiffened = std::sqrt(3000 * ew * Nt / ((ew + 0.5 * in.a) * f));
  const double twoEdge = std::sqrt(6000 * ef * ew * Nt / ((ew * in.b + 2 * ef * (ef + ew)) * f));
  const float threeEdge =
      single(std::sqrt(6000 * ef * ew * Nt / ((ew * (in.b + 2.0 * in.bs) + 4 * (ef * ef)) * f)));
  if (!allFinite(in.a == 0 ? 0 : unstiffened, twoEdge, threeEdge)) return badInput();

  const std::optional<Candidate> twoEdgeNeeds = inItsBand(grade, f, twoEdge);
  std::optional<Candidate> threeEdgeNeeds = inItsBand(grade, f, threeEdge);
  const std::optional<Candidate> unstiffenedNeeds =
      in.a == 0 ? Candidate{0, 0} : inItsBand(grade, f, unstiffened);
  if (!twoEdgeNeeds || !threeEdgeNeeds || !unstiffenedNeeds) return thicknessOutOfRange();
  threeEdgeNeeds->t = single(threeEdgeNeeds->t);

  // Two edges first; another region only where it asks for more.
  Plate most{twoEdgeNeeds->t, PlateRegion::TwoEdges, twoEdgeNeeds->f};
  for (const auto& [needs, region] : {std::pair{*unstiffenedNeeds, PlateRegion::Unstiffened},
                                      std::pair{*threeEdgeNeeds, PlateRegion::ThreeEdges}}) {
    if (needs.t > most.t) most = {needs.t, region, needs.f};
  }
  most.t = Trunc_1(most.t);
  if (most.t < kThinnestPlate) return Plate{kThinnestPlate, PlateRegion::Thinnest, 0};
  return most;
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

Outcome checkJoint(const Inputs& in) {
  const RowCount* rows = findEntry(kRowCounts, in.rowCount);
  const BoltSize* size = findEntry(kBoltSizes, in.boltSize);
  if (rows == nullptr || size == nullptr) return badInput();
  const float mu = single(Num_ReadOrNaN(in.slipFactor));
  if (std::optional<Message> refusal = refusalOf(in, rows->n, mu)) return *refusal;

  const std::string_view grade = gradeOf(in);
  const double f = baseStrength(grade).value();
  const BoltGroup group = boltGroup(in, rows->n);
  const double P = in.Joint_Grade109 ? size->grade109 : size->grade88;

  const float Nt = single(
      Trunc_2(single(1000.0 * std::abs(in.moment) * group.efh / (2.0 * group.sumOfSquares))));
  const float Nvb = single(Trunc_2(single(0.9 * mu * (P - 1.25 * Nt))));
  const double Nv = Trunc_2(0.5 * std::abs(in.shear) / rows->n);
  const float sigma = webStress(in, group, Nt, P);
  if (!allFinite(group.sumOfSquares, Nt, Nvb, Nv, sigma)) return badInput();
  const std::variant<Plate, Message> plate = plateThickness(in, grade, f, Nt);
  if (const auto* refusal = std::get_if<Message>(&plate)) return *refusal;
  const auto [t, region, plateStrength] = std::get<Plate>(plate);

  JointCheck check{rows->n, P, Nt, Nv, Nvb, t, region, plateStrength, std::nullopt, sigma > f};
  if (in.Joint_BeamColumn) {
    check.panel = panelZone(in, grade);
    if (!check.panel) return thicknessOutOfRange();
    if (!allFinite(check.panel->tau)) return badInput();
  }
  return check;
}

}  // namespace kit::joint
