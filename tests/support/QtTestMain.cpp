#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "platform/gdi/WindowFonts.h"

using namespace velto;

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // Where the build put the comma locale that ScopedLocale switches to.
  setenv("LOCPATH", VELTO_TEST_LOCPATH, 0);
  QApplication app(argc, argv);
  LoadWindowFonts();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
