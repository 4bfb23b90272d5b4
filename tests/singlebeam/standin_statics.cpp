// A stand-in for the load statics, for as long as the build has none of its own. It knows no case,
// so no governing moment is ever found with it.
#include "singlebeam/calc/loading.h"

namespace kit::singlebeam {

std::optional<Loading> loadingOf(std::string_view /*code*/, const Dimensions& /*dimensions*/,
                                 const LoadSizes& /*sizes*/) {
  return std::nullopt;
}

BeamActions solve(const Loading& /*loading*/) { return {}; }
double momentAt(const Loading& /*loading*/, const BeamActions& /*actions*/, double /*x*/) {
  return 0;
}
double shearAt(const Loading& /*loading*/, const BeamActions& /*actions*/, double /*x*/) {
  return 0;
}
double governingMoment(const Loading& /*loading*/) { return 0; }

}  // namespace kit::singlebeam
