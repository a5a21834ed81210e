// Runs the front-end tests inside a QApplication on the offscreen platform: its
// usual screen first, where the windows open, and common desktop screens far beside it.
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen") qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" SCREENS_FILE);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
