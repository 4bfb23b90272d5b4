/*
 * Draws each load case from two sources: a table of layouts, and a loading worked out from that
 * layout's dimensions. caseSketch looks the code up, has loadingOf turn the dimensions and unit
 * sizes into loads, and returns a picture whose drawing function keeps copies of both. When it
 * runs, the beam is solved once, and the loads, supports, dimensions and diagrams are drawn from
 * that one loading, so arrows and diagrams agree. Lengths stay in metres until px turns them into
 * sheet positions. The letters and dimension rows come from the table alone, so they have to match
 * its dimensions by hand.
 */
#include "singlebeam/ui/case_sketches.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/text.h"
#include "singlebeam/calc/catalogue.h"
#include "singlebeam/calc/loading.h"

namespace kit::singlebeam {
namespace {

// Every case is drawn on one layout, so that the sketches read alike side by side.
constexpr double kLeft = 30;
// The span covers 140 units of the sheet, so one metre of it is about 23.3.
constexpr double kRight = 170;
constexpr double kBeam = 50;
constexpr double kArrowTail = 22;
constexpr double kSpreadHeight = 18;
// The levels of the dimension rows, from the top down. The span's own row comes last, so a drawing
// can have at most two rows of its own: a third would make kRows.at throw.
constexpr std::array<double, 3> kRows{77, 91, 105};
constexpr double kMomentAxis = 133;
constexpr double kShearAxis = 174;
// The largest ordinate of a diagram is scaled to this. Moments then stay between 117 and 149 and
// shears between 158 and 190, clear of each other and of the sheet's edge.
constexpr double kDiagramDepth = 16;
constexpr double kSpan = 6;  // m, of every sketch; the dimensions below are in m of it

// One dimension, from x0 to x1 in metres from the end A. The label is a pointer to a literal, so
// copies of it stay valid.
struct Dim {
  double x0;
  double x1;
  const char* label;
};
using Row = std::vector<Dim>;

struct Mark {
  double x;
  const char* letter;
};

// `dimensions` goes to loadingOf and places the loads; `points` and `rows` are only drawn. A
// change to one needs the same change in the other: in 1-9, a = 2.6 and c = 2.4 put the start of
// the load at 2.6 - 1.2 = 1.4, which is where the row ends d and begins c.
struct Drawing {
  const char* code;
  Dimensions dimensions;
  std::vector<Mark> points;
  std::vector<Row> rows;        // above the span's own dimension line
  const char* group = nullptr;  // one label for all point loads, in place of P at each
  const char* overall = "l";    // the span's label
};

// A row of dimensions end to end, through the given points.
Row chain(std::initializer_list<double> xs, std::initializer_list<const char*> labels) {
  // Needs one more point than labels, since each label reads the point after its own: {0, 2.2, 6}
  // with "a" and "b" gives 0 to 2.2 and 2.2 to 6.
  Row row;
  const double* x = xs.begin();
  for (const char* label : labels) {
    row.push_back({x[0], x[1], label});
    ++x;
  }
  return row;
}

// Copied into the table when drawings() first runs, so that first call has to come after the
// globals of this unit are set up.
const Row kHalves = chain({0, 3, 6}, {"l/2", "l/2"});

const std::vector<Drawing>& drawings() {
  // Built once, on the first call. Where the span reads l=nc, c fixes the number of loads that the
  // group label must count: c = 1.5 gives n = 4, so (n-1)P stands for three loads.
  static const std::vector<Drawing> all{
      {"1-1", {kSpan, 0, 0, 0}, {{3, "C"}}, {kHalves}},
      {"1-2", {kSpan, 2.2, 3.8, 0}, {{2.2, "C"}}, {chain({0, 2.2, 6}, {"a", "b"})}},
      {"1-3", {kSpan, 1.8, 0, 0}, {{1.8, "C"}, {4.2, "D"}}, {{{0, 1.8, "a"}, {4.2, 6, "a"}}}},
      {"1-4",
       {kSpan, 1.4, 2.8, 1.8},
       {{1.4, "C"}, {4.2, "D"}},
       {chain({0, 1.4, 4.2, 6}, {"a", "b", "c"})}},
      {"1-5",
       {kSpan, 0, 0, 1.5},
       {},
       {chain({0, 1.5, 3, 4.5, 6}, {"c", "c", "c", "c"})},
       "(n-1)P",
       "l=nc"},
      {"1-6",
       {kSpan, 0, 0, 2},
       {},
       {chain({0, 1, 3, 5, 6}, {"c/2", "c", "c", "c/2"})},
       "nP",
       "l=nc"},
      {"1-7", {kSpan, 0, 0, 0}, {}, {}},
      {"1-8", {kSpan, 2.4, 3.6, 0}, {{2.4, "C"}}, {chain({0, 2.4, 6}, {"a", "b"})}},
      {"1-9",
       {kSpan, 2.6, 3.4, 2.4},
       {{2.6, "C"}},
       {chain({0, 1.4, 3.8}, {"d", "c"}), chain({0, 2.6, 6}, {"a", "b"})}},
      {"1-10", {kSpan, 1.5, 0, 0}, {{1.5, "C"}, {4.5, "D"}}, {{{0, 1.5, "a"}, {4.5, 6, "a"}}}},
      {"1-11",
       {kSpan, 0.8, 0, 1.6},
       {{0.8, "C"}, {2.4, "D"}, {3.6, "E"}, {5.2, "F"}},
       {{{0, 0.8, "a"}, {0.8, 2.4, "c"}, {3.6, 5.2, "c"}, {5.2, 6, "a"}},
        {{0, 1.6, "b"}, {4.4, 6, "b"}}}},
      {"1-12", {kSpan, 1.5, 0, 0}, {{1.5, "C"}, {4.5, "D"}}, {{{0, 1.5, "a"}, {4.5, 6, "a"}}}},
      {"1-13", {kSpan, 0, 0, 0}, {}, {}},
      {"1-14", {kSpan, 0, 0, 0}, {}, {}},
      {"1-15", {kSpan, 2.4, 3.6, 0}, {{2.4, "C"}}, {chain({0, 2.4, 6}, {"a", "b"})}},

      {"2-1", {kSpan, 0, 0, 0}, {{3, "C"}}, {kHalves}},
      {"2-2", {kSpan, 2.2, 3.8, 0}, {{2.2, "C"}}, {chain({0, 2.2, 6}, {"a", "b"})}},
      {"2-3", {kSpan, 1.8, 0, 0}, {{1.8, "C"}, {4.2, "D"}}, {{{0, 1.8, "a"}, {4.2, 6, "a"}}}},
      {"2-4",
       {kSpan, 0, 0, 1.5},
       {},
       {chain({0, 1.5, 3, 4.5, 6}, {"c", "c", "c", "c"})},
       "(n-1)P",
       "l=nc"},
      {"2-5",
       {kSpan, 0, 0, 2},
       {},
       {chain({0, 1, 3, 5, 6}, {"c/2", "c", "c", "c/2"})},
       "nP",
       "l=nc"},
      {"2-6", {kSpan, 0, 0, 0}, {}, {}},
      {"2-7", {kSpan, 2.6, 3.4, 0}, {{2.6, "C"}}, {chain({0, 2.6, 6}, {"a", "b"})}},
      {"2-8", {kSpan, 2.4, 3.6, 0}, {{2.4, "C"}}, {chain({0, 2.4, 6}, {"a", "b"})}},
      {"2-9",
       {kSpan, 2.6, 3.4, 2.4},
       {{2.6, "C"}},
       {chain({0, 1.4, 3.8}, {"d", "c"}), chain({0, 2.6, 6}, {"a", "b"})}},
      {"2-10", {kSpan, 1.5, 0, 0}, {{1.5, "C"}, {4.5, "D"}}, {{{0, 1.5, "a"}, {4.5, 6, "a"}}}},
      {"2-11", {kSpan, 0, 0, 0}, {}, {}},
      {"2-12", {kSpan, 0, 0, 0}, {}, {}},
      {"2-13", {kSpan, 2.4, 3.6, 0}, {{2.4, "C"}}, {chain({0, 2.4, 6}, {"a", "b"})}},
      {"2-14", {kSpan, 0, 0, 0}, {}, {}},

      {"3-1", {kSpan, 0, 0, 0}, {{3, "C"}}, {kHalves}},
      {"3-2", {kSpan, 2.2, 3.8, 0}, {{2.2, "C"}}, {chain({0, 2.2, 6}, {"a", "b"})}},
      {"3-3", {kSpan, 1.8, 0, 0}, {{1.8, "C"}, {4.2, "D"}}, {{{0, 1.8, "a"}, {4.2, 6, "a"}}}},
      {"3-4",
       {kSpan, 0, 0, 1.5},
       {},
       {chain({0, 1.5, 3, 4.5, 6}, {"c", "c", "c", "c"})},
       "(n-1)P",
       "l=nc"},
      {"3-5",
       {kSpan, 0, 0, 2},
       {},
       {chain({0, 1, 3, 5, 6}, {"c/2", "c", "c", "c/2"})},
       "nP",
       "l=nc"},
      {"3-6", {kSpan, 0, 0, 0}, {}, {}},
      {"3-7", {kSpan, 2.6, 3.4, 0}, {{2.6, "C"}}, {chain({0, 2.6, 6}, {"a", "b"})}},
      {"3-8",
       {kSpan, 2.6, 3.4, 2.4},
       {{2.6, "C"}},
       {chain({0, 1.4, 2.6, 3.8}, {"d", "c/2", "c/2"}), chain({0, 2.6, 6}, {"a", "b"})}},
      {"3-9",
       {kSpan, 1.5, 0, 0},
       {{1.5, "C"}, {4.5, "D"}},
       {chain({0, 1.5, 4.5, 6}, {"a", "b", "a"})}},
      {"3-10", {kSpan, 1.5, 0, 0}, {{1.5, "C"}, {4.5, "D"}}, {{{0, 1.5, "a"}, {4.5, 6, "a"}}}},
      {"3-11", {kSpan, 0, 0, 0}, {}, {}},
      {"3-12", {kSpan, 0, 0, 0}, {{3, "C"}}, {kHalves}},
      {"3-13", {kSpan, 0, 0, 0}, {{3, "C"}}, {kHalves}},
      {"3-14", {kSpan, 2.4, 3.6, 0}, {{2.4, "C"}}, {chain({0, 2.4, 6}, {"a", "b"})}},

      {"4-1", {kSpan, 0, 0, 0}, {}, {}},
      {"4-2", {kSpan, 2.4, 3.6, 0}, {{2.4, "C"}}, {chain({0, 2.4, 6}, {"a", "b"})}},
      {"4-3",
       {kSpan, 0, 0, 1.5},
       {},
       {chain({0, 1.5, 3, 4.5, 6}, {"c", "c", "c", "c"})},
       "n*P",
       "l=nc"},
      {"4-4", {kSpan, 0, 0, 0}, {}, {}},
      {"4-5",
       {kSpan, 2.6, 3.4, 2.4},
       {{2.6, "C"}},
       {chain({0, 1.4, 2.6, 3.8}, {"d", "c/2", "c/2"}), chain({0, 2.6, 6}, {"a", "b"})}},
      {"4-6", {kSpan, 2.6, 3.4, 0}, {{2.6, "C"}}, {chain({0, 2.6, 6}, {"a", "b"})}},
      {"4-7", {kSpan, 2.4, 3.6, 0}, {{2.4, "C"}}, {chain({0, 2.4, 6}, {"a", "b"})}},
      {"4-8", {kSpan, 0, 0, 0}, {{3, "C"}}, {kHalves}},
      {"4-9", {kSpan, 1.5, 0, 0}, {{1.5, "C"}, {4.5, "D"}}, {{{0, 1.5, "a"}, {4.5, 6, "a"}}}},
      {"4-10", {kSpan, 0, 0, 0}, {}, {}},
      {"4-11", {kSpan, 0, 0, 0}, {}, {}},
      {"4-12", {kSpan, 2.4, 3.6, 0}, {{2.4, "C"}}, {chain({0, 2.4, 6}, {"a", "b"})}},
  };
  return all;
}

// Unit sizes are enough, because nothing drawn depends on them: point loads have arrows of one
// length, spread loads are scaled by their peak and diagrams by their largest value. The small
// absolute tolerances below do count on sizes of about one.
constexpr LoadSizes kSizes{1, 1, 1};

// Metres along the span to a position across the sheet: 0 gives 30, 3 gives 100 and 6 gives 170.
double px(double x) { return kLeft + x / kSpan * (kRight - kLeft); }

// A propped beam and a cantilever are both fixed at B, on the right, so a cantilever's free end is
// A. The loading has to be built the same way round, or the diagrams would contradict the support.
void drawSupports(Sketch& sketch, Support support) {
  const QPointF a(kLeft, kBeam);
  const QPointF b(kRight, kBeam);
  const QPointF under(0, 1.2);  // half the beam's line
  switch (support) {
    case Support::Simple:
      sketch.pin(a + under);
      sketch.roller(b + under);
      break;
    case Support::Propped:
      sketch.pin(a + under);
      sketch.fixedEnd(b, Side::Right);
      break;
    case Support::FixedFixed:
      sketch.fixedEnd(a, Side::Left);
      sketch.fixedEnd(b, Side::Right);
      break;
    case Support::Cantilever: sketch.fixedEnd(b, Side::Right); break;
  }
  // Drawn after the supports, so that the beam's line lies over the edges of their symbols.
  sketch.line(a, b, stroke::kHeavy);
  sketch.setTextSize(11);
  sketch.text({kLeft - 14, kBeam + 6}, "A");
  sketch.text({kRight + 14, kBeam + 6}, "B");
}

void drawPointLoads(Sketch& sketch, const Loading& loading, const char* group) {
  sketch.setTextSize(11);
  for (const PointLoad& p : loading.points) {
    // The tip stops 1.5 above the beam's axis, just clear of the upper edge of its line, which is
    // 1.2 from the axis.
    sketch.arrow({px(p.x), kArrowTail}, {px(p.x), kBeam - 1.5});
    if (!group) sketch.text({px(p.x), kArrowTail}, "P", Side::Above, ink::kLoad);
  }
  if (group && !loading.points.empty()) {
    // The first and last loads are taken as the outermost, so the points must be in order along
    // the span for the bracket to cover them all.
    const double first = px(loading.points.front().x);
    const double last = px(loading.points.back().x);
    const double middle = (first + last) / 2;
    // A bracket over the loads that the one label counts.
    sketch.polyline({{first, kArrowTail - 1},
                     {first, kArrowTail - 4},
                     {last, kArrowTail - 4},
                     {last, kArrowTail - 1}},
                    {ink::kLoad, 0.7});
    sketch.text({middle, kArrowTail - 4}, group, Side::Above, ink::kLoad);
  }
}

// Spread loads that meet end to end, above zero, form one load with one outline and one label.
class SpreadRun {
 public:
  // Keeps a view of the loads, not a copy, so the loading must outlive the run. `peak` must be
  // above zero, as top() divides by it.
  SpreadRun(std::span<const SpreadLoad> loads, double peak) : loads_(loads), peak_(peak) {}

