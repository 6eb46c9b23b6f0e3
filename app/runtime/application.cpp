/*
 * Sets up Qt and carries errors out of its event loop. When a handler throws, fire() leaves the
 * message as a property of the application object and stops the loop. runEventLoop() then takes
 * the message off and throws it again, and runReportingErrors() shows it and turns it into the
 * exit status. The property and the error box both need a QApplication, so an Application must
 * exist before any of these is called.
 */
#include "runtime/application.h"

#include "runtime/error.h"
#include "runtime/font.h"
#include "runtime/palette.h"

#include <QApplication>
#include <QMessageBox>
#include <QToolTip>

namespace runtime {
namespace {

constexpr const char* failureProperty = "failure";

QPalette lightPalette()
{
    QPalette palette(buttonFace);
    palette.setColor(QPalette::Highlight, QColor(27, 47, 107));
    palette.setColor(QPalette::HighlightedText, white);
    palette.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
    palette.setColor(QPalette::ToolTipText, black);
    return palette;
}

// Wayland lets no program place its windows, so only under X can they be centred.
void preferX()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
}

} // namespace

Application::Application()
{
    // Qt reads the variable while QApplication is constructed, and the desktop-settings flag has
    // to be set before that too, so both steps precede the toolkit.
    preferX();
    QApplication::setDesktopSettingsAware(false);
    m_toolkit = std::make_unique<QApplication>(m_argc, m_argv);
    QApplication::setApplicationName(m_name);
    QApplication::setDesktopFileName(m_name);
    // Closing or hiding the last window therefore leaves the loop running; it takes endProgram()
    // to stop it.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setStyle("Fusion");
    QApplication::setPalette(lightPalette());
    QApplication::setFont(toQFont({.points = 9.75}));
    QToolTip::setPalette(lightPalette());
}

Application::~Application() = default;

int runReportingErrors(const std::function<void()>& program)
{
    try {
        program();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        QMessageBox box(QMessageBox::Critical, "Σφάλμα", QString::fromUtf8(error.what()));
        box.setTextFormat(Qt::PlainText);
        box.exec();
        return EXIT_FAILURE;
    }
}

void runEventLoop()
{
    QApplication::exec();
    const QVariant failure = qApp->property(failureProperty);
    // Cleared before the throw, so that a later run of the loop does not report the same failure
    // again.
    qApp->setProperty(failureProperty, {});
    if (failure.isValid())
        throw Error(failure.toString());
}

void endProgram()
{
    QApplication::exit();
}

void fire(const Handler& handler)
{
    try {
        if (handler)
            handler();
    } catch (const std::exception& error) {
        qApp->setProperty(failureProperty, QString::fromUtf8(error.what()));
        endProgram();
    }
}

} // namespace runtime
