#pragma once

#include "runtime/application.h"

#include <QObject>

class QWidget;

namespace runtime {

// A form or a control, as the mouse meets it. An event goes to the frontmost visible one and stops there, handler or
// not, and two quick clicks are two clicks.
class MouseTarget : public QObject {
public:
    Handler onClick;
    Handler onMouseDown;
    Handler onMouseMove;

protected:
    // Takes the events that reach this widget, in place of the one listened to before.
    void listenTo(QWidget& widget);

    // The left button went down and came up over the widget.
    virtual void clickedByMouse();

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_listenedTo = nullptr;
    bool m_pressed = false;
};

} // namespace runtime
