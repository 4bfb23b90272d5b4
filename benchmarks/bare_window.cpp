// The yardstick: the least that a Qt program with a Chinese user interface can be.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
  const QApplication application(argc, argv);
  QLabel label("钢结构设计");
  label.show();
  return QApplication::exec();
}
