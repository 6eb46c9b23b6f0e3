/*
 * Draws a line with a transparent widget just larger than the line itself. boundsOf() works out
 * that widget's place from the two ends, and Stroke keeps the ends in the container's pixels and
 * converts them when it paints.
 */
#include "runtime/line.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace runtime {
namespace {

class Stroke : public QWidget {
public:
    explicit Stroke(const Line::Design& design)
        : m_line(toPixels(design.from), toPixels(design.to))
    {
        // The widget covers the whole rectangle around the line, and would otherwise take clicks
        // meant for what lies behind it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    void setPen(const QPen& pen)
    {
        m_pen = pen;
        update();
    }

private:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(m_pen);
        // The painter counts from the widget's own corner, so the container's coordinates are
        // shifted back by its position.
        painter.drawLine(m_line.translated(-pos()));
    }

    QLine m_line;
    QPen m_pen;
};

Place boundsOf(const Line::Design& design)
{
    // Room for the pen's width around the ends. Without it a horizontal line would have a widget
    // of height 0 and not be seen; with it the height is 4 pixels.
    constexpr Twips margin = Line::greatestWidth * twipsPerPixel;
    const auto& [from, to, visibility] = design;
    return {std::min(from.left, to.left) - margin, std::min(from.top, to.top) - margin,
            std::abs(from.left - to.left) + 2 * margin, std::abs(from.top - to.top) + 2 * margin};
}

} // namespace

Line::Line(Container& container, const Design& design)
    : Control(container, Layer::Drawn, new Stroke(design), boundsOf(design), design.visibility)
{}

void Line::setBorder(const QColor& colour, int width)
{
    static_cast<Stroke&>(widget()).setPen(QPen(colour, width));
}

} // namespace runtime
