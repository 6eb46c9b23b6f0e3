#include "runtime/application.h"

#include <QString>

#include <gtest/gtest.h>

#include <iostream>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // A scaled run has a screen that holds the whole layout at up to 175 %.
    const QByteArray scale = qgetenv("GREETING_SCALE");
    const QByteArray screen = scale.isEmpty() ? "screen.json" : "large-screen.json";
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" TESTS_FOLDER "/" + screen);
    qputenv("QT_SCALE_FACTOR", scale.isEmpty() ? "1" : scale);
    // The platform chosen above has to win even where there seems to be an X server.
    qputenv("DISPLAY", "absent");
    // The offscreen platform would otherwise remark on every window that it cannot raise.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
        if (!message.startsWith("This plugin does not support"))
            std::cerr << message.toStdString() << '\n';
    });
    const runtime::Application application;
    return RUN_ALL_TESTS();
}
