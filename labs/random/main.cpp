/*
 * Creates the Qt application, starts the program, then runs the event loop until quit.
 */
#include <QApplication>

#include "labs/random/program.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  jostrel::Program program;
  program.start();
  return app.exec();
}
