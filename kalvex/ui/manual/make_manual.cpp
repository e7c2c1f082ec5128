// kalvex-manual SOURCE.md OUTPUT.pdf: builds the user manual (run by the build, offscreen).
#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <sstream>

#include "ui/manual/manual_writer.h"

namespace {

// The offscreen platform says at every window it opens what it cannot do; the build log keeps
// only the messages that matter.
void quietMessages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  const bool platformNote = QString::fromUtf8(context.category).startsWith("qt.qpa") ||
                            text.startsWith("This plugin does not support") ||
                            text.startsWith("QStandardPaths:");
  if (type != QtFatalMsg && type != QtCriticalMsg && platformNote) return;
  std::fprintf(stderr, "%s\n", qPrintable(text));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: kalvex-manual SOURCE.md OUTPUT.pdf\n");
    return 2;
  }
  // The windows whose schematics the manual shows need no screen.
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  qInstallMessageHandler(quietMessages);
  QApplication app(argc, argv);
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "kalvex-manual: cannot read %s\n", argv[1]);
    return 1;
  }
  std::ostringstream source;
  source << in.rdbuf();
  try {
    kalvex::writeManual(source.str(), QString::fromLocal8Bit(argv[2]));
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "kalvex-manual: %s: %s\n", argv[1], failure.what());
    return 1;
  }
  return 0;
}
