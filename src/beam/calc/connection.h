// The end of a floor beam, held to a plate by one row of friction-type high-strength bolts.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "checks/message.h"

namespace kit::beam {

struct BoltSize {
  std::string_view name;
  float P;   // kN, pretension
  float d0;  // mm, hole
};

inline constexpr std::array<BoltSize, 6> kBoltSizes{{
    {"M16", 100, 18},
    {"M20", 155, 22},
    {"M22", 190, 24},
    {"M24", 225, 26},
    {"M27", 290, 29},
    {"M30", 355, 32},
}};

// What the connection takes from a completed check of the beam.
struct BeamEnd {
  float V;          // kN, support shear
  double H;         // mm, height of the section
  double webDepth;  // mm, clear between the flanges
};

struct Connection {
  float V;          // kN, support shear of the beam
  double webDepth;  // mm, of the beam, between its flanges
  double n;         // bolts, as typed; a count only if a whole number of at least 1
  std::string boltSize;
  double mu;  // slip factor, as typed; worked in single precision
  double t;   // mm, thickness of the plate
  float L;    // mm, its width along the bolt row
  bool q345;  // else the plate is of Q235
};

struct ConnectionCheck {
  double Nvb;                 // kN, slip resistance of one bolt
  std::optional<double> tau;  // N/mm2, in the net section; nothing when the holes leave none
  int fv;                     // N/mm2, by the thickness of the plate
  bool boltsPass;
  bool platePasses;
};

// mm, the first proposal for a beam of that height.
[[nodiscard]] inline double plateWidthFor(double beamHeight) { return beamHeight - 60; }

// The number of bolts that the whole text is, blanks around it aside; NaN when it is none.
[[nodiscard]] double boltCount(std::string_view text);
// A row holds at most 32767 bolts: a number beyond that is refused as soon as it is typed.
[[nodiscard]] bool beyondBoltRange(double n);

// The answer to a connection check with no current check of the beam to take the shear from.
[[nodiscard]] inline Message beamNotChecked() {
  return {"构件未进行验算！", Icon::Information, "注意！"};
}

// The check, or the message that refuses it.
using ConnectionOutcome = std::variant<ConnectionCheck, Message>;
[[nodiscard]] ConnectionOutcome checkConnection(const Connection& connection);

[[nodiscard]] Message messageOf(const ConnectionCheck& check);

}  // namespace kit::beam
