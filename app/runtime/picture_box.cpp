#include "runtime/picture_box.h"

#include "runtime/widgets/surface.h"

#include <QPainter>

namespace runtime {
namespace {

constexpr int borderPixels = 2;

// An edge round the inner area. Mouse events that the inner area ignores travel up to it.
class Edge : public QWidget {
public:
    explicit Edge(QWidget* inside)
        : m_inside(inside)
    {
        setContentsMargins(borderPixels, borderPixels, borderPixels, borderPixels);
        setAttribute(Qt::WA_OpaquePaintEvent);
        inside->setParent(this);
        inside->setMouseTracking(true);
    }

private:
    // All that the inner area leaves is filled: at a fractional scale, a frame of even width would miss a row.
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), gold); }
    void resizeEvent(QResizeEvent*) override { m_inside->setGeometry(contentsRect()); }

    QWidget* m_inside;
};

Place placeOf(const PictureBox::Design& design)
{
    if (design.sizing == PictureBox::AsPlaced)
        return design.place;
    const int border = design.border == Border::Single ? borderPixels : 0;
    const Size size = toTwips(Picture(design.picture).size() + QSize(border, border) * 2);
    return {design.place.left, design.place.top, size.width, size.height};
}

} // namespace

PictureBox::PictureBox(Container& container, const Design& design)
    : PictureBox(container, design, new Surface(design.picture, design.backColour))
{}

PictureBox::PictureBox(Container& container, const Design& design, QWidget* inside)
    : Control(container, Layer::Windowed, design.border == Border::Single ? new Edge(inside) : inside, placeOf(design),
              design.visibility)
    , Container(*inside)
{
    setPointerAndTooltip(design.pointer, design.tooltip);
}

} // namespace runtime
