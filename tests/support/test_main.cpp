// The main of the test programs of windows: a QApplication exists for the whole run, under the
// offscreen platform unless another one is asked for, with the program's own font as its start-up sets it.
#include "platform/screen_font.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    UseScreenFontForApplication();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
