/*
 * Creates the application before its one window, as Qt widgets require.
 */
#include "builtup_h/ui/window.h"
#include "platform/application.h"

int main(int argc, char** argv) {
  const kit::Application application(argc, argv, "Pelsin");
  kit::showWindow<kit::builtup_h::Pelsin>();
  return kit::Application::exec();
}
