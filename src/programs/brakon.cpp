#include "anchor/ui/window.h"
#include "joint/ui/window.h"
#include "platform/application.h"
#include "shell/launcher.h"

int main(int argc, char** argv) {
  using namespace kit;
  const Application application(argc, argv, "Brakon");
  showLauncher({
      .joint = showWindow<joint::Joint_Main>,
      .anchor = showWindow<anchor::Anchor_Main>,
  });
  return Application::exec();
}
