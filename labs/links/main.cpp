/*
 * Creates the Qt application and the laboratory program, starts the program, then runs the event
 * loop until the application quits.
 */
#include <QApplication>

#include "labs/links/program.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  quorrel::Program program;
  program.start();
  return app.exec();
}
