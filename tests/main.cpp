#include "runtime/application.h"

#include <QString>

#include <gtest/gtest.h>

#include <iostream>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" SCREEN_FILE);
    qputenv("QT_SCALE_FACTOR", "1");
    // The offscreen platform would otherwise remark on every window that it cannot raise.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
        if (!message.startsWith("This plugin does not support"))
            std::cerr << message.toStdString() << '\n';
    });
    const runtime::Application application;
    return RUN_ALL_TESTS();
}
