// The artwork generator: draws every picture the four programs carry.
//   artwork generate <resources folder>          writes all pictures
//   artwork sheet <resources folder> <png file>  writes a contact sheet of them
#include "Catalogue.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  // Drawing needs no screen; the offscreen platform keeps it headless.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc == 3 && std::strcmp(argv[1], "generate") == 0) {
    const int failures = artwork::GenerateAll(QString::fromLocal8Bit(argv[2]));
    std::printf("artwork: %d pictures written, %d failed\n", int(artwork::Catalogue().size()) - failures, failures);
    return failures == 0 ? 0 : 1;
  }
  if (argc == 4 && std::strcmp(argv[1], "sheet") == 0) {
    QString error;
    if (!artwork::WriteContactSheet(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), &error)) {
      std::fprintf(stderr, "artwork: %s\n", qPrintable(error));
      return 1;
    }
    std::printf("artwork: contact sheet written to %s\n", argv[3]);
    return 0;
  }
  std::fprintf(stderr, "usage: artwork generate <resources folder>\n"
                       "       artwork sheet <resources folder> <png file>\n");
  return 2;
}
