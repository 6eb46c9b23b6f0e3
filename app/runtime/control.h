#pragma once

#include "runtime/mouse_target.h"
#include "runtime/twips.h"

#include <QString>

#include <vector>

namespace runtime {

enum Visibility { Shown, Hidden };
enum Alignment { Left, Centre };
enum class Border { None, Single };

// Images, labels and lines are drawn on their container, behind all its windowed controls. Within a layer, a
// control lies behind those made before it.
enum class Layer { Windowed, Drawn };

// What holds controls: a form, a picture box or a frame.
class Container {
protected:
    explicit Container(QWidget& inside)
        : m_inside(inside)
    {}

private:
    friend class Control;

    void putAtBackOf(Layer layer, QWidget& widget);

    QWidget& m_inside;
    QWidget* m_frontmostDrawn = nullptr;
};

class Control : public MouseTarget {
public:
    // The control's own flag: it is seen only if its container is too.
    bool visible() const { return m_visible; }
    void setVisible(bool visible);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    void toggle() { setVisible(!m_visible); }

    const Place& place() const { return m_place; }
    void setPlace(const Place& place);
    void move(Point corner);

    // Owned by the form's window.
    QWidget& widget() const { return m_widget; }

protected:
    Control(Container& container, Layer layer, QWidget* widget, const Place& place, Visibility visibility);

    // Neither is ever inherited from the container.
    void setPointerAndTooltip(const QString& pointer, const QString& tooltip);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& m_widget;
    Place m_place;
    bool m_visible;
};

// One control or several, as an entry of a stacking order.
struct StackEntry {
    StackEntry(Control& control)
        : controls{&control}
    {}

    // Members of a control array, by index.
    template <typename Array>
    StackEntry(Array& array, const std::vector<int>& indices)
    {
        for (const int index : indices)
            controls.push_back(&array[index]);
    }

    std::vector<Control*> controls;
};

// Sets the order of all the controls of one container, where it is not the order in which they were made.
void stackFrontToBack(std::initializer_list<StackEntry> entries);

} // namespace runtime
