#include <QApplication>
#include <gtest/gtest.h>

// GUI tests run real widgets on Qt's offscreen platform, also when the test binary is only
// asked to list its tests.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
