/*
 * Turns the Qt mouse events of one widget into handler calls. A click is put together from a left
 * press remembered in m_pressed and a release inside the widget.
 */
#include "runtime/mouse_target.h"

#include <QMouseEvent>
#include <QWidget>

#include <utility>

namespace runtime {

void MouseTarget::listenTo(QWidget& widget)
{
    m_listenedTo = &widget;
    widget.setAttribute(Qt::WA_NoMousePropagation);
    // Without tracking, Qt reports moves only while a button is held down.
    widget.setMouseTracking(true);
    widget.installEventFilter(this);
}

void MouseTarget::clickedByMouse()
{
    fire(onClick);
}

bool MouseTarget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_listenedTo)
        return false;

    const auto mouse = [&] { return static_cast<QMouseEvent*>(event); };
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    // Qt sends this in place of the second press of a quick pair, so it must count as a press.
    case QEvent::MouseButtonDblClick:
        m_pressed = m_pressed || mouse()->button() == Qt::LeftButton;
        fire(onMouseDown);
        break;
    case QEvent::MouseButtonRelease:
        // The exchange comes before the position test, so a release outside the widget also
        // forgets the press.
        if (mouse()->button() == Qt::LeftButton && std::exchange(m_pressed, false) &&
            m_listenedTo->rect().contains(mouse()->pos()))
            clickedByMouse();
        break;
    case QEvent::MouseMove:
        fire(onMouseMove);
        break;
    default:
        break;
    }
    // The widget still handles the event itself, as a push button must to be clicked.
    return false;
}

} // namespace runtime
