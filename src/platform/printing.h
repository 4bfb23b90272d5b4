#pragma once

#include <string_view>

class QPageLayout;
class QPrinter;
class QWidget;

namespace kit {

// The image of the window's client area on one page: at its size on screen, or smaller to fit.
[[nodiscard]] bool printImage(QWidget& window, QPrinter& printer);

// Without a print dialog. Tells the user when there is no printer or the printing fails.
void printOnDefaultPrinter(QWidget& window);

// The page goes to the print system as one job for the named queue, on a page of that layout.
// Tells the user when the page cannot be made or the print system takes no job.
void printOnQueue(QWidget& window, std::string_view queue, const QPageLayout& page);

}  // namespace kit
