// Measures the program it is loaded into, prints "name figure" lines and ends it.
// KIT_STARTED is the moment of its launch, in seconds since the epoch. KIT_OPEN names menu items
// to trigger one after another, and KIT_IDLE the seconds to sit still afterwards.
#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QGenericPlugin>
#include <QTextStream>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <ctime>

namespace {

// Reads the wall clock rather than a steady one, because run subtracts KIT_STARTED, a moment since
// the epoch that was taken outside this process.
double nowMs() {
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration<double, std::milli>(sinceEpoch).count();
}

// Cuts the figure out from between "VmRSS:" and the next "kB", so 204800 kB gives 200. The result
// is 0 when the status file cannot be opened.
double residentMiB() {
  QFile status("/proc/self/status");
  if (!status.open(QIODevice::ReadOnly)) return 0;
  const QString figures = status.readAll();
  return figures.section("VmRSS:", 1).section("kB", 0, 0).toDouble() / 1024;
}

void print(const QString& name, double figure) {
  QTextStream(stdout) << name << ' ' << figure << Qt::endl;
}

// The nested loop keeps the program painting and answering timers while time passes; a plain sleep
// would freeze it.
void waitMs(int duration) {
  QEventLoop loop;
  QTimer::singleShot(duration, &loop, &QEventLoop::quit);
  loop.exec();
}

class Measurement : public QObject {
 public:
  void run() {
    // A filter on the application object sees the events of the program's widgets before they do,
    // so it has to be in place before the first wait.
    QApplication::instance()->installEventFilter(this);
    const QWidget* first = waitForNewWindowDrawn();
    print("start", nowMs() - 1000 * qEnvironmentVariable("KIT_STARTED").toDouble());
    waitMs(200);
    print("memory", residentMiB());

    for (const QString& item : qEnvironmentVariable("KIT_OPEN").split(' ', Qt::SkipEmptyParts)) {
      // Taken before the trigger, so the figure covers the action's own work as well as the new
      // window's first paint.
      const double before = nowMs();
      first->findChild<QAction*>(item)->trigger();
      waitForNewWindowDrawn();
      print(item, nowMs() - before);
      waitMs(200);
    }

    QApplication::instance()->removeEventFilter(this);
    if (const int seconds = qEnvironmentVariableIntValue("KIT_IDLE"); seconds > 0) {
      // std::clock counts processor time, not elapsed time: 0.05 s used over 10 s prints 0.5, a
      // percentage. The filter is already gone, so it adds nothing to the figure.
      const std::clock_t before = std::clock();
      waitMs(1000 * seconds);
      print("idle", 100.0 * static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC / seconds);
    }
    QApplication::exit(0);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    // A child's paint counts for its top-level window, and a repaint of a known window adds
    // nothing. Returning false lets the event go on to its receiver.
    if (event->type() == QEvent::Paint && watched->isWidgetType()) {
      const QWidget* window = static_cast<QWidget*>(watched)->window();
      if (!drawn_.contains(window)) drawn_ << window;
    }
    return false;
  }

 private:
  const QWidget* waitForNewWindowDrawn() {
    const qsizetype known = drawn_.size();
    while (drawn_.size() == known) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return drawn_.back();
  }

  QList<const QWidget*> drawn_;
};

}  // namespace

class Stopwatch : public QGenericPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "probe.json")

 public:
  QObject* create(const QString& /*key*/, const QString& /*options*/) override {
    auto* measurement = new Measurement;
    // Queued, so run starts from the event loop once create has returned; a direct call would wait
    // for a window before the program could make one.
    QMetaObject::invokeMethod(
        measurement, [measurement] { measurement->run(); }, Qt::QueuedConnection);
    return measurement;
  }
};

#include "stopwatch.moc"
