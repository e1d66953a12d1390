// JYX, the calendar program.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QLabel window(QStringLiteral("Solvane Calendar"));
  window.setWindowTitle(QStringLiteral("Solvane Calendar"));
  window.setAlignment(Qt::AlignCenter);
  window.resize(640, 480);
  window.show();
  return app.exec();
}
