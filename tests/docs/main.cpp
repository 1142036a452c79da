#include <gtest/gtest.h>

#include <QGuiApplication>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);  // fonts and pictures for the PDF page
    Q_INIT_RESOURCE(compsel);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
