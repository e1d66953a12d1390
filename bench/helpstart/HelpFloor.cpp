// The floor the help viewer's start is held against: a bare Qt window
// holding a text browser with a short page, about the least a Qt program
// that shows text in a window does before its window maps. Built with the
// viewer's flags, with the viewer's window size; not shipped.
#include <QApplication>
#include <QTextBrowser>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Help floor"));
  window.setGeometry(275, 67, 467, 427);
  auto* browser = new QTextBrowser(&window);
  browser->setGeometry(1, 27, 466, 391);
  browser->setHtml(QStringLiteral("<h1>Contents</h1><p>Welcome to the help. Choose a topic.</p>"));
  window.show();
  return app.exec();
}
