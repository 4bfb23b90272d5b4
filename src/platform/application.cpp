/*
 * Sets up a Qt program's name, translation and look, and clears its windows away at the end.
 */
#include "platform/application.h"

#include <QDesktopServices>
#include <QLibraryInfo>
#include <QUrl>

#include "platform/look.h"
#include "platform/text.h"
#include "platform/window.h"

namespace kit {

Application::Application(int& argc, char** argv, std::string_view programName)
    : QApplication(argc, argv) {
  setApplicationName(qt(programName));
  setDesktopFileName(qt(programName).toLower());
  // Without the translation file Qt's texts stay as they are, and the start goes on.
  if (translator_.load("qtbase_zh_CN", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    installTranslator(&translator_);
  }
  applyLook();
}

// Runs before the QApplication base is destroyed, which widgets need.
Application::~Application() { destroyAllWindows(); }

void endProgram() { QCoreApplication::exit(0); }

void openMailTo(std::string_view address) {
  QDesktopServices::openUrl(QUrl("mailto:" + qt(address)));
}

}  // namespace kit
