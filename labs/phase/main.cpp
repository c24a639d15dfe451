/*
 * Starts the phase-plane program inside a Qt application's event loop.
 */
#include <QApplication>

#include "labs/phase/program.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  derivon::Program program;
  program.start();
  return app.exec();
}
