// The yardsticks of the start-up benchmark: a bare Qt Widgets program with one
// window of the main window's size and nothing else, and (with the argument
// "teksti") the same window showing one line of text, which also pays for the
// font system's first use, as every window with text does.
#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstring>

int main(int argc, char* argv[]) {
  const bool teksti = argc > 1 && std::strcmp(argv[1], "teksti") == 0;
  QApplication sovellus(argc, argv);
  QWidget ikkuna;
  ikkuna.setWindowTitle(teksti ? "Bare Qt text" : "Bare Qt");
  ikkuna.setFixedSize(377, 175);
  QLabel rivi(QStringLiteral("Harjoittelu:"), &ikkuna);
  rivi.setVisible(teksti);
  ikkuna.show();
  return sovellus.exec();
}
