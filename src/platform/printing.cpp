#include "platform/printing.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

#include <algorithm>

#include "platform/dialogs.h"

namespace kit {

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
  QPrinter printer(defaultPrinter, QPrinter::HighResolution);
  if (!printImage(window, printer)) showMessage(window, {"打印失败！", Icon::Critical, "错误"});
}

}  // namespace kit
