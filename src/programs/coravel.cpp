/*
 * Starts the application, opens one window and runs the event loop.
 */
#include "fastener/ui/window.h"
#include "platform/application.h"

int main(int argc, char** argv) {
  using namespace kit;
  const Application application(argc, argv, "Coravel");
  showWindow<fastener::Form1>();
  return Application::exec();
}
