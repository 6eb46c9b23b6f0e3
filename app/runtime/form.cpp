/*
 * Ties a form to the Window it owns: mouse events and close requests come in from the window, and
 * showing, hiding and measuring go out to it.
 */
#include "runtime/form.h"

#include "runtime/widgets/window.h"

#include <utility>

namespace runtime {

Form::Form(const Design& design)
    : Form(std::make_unique<Window>(design))
{}

// The window arrives ready made because the Container base needs it before m_window is
// initialised.
Form::Form(std::unique_ptr<Window> window)
    : Container(*window)
    , m_window(std::move(window))
{
    m_window->onCloseRequest = [this] { unload(); };
    listenTo(*m_window);
}

Form::~Form() = default;

bool Form::visible() const
{
    return m_window->isVisible();
}

void Form::show()
{
    m_window->open();
}

void Form::unload()
{
    m_window->hide();
    // Emptied before it runs, so a second unload() does not run it again.
    fire(std::exchange(onUnload, {}));
}

Size Form::outerSize() const
{
    return toTwips(m_window->outerSize());
}

QWidget& Form::widget() const
{
    return *m_window;
}

} // namespace runtime
