#include "platform/printing.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QWidget>

#include <algorithm>
#include <cups/cups.h>
#include <dlfcn.h>
#include <string>

#include "platform/dialogs.h"

namespace kit {
namespace {

// The print system's library, loaded on the first print: linked in, it and the twenty libraries
// it brings would lengthen every start of the program.
struct PrintSystem {
  decltype(&cupsAddOption) addOption = nullptr;
  decltype(&cupsPrintFile) printFile = nullptr;
  decltype(&cupsFreeOptions) freeOptions = nullptr;

  [[nodiscard]] bool loaded() const { return addOption && printFile && freeOptions; }
};

template <typename Function>
void find(void* library, const char* name, Function& function) {
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): how a loaded symbol is typed
  function = reinterpret_cast<Function>(dlsym(library, name));
}

const PrintSystem& printSystem() {
  static const PrintSystem loaded = [] {
    PrintSystem system;
    if (void* library = dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL)) {
      find(library, "cupsAddOption", system.addOption);
      find(library, "cupsPrintFile", system.printFile);
      find(library, "cupsFreeOptions", system.freeOptions);
    }
    return system;
  }();
  return loaded;
}

// The job number that the print system gives, or 0 when it takes no job: a queue that is missing
// or rejects jobs, a print system that does not answer or is not installed, a file that cannot be
// sent. A stopped queue still takes the job: it holds it, and prints it once the queue is started
// again.
int submitJob(std::string_view queue, const QString& file, const QString& title,
              const QPageLayout& page) {
  const PrintSystem& cups = printSystem();
  if (!cups.loaded()) return 0;
  cups_option_t* options = nullptr;
  const int count =
      cups.addOption("media", page.pageSize().key().toUtf8().constData(), 0, &options);
  const int job = cups.printFile(std::string(queue).c_str(), QFile::encodeName(file).constData(),
                                 title.toUtf8().constData(), count, options);
  cups.freeOptions(count, options);
  return job;
}

}  // namespace

bool printImage(QWidget& window, QPrinter& printer) {
  constexpr int kSharpness = 3;  // 288 dots to the inch
  QImage image(window.size() * kSharpness, QImage::Format_RGB32);
  image.setDevicePixelRatio(kSharpness);
  window.render(&image);

  printer.setDocName(window.windowTitle());
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  const QSizeF page = painter.viewport().size();
  const double scale = std::min({printer.resolution() / 96.0, page.width() / window.width(),
                                 page.height() / window.height()});
  painter.drawImage(QRectF(QPointF(), QSizeF(window.size()) * scale), image);
  return painter.end() && printer.printerState() != QPrinter::Error;
}

void printOnDefaultPrinter(QWidget& window) {
  const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
  if (defaultPrinter.isNull()) {
    showMessage(window, notice("没有可用的打印机！"));
    return;
  }
  const QPrinter printer(defaultPrinter, QPrinter::HighResolution);
  printOnQueue(window, defaultPrinter.printerName().toStdString(), printer.pageLayout());
}

void printOnQueue(QWidget& window, std::string_view queue, const QPageLayout& page) {
  // Qt's own print engine hands its page to the print system without looking at the answer, so
  // the page is made here and handed over by this program, which does look.
  const QTemporaryDir folder;
  const QString file = folder.filePath("page.pdf");
  QPrinter pdf(QPrinter::HighResolution);
  pdf.setOutputFileName(file);
  pdf.setPageLayout(page);
  if (!folder.isValid() || !printImage(window, pdf) ||
      submitJob(queue, file, window.windowTitle(), page) == 0) {
    showMessage(window, {"打印失败！", Icon::Critical, "错误"});
  }
}

}  // namespace kit
