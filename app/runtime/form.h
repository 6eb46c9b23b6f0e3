#pragma once

#include "runtime/control.h"
#include "runtime/palette.h"

#include <memory>

namespace runtime {

class Window;

// A window without an owner. A class derived from it declares the controls as its members.
class Form : public MouseTarget, public Container {
public:
    enum Sizing { Fixed, Resizable };
    enum TitleButtons { CloseOnly, Minimise, MinimiseAndMaximise };
    enum Opening { Centred, Maximised };

    struct Design {
        QString caption{};
        Size clientSize{};
        Sizing sizing = Fixed;
        TitleButtons buttons = CloseOnly;
        Opening opening = Centred;
        QColor backColour = lightYellow;
        QString picture{};
        QString icon{};
    };

    explicit Form(const Design& design);
    ~Form() override;

    // True from show() to unload(), also while the window is minimised or behind another.
    bool visible() const;

    // Returns at once.
    void show();

    // Takes the window off the screen and runs onUnload. The close box does the same.
    void unload();

    // With the frame and title bar. A minimised window keeps the size that it last had.
    Size outerSize() const;

    QWidget& widget() const;

    Handler onUnload;

private:
    explicit Form(std::unique_ptr<Window> window);

    std::unique_ptr<Window> m_window;
};

} // namespace runtime
