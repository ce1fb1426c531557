#pragma once
// A GoogleTest fixture for tests that need Qt's application object. It is
// made at the first such test, not at start-up, so that listing the tests
// needs no display.
#include <QApplication>

#include <gtest/gtest.h>

namespace lz {

class QtApplicationTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "controls_tests";
        static char* argv[] = {name, nullptr};
        if (!QApplication::instance()) new QApplication(argc, argv);
    }
};

}  // namespace lz
