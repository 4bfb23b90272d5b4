// Windows and their lifetime. Each window class has at most one instance: it is created on first
// use, shown modeless and without owner, and destroyed when it closes.
#pragma once

#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include <string_view>

namespace kit {

enum class Border {
  Sizable,
  SizableNoMaximise,
  FixedMinimisable,
  Fixed,
  Dialog,  // fixed, and with no place of its own in the task bar
};

enum class Start { Anywhere, Centred };

struct WindowForm {
  std::string_view name;
  std::string_view caption;
  int width;   // twips, of the client area
  int height;  // twips
  Border border = Border::Sizable;
  Start start = Start::Anywhere;
};

class Window : public QWidget {
 public:
  explicit Window(const WindowForm& form);

  // Shows the window, restores it if it is minimised, and brings it to the front.
  void present();

  // True from its closing until its deferred destruction.
  [[nodiscard]] bool isClosed() const { return closed_; }

 protected:
  // Enter presses the button that has the focus, or else the default one; Esc the cancel button.
  void setDefaultButton(QPushButton& button);
  void setCancelButton(QPushButton& button) { cancelButton_ = &button; }

  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QPushButton* defaultButton_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
  bool closed_ = false;
};

namespace detail {
template <typename W>
inline QPointer<Window> instanceOf;
}

// The window if it exists, shown or hidden; else null.
template <typename W>
[[nodiscard]] W* existingWindow() {
  Window* window = detail::instanceOf<W>;
  return window != nullptr && !window->isClosed() ? static_cast<W*>(window) : nullptr;
}

// The window, created hidden if it does not exist.
template <typename W>
W& theWindow() {
  if (existingWindow<W>() == nullptr) detail::instanceOf<W> = new W;
  return *existingWindow<W>();
}

template <typename W>
W& showWindow() {
  W& window = theWindow<W>();
  window.present();
  return window;
}

// Without their closing steps.
void destroyAllWindows();

}  // namespace kit
