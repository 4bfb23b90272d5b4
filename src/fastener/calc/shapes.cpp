#include "fastener/calc/shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kit::fastener {
namespace {

using std::numbers::pi;
using std::numbers::sqrt3;

constexpr double kTan30 = 1 / sqrt3;

double circle(double diameter) { return pi / 4 * diameter * diameter; }
double hexagon(double acrossFlats) { return sqrt3 / 2 * acrossFlats * acrossFlats; }
double section(Thread thread) { return circle(thread.pitchDiameter()); }

double frustum(double base, double top, double height) {
  return pi / 12 * (base * base + base * top + top * top) * height;
}

// A piece with this fixed part whose rod, threaded over b, is `beyond` longer than its length.
Piece withRod(double fixed, double beyond, Thread thread, double b, double shank) {
  return {fixed, beyond, section(thread), circle(shank), b, thread.d};
}

Piece withRod(double fixed, double beyond, Thread thread, double b) {
  return withRod(fixed, beyond, thread, b, thread.d);
}

double tappedBoss(const Boss& boss, Thread thread) {
  return frustum(boss.base, boss.top, boss.m) - section(thread) * boss.m;
}

double meanDiameter(const Boss& boss) { return (boss.base + boss.top) / 2; }

}  // namespace

double Piece::threadLength(double length) const {
  if (run == ThreadRun::Fixed || length <= 125) return b;
  return std::max(b, 2 * d + (length <= 200 ? 12 : 25));
}

double Piece::volume(double length) const {
  const double rod = std::max(length + rodBeyond, 0.0);
  const double threaded = std::min(threadLength(length), rod);
  return fixed + (threadSection * threaded + shankSection * (rod - threaded));
}

Piece hexBolt(const HeadedBolt& bolt, Thread thread) {
  return withRod(hexagon(bolt.s) * bolt.k, 0, thread, bolt.b);
}

Piece fullyThreadedHexBolt(const HeadedBolt& bolt, Thread thread) {
  return hexBolt({bolt.s, bolt.k, kThroughout}, thread);
}

Piece squareBolt(const HeadedBolt& bolt, Thread thread) {
  return withRod(bolt.s * bolt.s * bolt.k, 0, thread, bolt.b);
}

Piece steppedBolt(const SteppedBolt& bolt, Thread thread) {
  return withRod(hexagon(bolt.s) * bolt.k, 0, thread, bolt.b, bolt.ds);
}

Piece countersunkBolt(const CountersunkBolt& bolt, Thread thread) {
  return withRod(frustum(bolt.dk, thread.d, bolt.k), -bolt.k, thread, bolt.b);
}

// The head is taken as a cone of 90 degrees; the neck is as wide as the shank.
Piece squareNeckBolt(const CountersunkBolt& bolt, Thread thread) {
  const double cone = (bolt.dk - thread.d) / 2;
  const double neck = thread.d * thread.d * (bolt.k - cone);
  return withRod(frustum(bolt.dk, thread.d, cone) + neck, -bolt.k, thread, bolt.b);
}

Piece tSlotBolt(const TSlotBolt& bolt, Thread thread) {
  const double angle = std::asin(bolt.s / bolt.D);
  const double head = bolt.D * bolt.D / 2 * (angle + std::sin(angle) * std::cos(angle));
  return withRod(head * bolt.k, 0, thread, bolt.b);
}

Piece eyeBolt(const EyeBolt& bolt, Thread thread) {
  const double eye = (circle(bolt.D) - circle(bolt.d1)) * bolt.s;
  return withRod(eye, -bolt.D / 2, thread, bolt.b);
}

// The hook is plain rod of the nominal diameter.
Piece hookedBolt(const HookedBolt& bolt, Thread thread) {
  return withRod(circle(thread.d) * bolt.hook, 0, thread, bolt.b);
}

Piece equalEndStud(const EqualEndStud& stud, Thread thread) {
  return withRod(0, 0, thread, 2 * stud.b);
}

Piece tapEndStud(const TapEndStud& stud, Thread thread) {
  return withRod(section(thread) * stud.bm, 0, thread, stud.b);
}

