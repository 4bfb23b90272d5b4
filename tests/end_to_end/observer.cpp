// Keeps the file named by KIT_SCENE current with what the program has on show, a control a line:
// window, control, x and y on the screen, text; separated by tabs. It only ever reads the program.
#include <QApplication>
#include <QComboBox>
#include <QGenericPlugin>
#include <QSaveFile>
#include <QTimer>
#include <QWidget>

namespace {

QString nameOf(const QWidget& widget) {
  return widget.objectName().isEmpty() ? widget.metaObject()->className() : widget.objectName();
}

QString lineOf(const QWidget& window, const QString& name, QPoint at, QString text) {
  return QString("%1\t%2\t%3\t%4\t%5\n")
      .arg(nameOf(window), name, QString::number(at.x()), QString::number(at.y()),
           text.replace('\n', '|'));
}

QString scene() {
  QString lines;
  for (const QWidget* widget : QApplication::allWidgets()) {
    if (!widget->isVisible() || widget->objectName().isEmpty()) continue;
    const bool list = qobject_cast<const QComboBox*>(widget) != nullptr;
    const QPoint spot(list ? widget->width() - 8 : widget->width() / 2, widget->height() / 2);
    lines += lineOf(*widget->window(), widget->objectName(), widget->mapToGlobal(spot),
                    widget->property(list ? "currentText" : "text").toString());
  }
  if (const QWidget* active = QApplication::activeWindow()) {
    lines += lineOf(*active, "(active)", {}, active->windowTitle());
  }
  if (const QWidget* popup = QApplication::activePopupWidget()) {
    lines += lineOf(*popup, "(popup)", {}, "");
  }
  return lines;
}

void writeScene() {
  QSaveFile file(qEnvironmentVariable("KIT_SCENE"));
  if (file.open(QIODevice::WriteOnly) && file.write(scene().toUtf8()) >= 0) file.commit();
}

}  // namespace

class Observer : public QGenericPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "probe.json")

 public:
  QObject* create(const QString& /*key*/, const QString& /*options*/) override {
    auto* timer = new QTimer;
    connect(timer, &QTimer::timeout, writeScene);
    QMetaObject::invokeMethod(
        timer, [timer] { timer->start(40); }, Qt::QueuedConnection);
    return timer;
  }
};

#include "observer.moc"
