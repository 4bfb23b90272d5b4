#pragma once

#include <QMouseEvent>
#include <QWidget>

#include <functional>
#include <utility>

namespace kit {

using Handler = std::function<void()>;

namespace detail {

// Runs a handler for one kind of mouse event on the widget's own surface, its children aside.
class MouseWatcher : public QObject {
 public:
  MouseWatcher(QWidget& widget, QEvent::Type type, Handler handler)
      : QObject(&widget), widget_(widget), type_(type), handler_(std::move(handler)) {
    widget.installEventFilter(this);
  }

  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() != type_ || !widget_.isEnabled()) return false;
    const auto& mouse = static_cast<const QMouseEvent&>(*event);
    const QPoint position = mouse.position().toPoint();
    const bool counts = type_ == QEvent::MouseMove || mouse.button() == Qt::LeftButton;
    if (counts && widget_.rect().contains(position) && widget_.childAt(position) == nullptr) {
      handler_();
    }
    return false;
  }

 private:
  QWidget& widget_;
  QEvent::Type type_;
  Handler handler_;
};

}  // namespace detail

inline void onMouseMove(QWidget& widget, Handler handler) {
  widget.setMouseTracking(true);
  new detail::MouseWatcher(widget, QEvent::MouseMove, std::move(handler));
}

// For a label or picture that serves as a link.
inline void onMouseClick(QWidget& widget, Handler handler) {
  widget.setCursor(Qt::PointingHandCursor);
  new detail::MouseWatcher(widget, QEvent::MouseButtonRelease, std::move(handler));
}

}  // namespace kit