  // A load over the full span is 140 long, which gives 140 / 9 = 15.6, rounded to 16 gaps, and so
  // 17 samples 8.75 apart. A short run still has one gap, so at() has no division by zero. The
  // same samples place the arrows and then the label.
  void draw(Sketch& sketch) const {
    drawOutline(sketch);
    // Arrows about 9 pixels apart, where the load is high enough to show one.
    const int gaps = std::max(1, static_cast<int>(std::lround((px(x1()) - px(x0())) / 9)));
    const Stroke arrows{ink::kLoad, 0.8};
    double highest = 0;
    double highestAt = x0();
    for (int k = 0; k <= gaps; ++k) {
      const double x = at(k, gaps);
      const double w = intensity(x);
      // The tolerance keeps rounding from moving highestAt along a level stretch: it stays at the
      // left end of it.
      if (w > highest + 1e-9) {
        highest = w;
        highestAt = x;
      }
      // The arrow's length works out as 1.5 + 18 * w / peak, so a sample gets one only where the
      // load is above a quarter of the peak.
      if (kBeam - 1.5 - top(w) > 6) sketch.arrow({px(x), top(w)}, {px(x), kBeam - 1.5}, arrows);
    }
    // The label stands over the middle of the highest stretch.
    double to = highestAt;
    // Walks right from the first highest sample until the load drops. A uniform load ends with
    // `to` at its far end and its label in the middle; a peak at a single sample leaves `to` where
    // it was.
    for (int k = 0; k <= gaps; ++k) {
      const double x = at(k, gaps);
      if (x < highestAt) continue;
      if (intensity(x) < highest - 1e-9) break;
      to = x;
    }
    // A load that peaks at B would have its label at 170; the clamp brings it back to 165.
    const double labelAt = std::clamp(px((highestAt + to) / 2), kLeft + 5, kRight - 5);
    sketch.text({labelAt, top(highest) - 1}, "q", Side::Above, ink::kLoad);
  }

