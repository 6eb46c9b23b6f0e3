#include "support.h"

#include <QBackingStore>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

#include <ctime>

void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace tests {

GreekTimeZone::GreekTimeZone()
{
    if (qEnvironmentVariableIsSet("TZ"))
        m_previous = qgetenv("TZ");
    qputenv("TZ", "EET-2EEST,M3.5.0/3,M10.5.0/4");
    tzset();
}

GreekTimeZone::~GreekTimeZone()
{
    if (m_previous)
        qputenv("TZ", *m_previous);
    else
        qunsetenv("TZ");
    tzset();
}

void click(const Form& form, QPoint place, Qt::MouseButton button)
{
    QTest::mouseClick(form.widget().windowHandle(), button, {}, place);
}

void moveMouse(const Form& form, QPoint place)
{
    QTest::mouseMove(form.widget().windowHandle(), place);
}

QPoint middleOf(const Control& control)
{
    const QWidget& widget = control.widget();
    return widget.mapTo(widget.window(), widget.rect().center());
}

void click(const Control& control)
{
    QTest::mouseClick(control.widget().window()->windowHandle(), Qt::LeftButton, {}, middleOf(control));
}

void moveMouse(const Control& control)
{
    // A move to where the mouse already is would be dropped.
    const QPoint middle = middleOf(control);
    const bool there = control.widget().window()->mapToGlobal(middle) == QCursor::pos();
    QTest::mouseMove(control.widget().window()->windowHandle(), there ? middle + QPoint(1, 0) : middle);
}

void turnWheelDown(const Control& control)
{
    const QWidget& window = *control.widget().window();
    const QPoint middle = middleOf(control);
    QWheelEvent notch(middle, window.mapToGlobal(middle), {}, {0, -QWheelEvent::DefaultDeltasPerStep}, {}, {},
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(window.windowHandle(), &notch);
}

void settle()
{
    QTimer::singleShot(0, endProgram);
    runEventLoop();
}

QImage onScreen(const QWidget& widget)
{
    // A widget that has just been shown asks for its repaint in one round of events and gets it in the next.
    settle();
    settle();
    // The offscreen platform's own grab cuts a scaled window short, so its buffer is read directly.
    const auto& buffer = dynamic_cast<const QImage&>(*widget.backingStore()->paintDevice());
    const qreal scale = widget.devicePixelRatio();
    return buffer.copy({widget.mapTo(widget.window(), QPoint()) * scale, widget.size() * scale});
}

bool isCentred(const Form& form)
{
    // The frame is not known before a window is first shown, so it may be out by that much.
    const QWidget& window = form.widget();
    return (window.frameGeometry().center() - window.screen()->geometry().center()).manhattanLength() <= 6;
}

QString captionOf(const Label& label)
{
    return qobject_cast<QLabel*>(&label.widget())->text();
}

QStringList linesOf(const ListBox& list)
{
    const auto* widget = qobject_cast<QListWidget*>(&list.widget());
    QStringList lines;
    for (int row = 0; row < widget->count(); ++row)
        lines << widget->item(row)->text();
    return lines;
}

Program::Program()
{
    greeting::startUp(greeting);
    m_tick = std::exchange(form.Timer1.onTimer, {});
    form.show();
    settle();
}

void Program::TearDown()
{
    settle();
}

void Program::tick(int count)
{
    while (count-- > 0)
        m_tick();
}

void Program::hideCard() const
{
    click(form.imglon);
    ASSERT_THAT(shownOf(form.picball), testing::IsEmpty());
}

std::vector<int> Program::openTexts() const
{
    std::vector<int> open;
    int number = 1;
    for (const TextBox* box : {&form.Text1, &form.Text2, &form.Text3, &form.Text4, &form.Text5, &form.Text6,
                               &form.Text7, &form.Text8, &form.Text9, &form.Text10}) {
        if (!box->widget().isHidden())
            open.push_back(number);
        ++number;
    }
    return open;
}

} // namespace tests
