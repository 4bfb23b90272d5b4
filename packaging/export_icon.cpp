// export_icon <program> <size> <file.png>
#include <QGuiApplication>

#include "builtup_h/ui/sketch.h"
#include "fastener/ui/pictures.h"
#include "pictures/icons.h"

int main(int argc, char** argv) {
  // Has to come before the application object, whose constructor picks the platform; offscreen
  // needs no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  const QGuiApplication application(argc, argv);
  const QStringList arguments = QGuiApplication::arguments();
  // The program's own name counts as the first of the four. Exit code 2 means wrong arguments, 1 a
  // failed save.
  if (arguments.size() != 4) return 2;

  const kit::Picture icon = arguments[1] == "Coravel"  ? kit::fastener::programIcon()
                            : arguments[1] == "Pelsin" ? kit::builtup_h::programIcon()
                                                       : kit::icons::suite();
  return kit::toIcon(icon).pixmap(arguments[2].toInt()).save(arguments[3]) ? 0 : 1;
}