 private:
  [[nodiscard]] double x0() const { return loads_.front().x0; }
  [[nodiscard]] double x1() const { return loads_.back().x1; }
  [[nodiscard]] double at(int k, int gaps) const { return x0() + (x1() - x0()) * k / gaps; }
  // The peak stands at 50 - 3 - 18 = 29 and zero at 47, so even an end of no intensity is drawn a
  // little above the outline's base at 48.5.
  [[nodiscard]] double top(double intensity) const {
    return kBeam - 3 - kSpreadHeight * intensity / peak_;
  }

  // Interpolates between the ends of the load that covers x, and gives zero where none does. At a
  // joint two loads cover x and the larger counts. The tolerance keeps a sample at the very end of
  // a load from being missed through rounding. Each load must have some length, as the slope
  // divides by it.
  [[nodiscard]] double intensity(double x) const {
    double w = 0;
    for (const SpreadLoad& s : loads_) {
      if (x >= s.x0 - 1e-9 && x <= s.x1 + 1e-9) {
        w = std::max(w, s.from + (s.to - s.from) * (x - s.x0) / (s.x1 - s.x0));
      }
    }
    return w;
  }

  // Left open along the bottom, where the beam runs. Two loads of different intensity at a joint
  // give two points at one x, and so an upright step.
  void drawOutline(Sketch& sketch) const {
    QPolygonF edge{{px(x0()), kBeam - 1.5}};
    for (const SpreadLoad& s : loads_) {
      edge << QPointF(px(s.x0), top(s.from)) << QPointF(px(s.x1), top(s.to));
    }
    edge << QPointF(px(x1()), kBeam - 1.5);
    sketch.polyline(edge, {ink::kLoad, 1.0});
  }

