#include "anchor/ui/window.h"
#include "beam/ui/window.h"
#include "foundation/ui/window.h"
#include "interpolation/ui/one_way_window.h"
#include "interpolation/ui/two_way_window.h"
#include "joint/ui/window.h"
#include "platform/application.h"
#include "sections/ui/window.h"
#include "shell/launcher.h"
#include "singlebeam/ui/window.h"
#include "size_tables/views.h"

namespace {

using namespace kit;

// The one exchange between two calculators: the designer asks for a section, the section window
// hands it back. A designer closed in between is created anew to receive it.
void joinTheSectionPick() {
  singlebeam::SingleBeam_main::setSectionPick(sections::sectionPick());
  sections::setSectionReceiver([](const sections::PickedSection& section) {
    theWindow<singlebeam::SingleBeam_main>().receiveSection(section);
  });
  sections::useSizeTables(size_tables::views());
}

}  // namespace

int main(int argc, char** argv) {
  const Application application(argc, argv, "Brakon");
  joinTheSectionPick();
  showLauncher({
      .beam = showWindow<beam::beam_Form1>,
      .section = showWindow<sections::Section_Main>,
      .joint = showWindow<joint::Joint_Main>,
      .anchor = showWindow<anchor::Anchor_Main>,
      .foundation = showWindow<foundation::Foundation_Main>,
      .singleBeam = showWindow<singlebeam::SingleBeam_main>,
      .twoWayInterpolation = showWindow<interpolation::Evaluation_Main>,
      .oneWayInterpolation = showWindow<interpolation::Insert_Main>,
  });
  return Application::exec();
}
