// The shapes of fasteners: their nominal dimensions in mm, and a volume formula for each, in mm3.
// A thread counts as a plain cylinder of its pitch diameter. Fillets, small chamfers, washer faces,
// screwdriver slots, nibs and split-pin holes are ignored.
#pragma once

#include <limits>

namespace kit::fastener {

struct Thread {
  double d;  // nominal diameter
  double pitch;

  // Of the basic metric profile.
  [[nodiscard]] double pitchDiameter() const { return d - 0.649519 * pitch; }
};

// Bolts and studs are a part that does not grow with the nominal length L (a head, an eye, a hook
// or the end that is screwed in) and a rod that does. The rod is threaded at the pitch diameter
// over the thread length, and plain beyond it at the diameter of the shank.
enum class ThreadRun {
  Fixed,   // the same at every length
  Series,  // b up to 125 mm; up to 200 mm at least 2d + 12, and beyond that at least 2d + 25
};

// A thread length that covers any length.
inline constexpr double kThroughout = std::numeric_limits<double>::infinity();

struct Piece {
  double fixed;          // mm3
  double rodBeyond;      // mm by which the rod is longer than L; negative where it is shorter
  double threadSection;  // mm2
  double shankSection;   // mm2
  double b;              // the thread length of a piece 100 mm long
  double d;              // nominal
  ThreadRun run = ThreadRun::Fixed;

  [[nodiscard]] double threadLength(double length) const;
  // In mm3, of a piece of that nominal length.
  [[nodiscard]] double volume(double length) const;
};

// Throughout, b is the thread length of a piece of this nominal length; where it is more than the
// length, all of it is threaded.
inline constexpr double kPieceLength = 100;

struct HeadedBolt {
  double s;  // across flats
  double k;  // height of the head
  double b;
};
[[nodiscard]] Piece hexBolt(const HeadedBolt& bolt, Thread thread);
[[nodiscard]] Piece fullyThreadedHexBolt(const HeadedBolt& bolt, Thread thread);
[[nodiscard]] Piece squareBolt(const HeadedBolt& bolt, Thread thread);

// A hexagon bolt whose shank is thinner than its thread, or thicker to fit a reamed hole.
struct SteppedBolt {
  double s;
  double k;
  double b;
  double ds;  // of the shank
};
[[nodiscard]] Piece steppedBolt(const SteppedBolt& bolt, Thread thread);

// Its length includes the head.
struct CountersunkBolt {
  double dk;  // of the head
  double k;   // height of the head, with its square neck if it has one
  double b;
};
[[nodiscard]] Piece countersunkBolt(const CountersunkBolt& bolt, Thread thread);
[[nodiscard]] Piece squareNeckBolt(const CountersunkBolt& bolt, Thread thread);

struct TSlotBolt {
  double D;  // of the round head
  double s;  // across its two flats
  double k;
  double b;
};
[[nodiscard]] Piece tSlotBolt(const TSlotBolt& bolt, Thread thread);

// Its length runs to the centre of the eye.
struct EyeBolt {
  double D;   // of the eye
  double d1;  // of its hole
  double s;   // its thickness
  double b;
};
[[nodiscard]] Piece eyeBolt(const EyeBolt& bolt, Thread thread);

struct HookedBolt {
  double b;
  double hook;  // by which the straightened rod exceeds the nominal length
};
[[nodiscard]] Piece hookedBolt(const HookedBolt& bolt, Thread thread);

// Its length is overall.
struct EqualEndStud {
  double b;  // at each end
};
[[nodiscard]] Piece equalEndStud(const EqualEndStud& stud, Thread thread);

// Its length leaves out the end that is screwed in.
struct TapEndStud {
  double bm;  // of that end
  double b;
};
[[nodiscard]] Piece tapEndStud(const TapEndStud& stud, Thread thread);

struct PlainNut {
  double s;  // across flats
  double m;  // height
};
[[nodiscard]] double hexNut(const PlainNut& nut, Thread thread);
[[nodiscard]] double squareNut(const PlainNut& nut, Thread thread);

// With six slots.
struct SlottedNut {
  double s;
  double m;
  double w;   // height below the slots
  double n;   // width of a slot
  double de;  // of a round crown; 0 where the hexagon runs to the top
};
[[nodiscard]] double slottedNut(const SlottedNut& nut, Thread thread);

struct DomedNut {
  double s;
  double m;   // height of the hexagon
  double h;   // overall
  double dk;  // of the dome
  double t;   // depth of the hole
};
[[nodiscard]] double domedNut(const DomedNut& nut, Thread thread);

// A hexagon nut with a cap of sheet.
struct CappedNut {
  double s;
  double m;
  double h;
  double dk;
  double sheet;  // thickness
};
[[nodiscard]] double cappedNut(const CappedNut& nut, Thread thread);

// The tapering body of a ring or wing nut.
struct Boss {
  double base;  // diameter
  double top;   // diameter
  double m;     // height
};

struct RingNut {
  Boss boss;
  double h;   // overall
  double L;   // across the ring
  double d1;  // of its bar
};
[[nodiscard]] double ringNut(const RingNut& nut, Thread thread);

struct WingNut {
  Boss boss;
  double L;      // across the wings
  double h;      // overall
  double thin;   // a wing's thickness at one edge
  double thick;  // and at the other
};
[[nodiscard]] double wingNut(const WingNut& nut, Thread thread);

// A hexagon of sheet with its rim turned up.
struct SheetNut {
  double s;
  double m;
  double d1;  // of the hole
  double t;   // of the sheet
};
[[nodiscard]] double sheetNut(const SheetNut& nut);

struct RoundNut {
  double dk;  // outside
  double d1;  // of the bevelled face; equal to dk where there is no bevel
  double m;
  double n;  // width of a slot
  double t;  // its depth
  int slots;
};
[[nodiscard]] double roundNut(const RoundNut& nut, Thread thread);

struct PlainWasher {
  double d1;  // of the hole
  double d2;  // outside
  double h;   // thickness
};
[[nodiscard]] double plainWasher(const PlainWasher& washer);

struct SphericalWasher {
  double d1;
  double D;   // outside
  double h;   // at the edge of the hole
  double SR;  // radius of the sphere
};
[[nodiscard]] double sphericalWasher(const SphericalWasher& washer);

struct ConicalSeat {
  double d1;
  double D;
  double h;
  double D1;  // of the mouth of the cone
};
[[nodiscard]] double conicalSeat(const ConicalSeat& washer);

struct TaperWasher {
  double d1;
  double B;   // side of the square
  double H;   // at the thin edge
  double H1;  // at the thick edge
};
[[nodiscard]] double taperWasher(const TaperWasher& washer);

struct SpringWasher {
  double d1;
  double s;  // thickness of the wire
  double b;  // its width
};
[[nodiscard]] double springWasher(const SpringWasher& washer);

}  // namespace kit::fastener
