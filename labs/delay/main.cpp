/*
 * Starts the laboratory program inside a Qt application and runs its event loop.
 */
#include <QApplication>

#include "labs/delay/program.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  wendolt::Program program;
  program.start();
  return app.exec();
}
