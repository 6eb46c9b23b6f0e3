#pragma once

#include "runtime/form.h"
#include "runtime/widgets/surface.h"

#include <QTimer>

namespace runtime {

// A form's widget, and all its dealings with the window manager.
//
// Window managers will not maximise a window of fixed size, and some not one without a maximise button. So a fixed
// form that opens maximised is resizable in their eyes and puts its own size back, and it gives up an unwanted
// maximise button only once it has been maximised.
class Window : public Surface {
public:
    explicit Window(const Form::Design& design);

    void open();
    QSize outerSize();

    Handler onCloseRequest;

private:
    bool keepsOwnSize() const;
    void centre();
    void settle();
    void askForOwnSize();

    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    Form::Design m_design;
    QSize m_outerSize;
    QSize m_askedToLeave;
    QTimer m_settling;
    bool m_wasMaximised = false;
};

} // namespace runtime
