/*
 * Puts each control's widget into its container at the right depth and keeps the control's place
 * and own visibility. The constructor parents the widget, applies the design and listens for its
 * mouse events, and the container then slots it in behind earlier controls of its layer. Later
 * changes go through setPlace() and setVisible(), which update the stored value and the widget
 * together.
 */
#include "runtime/control.h"

#include "runtime/resources.h"

#include <QEvent>
#include <QToolTip>
#include <QWidget>

namespace runtime {

void Container::putAtBackOf(Layer layer, QWidget& widget)
{
    if (layer == Layer::Windowed && m_frontmostDrawn) {
        // Qt can only stack under, so the two change places.
        widget.stackUnder(m_frontmostDrawn);
        // With W1, D1, D2 from front to back, a new W2 first lands under D1, giving W1, D1, W2,
        // D2; moving D1 under it gives W1, W2, D1, D2.
        m_frontmostDrawn->stackUnder(&widget);
        return;
    }
    widget.lower();
    if (layer == Layer::Drawn && !m_frontmostDrawn)
        m_frontmostDrawn = &widget;
}

Control::Control(Container& container, Layer layer, QWidget* widget, const Place& place, Visibility visibility)
    : m_widget(*widget)
    , m_place(place)
    , m_visible(visibility == Shown)
{
    widget->setParent(&container.m_inside);
    widget->setGeometry(toPixels(place));
    widget->setCursor(Qt::ArrowCursor);
    widget->setVisible(m_visible);
    listenTo(*widget);
    // Stacking works only among widgets of one parent, so this has to follow setParent().
    container.putAtBackOf(layer, *widget);
}

void Control::setVisible(bool visible)
{
    if (visible == m_visible)
        return;
    // Kept apart from the widget, since QWidget::isVisible() is false whenever the container is
    // hidden.
    m_visible = visible;
    m_widget.setVisible(visible);
}

void Control::setPlace(const Place& place)
{
    m_place = place;
    m_widget.setGeometry(toPixels(place));
}

void Control::move(Point corner)
{
    setPlace({corner.left, corner.top, m_place.width, m_place.height});
}

void Control::setPointerAndTooltip(const QString& pointer, const QString& tooltip)
{
    m_widget.setCursor(loadPointer(pointer));
    m_widget.setToolTip(tooltip);
}

bool Control::eventFilter(QObject* watched, QEvent* event)
{
    // Left alone, the request would travel up and show the container's tooltip.
    if (event->type() == QEvent::ToolTip && m_widget.toolTip().isEmpty()) {
        QToolTip::hideText();
        return true;
    }
    return MouseTarget::eventFilter(watched, event);
}

void stackFrontToBack(std::initializer_list<StackEntry> entries)
{
    // Each lower() goes beneath those before it, so the last entry ends at the back, and a control
    // left out stays in front of all those listed.
    for (const StackEntry& entry : entries) {
        for (Control* control : entry.controls)
            control->widget().lower();
    }
}

} // namespace runtime
