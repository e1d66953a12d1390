// JyxHelp, the help viewer.
#include <QApplication>
#include <QTextBrowser>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QTextBrowser browser;
  browser.setWindowTitle(QStringLiteral("Solvane Calendar Help"));
  browser.resize(800, 600);
  browser.show();
  return app.exec();
}
