#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "platform/gdi/WindowFonts.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  LoadWindowFonts();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
