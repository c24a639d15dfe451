/*
 * Creates the application and the launcher, starts the launcher and runs the event loop.
 */
#include <QApplication>

#include "launcher/program.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  korvath::Program program;
  program.start();
  return app.exec();
}
