#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>

// GoogleTest entry for tests that need a Qt application; headless by default.
int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
