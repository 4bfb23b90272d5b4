#include "anchor/ui/window.h"
#include "beam/ui/window.h"
#include "foundation/ui/window.h"
#include "interpolation/ui/one_way_window.h"
#include "interpolation/ui/two_way_window.h"
#include "joint/ui/window.h"
#include "platform/application.h"
#include "sections/ui/window.h"
#include "shell/launcher.h"

int main(int argc, char** argv) {
  using namespace kit;
  const Application application(argc, argv, "Brakon");
  showLauncher({
      .beam = showWindow<beam::beam_Form1>,
      .section = showWindow<sections::Section_Main>,
      .joint = showWindow<joint::Joint_Main>,
      .anchor = showWindow<anchor::Anchor_Main>,
      .foundation = showWindow<foundation::Foundation_Main>,
      .twoWayInterpolation = showWindow<interpolation::Evaluation_Main>,
      .oneWayInterpolation = showWindow<interpolation::Insert_Main>,
  });
  return Application::exec();
}
