#pragma once

#include "runtime/control.h"
#include "runtime/font.h"

class QAbstractButton;

namespace runtime {

// Buttons are clicked by the keyboard too, so the widget says when and the mouse is not asked.
class ButtonBase : public Control {
protected:
    ButtonBase(Container& container, QAbstractButton* button, const Place& place, const Font& font,
               Visibility visibility);

    QAbstractButton& button() const;

private:
    void clickedByMouse() override {}
};

class Button : public ButtonBase {
public:
    struct Design {
        Place place{};
        QString caption{};
        Font font{};
        Visibility visibility = Shown;
    };

    Button(Container& container, const Design& design);
};

// Of the option buttons in one container, the one last clicked is selected.
class OptionButton : public ButtonBase {
public:
    enum Value { Unselected, Selected };

    struct Design {
        Place place{};
        QString caption{};
        Font font{};
        Value value = Unselected;
    };

    OptionButton(Container& container, const Design& design);
};

} // namespace runtime
