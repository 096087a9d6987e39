// The yardstick for the start-up benchmark: a bare Qt Widgets program with one
// window of the main window's size and nothing else.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication sovellus(argc, argv);
  QWidget ikkuna;
  ikkuna.setWindowTitle("Bare Qt");
  ikkuna.setFixedSize(377, 175);
  ikkuna.show();
  return sovellus.exec();
}
