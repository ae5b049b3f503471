// Test entry point: core suites get a QCoreApplication, GUI suites a QApplication
// on the offscreen platform, so that nothing opens a window on a desktop.
#include <gtest/gtest.h>

#ifdef CORVANE_GUI_TESTS
#include <QApplication>
using App = QApplication;
#else
#include <QCoreApplication>
using App = QCoreApplication;
#endif

int main(int argc, char** argv)
{
#ifdef CORVANE_GUI_TESTS
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    App app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
