// The main of the test programs of the plain logic: a QCoreApplication exists for the whole run (no
// windows, no platform plugin).
#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