  std::span<const SpreadLoad> loads_;
  double peak_;
};

// `peak` is that of the whole loading, so separate runs keep their heights relative to each other.
void drawSpreadLoads(Sketch& sketch, const Loading& loading, double peak) {
  const auto& spreads = loading.spreads;
  sketch.setTextSize(11);
  for (std::size_t first = 0; first < spreads.size();) {
    std::size_t last = first;
    // The next load joins the run if it begins where this one ends and this one ends above zero. A
    // load that falls to zero closes its run, and what follows gets an outline and a "q" of its
    // own. The loads must be in order along the span.
    while (last + 1 < spreads.size() && std::abs(spreads[last + 1].x0 - spreads[last].x1) < 1e-9 &&
           spreads[last].to > 0) {
      ++last;
    }
    SpreadRun(std::span(spreads).subspan(first, last - first + 1), peak).draw(sketch);
    first = last + 1;
  }
}

void drawMoments(Sketch& sketch, const Loading& loading) {
  constexpr double kRadius = 12;
  sketch.setTextSize(11);
  for (const AppliedMoment& m : loading.moments) {
    const QPointF centre(px(m.x), kBeam);
    if (m.moment >= 0) {
      sketch.curvedArrow(centre, kRadius, 160, -140);  // clockwise
    } else {
      // The mirror image of the clockwise arc: 180 - 160 = 20, with the sign of the second angle
      // turned.
      sketch.curvedArrow(centre, kRadius, 20, 140);
    }
    sketch.text(centre - QPointF(0, kRadius + 1), "M", Side::Above, ink::kLoad);
  }
}

// Where the label of a dimension stands: over its middle, unless a tick of the row above comes
// down there; then over the middle of the stretch between those ticks nearest its own middle.
double labelPlace(const Dim& dim, const Row* above, double width) {
  constexpr double kClear = 2.5;  // beyond the letters, to the nearest tick
  const double from = px(dim.x0);
  const double to = px(dim.x1);
  const double middle = (from + to) / 2;
  if (above == nullptr) return middle;
  // The dimension's own ends bound the outermost stretches; only ticks strictly between them can
  // get in the label's way. A tick shared by two dimensions above is entered twice, but the
  // stretch of no width between the pair is too narrow to be chosen.
  std::vector<double> ticks{from, to};
  for (const Dim& d : *above) {
    for (const double x : {px(d.x0), px(d.x1)}) {
      if (x > from && x < to) ticks.push_back(x);
    }
  }
  const auto inTheWay = [&](double at) {
    return std::ranges::any_of(ticks, [&](double x) {
      return x > from && x < to && std::abs(x - at) < width / 2 + kClear;
    });
  };
  if (!inTheWay(middle)) return middle;
  std::ranges::sort(ticks);
  // Stays over the middle if no stretch is wide enough for the label.
  double best = middle;
  double nearest = std::numeric_limits<double>::infinity();
  for (std::size_t i = 0; i + 1 < ticks.size(); ++i) {
    const double centre = (ticks[i] + ticks[i + 1]) / 2;
    if (ticks[i + 1] - ticks[i] < width + 2 * kClear) continue;
    // With a tie the left stretch wins, as the ticks are sorted. Under two halves the span's label
    // has a tick at its middle, 100; the stretches centre on 65 and 135, both 35 away, so it goes
    // to 65.
    if (std::abs(centre - middle) < nearest) {
      nearest = std::abs(centre - middle);
      best = centre;
    }
  }
  return best;
}

void drawDimensions(Sketch& sketch, const Drawing& drawing) {
  sketch.setTextSize(10);
  std::vector<Row> rows = drawing.rows;
  rows.push_back({{0, kSpan, drawing.overall}});
  // Measured from the painter's current font, so the text size has to be set before this.
  const QFontMetricsF metrics(sketch.painter().font());
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const double y = kRows.at(r);
    const Row* above = r > 0 ? &rows[r - 1] : nullptr;
    for (const Dim& d : rows[r]) {
      // Drawn without its label, which labelPlace positions separately to clear the ticks above.
      sketch.levelDimension({px(d.x0), y - 5}, {px(d.x1), y - 5}, y, "");
      const double width = metrics.horizontalAdvance(qt(d.label));
      sketch.text({labelPlace(d, above, width), y}, d.label, Side::Above);
    }
  }
  sketch.setTextSize(11);
  for (const Mark& mark : drawing.points) {
    sketch.text({px(mark.x), kBeam + 3}, mark.letter, Side::Below);
  }
}

// `value` positive draws away from the axis by `sense`: sagging moments below, shear above.
void drawDiagram(Sketch& sketch, const Loading& loading, double axis, double sense,
                 const char* letter, const std::function<double(double)>& value) {
  constexpr int kSteps = 240;
  const double L = loading.span;
  // The distance, relative to the span, at which a value is read just short of a point.
  const double nudge = 1e-9 * L;
  std::vector<std::pair<double, double>> points;
  std::vector<double> xs = breakpoints(loading);
  for (int i = 0; i <= kSteps; ++i) xs.push_back(L * i / kSteps);
  std::ranges::sort(xs);
  // A point twice over would fold the outline back on itself, and its mitre would show.
  xs.erase(std::unique(xs.begin(), xs.end(),
                       [nudge](double x, double y) { return std::abs(x - y) < 2 * nudge; }),
           xs.end());
  for (const double x : xs) {
    // Each inner point is read twice, just before it and at it, and both values are plotted at the
    // same x. Where a load makes the diagram jump, the pair draws the upright step. The ends are
    // read from inside the span only.
    if (x > 0) points.emplace_back(x, value(x - nudge));
    if (x < L) points.emplace_back(x, value(x));
  }
  double largest = 0;
  for (const auto& [x, v] : points) largest = std::max(largest, std::abs(v));
  sketch.setTextSize(11);
  sketch.text({kLeft - 14, axis}, letter, Side::Centre, ink::kDiagram);
  // A diagram that is zero throughout is drawn as its bare axis, since the scaling below would
  // divide by zero.
  if (largest <= 1e-12) {
    sketch.line({kLeft, axis}, {kRight, axis}, stroke::kDiagram);
    return;
  }
  QPolygonF outline{{kLeft, axis}};
  for (const auto& [x, v] : points) {
    // Positions grow downwards on the sheet, so a sense of 1 puts the largest positive moment at
    // 133 + 16 = 149, and -1 puts the largest positive shear at 174 - 16 = 158.
    outline << QPointF(px(x), axis + sense * kDiagramDepth * v / largest);
  }
  outline << QPointF(kRight, axis);
  sketch.polygon(outline, ink::kDiagramFill, stroke::kDiagram);
  sketch.line({kLeft, axis}, {kRight, axis}, stroke::kDiagram);
}

}  // namespace

