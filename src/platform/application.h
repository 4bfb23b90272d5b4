#pragma once

#include <QApplication>
#include <QTranslator>

#include <string_view>

namespace kit {

// A running program with the kit's look and Qt's own texts in Chinese. It ends when its last
// visible window closes.
class Application : public QApplication {
 public:
  Application(int& argc, char** argv, std::string_view programName);
  ~Application() override;

 private:
  QTranslator translator_;
};

// Ends the program at once; no window gets to run its closing steps.
void endProgram();

// Hands a mailto link to the desktop. Whether a mail program opens is not our concern.
void openMailTo(std::string_view address);

}  // namespace kit
