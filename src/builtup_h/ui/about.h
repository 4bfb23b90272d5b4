#pragma once

class QWidget;

namespace kit::builtup_h {

// Returns at once; `owner` takes no input until the dialog is closed.
void showAbout(QWidget& owner);

}  // namespace kit::builtup_h