Picture caseSketch(std::string_view code) {
  const auto& all = drawings();
  const auto found = std::ranges::find(all, code, &Drawing::code);
  if (found == all.end()) return {"", {200, 200}, {}};
  const Drawing& drawing = *found;
  const std::optional<Loading> loading = loadingOf(code, drawing.dimensions, kSizes);
  if (!loading) return {"", {200, 200}, {}};

  // findCase is dereferenced unchecked, so a code in the table must be in the catalogue too. The
  // closure owns copies of the drawing and the loading, as it can run long after this function has
  // returned.
  return {caseTitle(*findCase(code)), {200, 200}, [drawing, loading = *loading](Sketch& sketch) {
            const BeamActions actions = solve(loading);
            double peak = 0;
            // Stays zero without spread loads; drawSpreadLoads then has no run to draw, and
            // nothing divides by it.
            for (const SpreadLoad& s : loading.spreads) peak = std::max({peak, s.from, s.to});
            drawSpreadLoads(sketch, loading, peak);
            drawPointLoads(sketch, loading, drawing.group);
            drawMoments(sketch, loading);
            drawSupports(sketch, loading.support);
            drawDimensions(sketch, drawing);
            drawDiagram(sketch, loading, kMomentAxis, 1, "M",
                        [&](double x) { return momentAt(loading, actions, x); });
            // A couple alone shears a cantilever nowhere: its sketch shows the moment only.
            if (!(loading.support == Support::Cantilever && loading.points.empty() &&
                  loading.spreads.empty())) {
              drawDiagram(sketch, loading, kShearAxis, -1, "V",
                          [&](double x) { return shearAt(loading, actions, x); });
            }
          }};
}

}  // namespace kit::singlebeam
