#pragma once

class QPrinter;
class QWidget;

namespace kit {

// The image of the window's client area on one page: at its size on screen, or smaller to fit.
[[nodiscard]] bool printImage(QWidget& window, QPrinter& printer);

// Without a print dialog. Tells the user when there is no printer or the printing fails.
void printOnDefaultPrinter(QWidget& window);

}  // namespace kit