double hexNut(const PlainNut& nut, Thread thread) {
  return (hexagon(nut.s) - section(thread)) * nut.m;
}

double squareNut(const PlainNut& nut, Thread thread) {
  return (nut.s * nut.s - section(thread)) * nut.m;
}

double slottedNut(const SlottedNut& nut, Thread thread) {
  const bool round = nut.de > 0;
  const double wall = ((round ? nut.de : nut.s) - thread.pitchDiameter()) / 2;
  const double crown = (round ? circle(nut.de) : hexagon(nut.s)) - section(thread);
  return hexNut({nut.s, nut.w}, thread) + (crown - 6 * nut.n * wall) * (nut.m - nut.w);
}

// A hemisphere on a cylinder is as large as the whole cylinder less dk / 6 of its height.
double domedNut(const DomedNut& nut, Thread thread) {
  const double dome = circle(nut.dk) * (nut.h - nut.m - nut.dk / 6);
  return hexagon(nut.s) * nut.m + dome - section(thread) * nut.t;
}

// A dome has the surface of the cylinder around it. It is measured in the middle of the sheet.
double cappedNut(const CappedNut& nut, Thread thread) {
  const double surface = pi * (nut.dk - nut.sheet) * (nut.h - nut.m - nut.sheet / 2);
  return hexNut({nut.s, nut.m}, thread) + surface * nut.sheet;
}

// The ring is taken as an oval, L wide and h high, whose foot lies within the boss.
double ringNut(const RingNut& nut, Thread thread) {
  const double oval = pi * ((nut.L - nut.d1) + (nut.h - nut.d1)) / 2;
  return tappedBoss(nut.boss, thread) + circle(nut.d1) * (oval - meanDiameter(nut.boss));
}

// A wing is taken as an ellipse that reaches from the boss to the tip and is h high.
double wingNut(const WingNut& nut, Thread thread) {
  const double wing = pi / 4 * (nut.L - meanDiameter(nut.boss)) / 2 * nut.h;
  return tappedBoss(nut.boss, thread) + 2 * wing * (nut.thin + nut.thick) / 2;
}

double sheetNut(const SheetNut& nut) {
  const double rim = hexagon(nut.s) - hexagon(nut.s - 2 * nut.t);
  return (hexagon(nut.s) - circle(nut.d1)) * nut.t + rim * (nut.m - nut.t);
}

// The bevel is taken at 30 degrees to the face.
double roundNut(const RoundNut& nut, Thread thread) {
  const double bevel = (nut.dk - nut.d1) / 2 * kTan30;
  const double body = circle(nut.dk) * (nut.m - bevel) + frustum(nut.dk, nut.d1, bevel);
  return body - (section(thread) + nut.slots * nut.n * nut.t) * nut.m;
}

double plainWasher(const PlainWasher& washer) {
  return (circle(washer.d2) - circle(washer.d1)) * washer.h;
}

// A slice of the sphere, from the hole to the rim, on a flat disc.
double sphericalWasher(const SphericalWasher& washer) {
  const auto level = [&](double diameter) {
    return std::sqrt(washer.SR * washer.SR - diameter * diameter / 4);
  };
  const double rise = level(washer.d1) - level(washer.D);
  const double meanFace = (circle(washer.d1) + circle(washer.D)) / 2;
  const double slice = meanFace * rise + pi / 6 * rise * rise * rise;
  return slice + circle(washer.D) * (washer.h - rise) - circle(washer.d1) * washer.h;
}

// The cone is taken as one of 120 degrees.
double conicalSeat(const ConicalSeat& washer) {
  const double depth = (washer.D1 - washer.d1) / 2 * kTan30;
  const double hole = frustum(washer.D1, washer.d1, depth) + circle(washer.d1) * (washer.h - depth);
  return circle(washer.D) * washer.h - hole;
}

double taperWasher(const TaperWasher& washer) {
  return (washer.B * washer.B - circle(washer.d1)) * (washer.H + washer.H1) / 2;
}

double springWasher(const SpringWasher& washer) {
  return pi * (washer.d1 + washer.b) * washer.b * washer.s;
}

}  // namespace kit::fastener
