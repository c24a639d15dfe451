// Every test runs inside one QApplication on the offscreen platform, with the screens keeping a
// record of what they draw (the programs keep none) so that the tests can read their pages.
#include <gtest/gtest.h>

#include <QApplication>

#include "forms/canvas.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  forms::Canvas::setRecordingEnabled(true);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
