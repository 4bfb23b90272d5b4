#include "anchor/ui/window.h"
#include "interpolation/ui/one_way_window.h"
#include "interpolation/ui/two_way_window.h"
#include "platform/application.h"
#include "shell/launcher.h"

int main(int argc, char** argv) {
  using namespace kit;
  const Application application(argc, argv, "Brakon");
  showLauncher({
      .anchor = showWindow<anchor::Anchor_Main>,
      .twoWayInterpolation = showWindow<interpolation::Evaluation_Main>,
      .oneWayInterpolation = showWindow<interpolation::Insert_Main>,
  });
  return Application::exec();
}
