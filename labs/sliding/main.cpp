/*
 * Starts the sliding-mode laboratory and runs Qt's event loop.
 */
#include <QApplication>

#include "labs/sliding/program.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  malvoret::Program program;
  program.start();
  return app.exec();
}
