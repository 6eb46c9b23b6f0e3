#include "runtime/widgets/window.h"

#include <QCloseEvent>
#include <QScreen>
#include <QWindow>

#include <utility>

namespace runtime {
namespace {

// A new size and a new state arrive separately and in either order, so neither is acted on at once.
constexpr std::chrono::milliseconds settlingTime{150};

Qt::WindowFlags flagsFor(Form::TitleButtons buttons)
{
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowCloseButtonHint;
    flags.setFlag(Qt::WindowMinimizeButtonHint, buttons != Form::CloseOnly);
    flags.setFlag(Qt::WindowMaximizeButtonHint, buttons == Form::MinimiseAndMaximise);
    return flags;
}

} // namespace

Window::Window(const Form::Design& design)
    : Surface(design.picture, design.backColour)
    , m_design(design)
{
    setWindowTitle(design.caption);
    setWindowIcon(QPixmap(design.icon));
    Qt::WindowFlags flags = flagsFor(design.buttons);
    if (design.opening == Form::Maximised)
        flags |= Qt::WindowMaximizeButtonHint;
    setWindowFlags(flags);
    resize(toPixels(design.clientSize));
    if (design.sizing == Form::Fixed && !keepsOwnSize())
        setFixedSize(size());

    m_settling.setSingleShot(true);
    m_settling.callOnTimeout([this] { settle(); });
}

void Window::open()
{
    centre();
    if (m_design.opening == Form::Maximised)
        showMaximized();
    else
        show();
}

QSize Window::outerSize()
{
    if (!isMinimized() || m_outerSize.isEmpty())
        m_outerSize = frameSize();
    return m_outerSize;
}

bool Window::keepsOwnSize() const
{
    return m_design.sizing == Form::Fixed && m_design.opening == Form::Maximised;
}

void Window::centre()
{
    const QRect room = screen()->availableGeometry();
    QRect frame(QPoint(), frameSize() - size() + toPixels(m_design.clientSize));
    frame.moveCenter(room.center());
    move(std::max(frame.left(), room.left()), std::max(frame.top(), room.top()));
}

void Window::settle()
{
    if (!isVisible() || isMinimized() || isFullScreen())
        return;
    if (isMaximized()) {
        m_wasMaximised = true;
        windowHandle()->setFlags(flagsFor(m_design.buttons));
        return;
    }
    if (std::exchange(m_wasMaximised, false))
        centre();
    askForOwnSize();
}

// Finding itself at the size that it last asked to leave, the window has been refused, and leaves it at that.
void Window::askForOwnSize()
{
    const QSize wanted = toPixels(m_design.clientSize);
    if (size() == wanted) {
        m_askedToLeave = {};
    } else if (size() != m_askedToLeave) {
        m_askedToLeave = size();
        // QWidget::resize would take the grant for certain.
        windowHandle()->resize(wanted);
    }
}

void Window::changeEvent(QEvent* event)
{
    // A refusal may last only as long as a drag. The manager holds the keyboard meanwhile, so the window becomes
    // active again when it is let go.
    const bool mayAskAgain = event->type() == QEvent::WindowStateChange || event->type() == QEvent::ActivationChange;
    if (mayAskAgain && keepsOwnSize()) {
        m_askedToLeave = {};
        m_settling.start(settlingTime);
    }
}

void Window::closeEvent(QCloseEvent*)
{
    fire(onCloseRequest);
}

void Window::resizeEvent(QResizeEvent*)
{
    if (keepsOwnSize())
        m_settling.start(settlingTime);
}

} // namespace runtime
