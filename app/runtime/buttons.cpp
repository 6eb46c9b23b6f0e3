/*
 * Wraps Qt's push and radio buttons as controls. ButtonBase sets the font and connects Qt's
 * clicked signal to onClick through fire(), so an exception from a handler does not unwind into
 * Qt.
 */
#include "runtime/buttons.h"

#include <QPushButton>
#include <QRadioButton>

namespace runtime {

ButtonBase::ButtonBase(Container& container, QAbstractButton* button, const Place& place, const Font& font,
                       Visibility visibility)
    : Control(container, Layer::Windowed, button, place, visibility)
{
    button->setFont(toQFont(font));
    connect(button, &QAbstractButton::clicked, this, [this] { fire(onClick); });
}

QAbstractButton& ButtonBase::button() const
{
    return static_cast<QAbstractButton&>(widget());
}

Button::Button(Container& container, const Design& design)
    : ButtonBase(container, new QPushButton(design.caption), design.place, design.font, design.visibility)
{}

OptionButton::OptionButton(Container& container, const Design& design)
    : ButtonBase(container, new QRadioButton(design.caption), design.place, design.font, Shown)
{
    // setChecked() does not emit clicked, so the selection in the design runs no handler.
    button().setChecked(design.value == Selected);
}

} // namespace runtime
