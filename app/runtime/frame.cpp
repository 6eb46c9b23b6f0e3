#include "runtime/frame.h"

#include <QGroupBox>
#include <QPainter>
#include <qdrawutil.h>

namespace runtime {
namespace {

// The style's own group box puts its caption above the border, which leaves the controls too little room.
class EtchedBox : public QGroupBox {
public:
    EtchedBox(const QString& caption, Border border)
        : QGroupBox(caption)
        , m_border(border)
    {}

private:
    void paintEvent(QPaintEvent*) override
    {
        if (m_border == Border::None)
            return;
        const QRect caption(QPoint(6, 0), fontMetrics().size(Qt::TextSingleLine, title()) + QSize(6, 0));
        QPainter painter(this);
        painter.drawText(caption, Qt::AlignCenter, title());
        painter.setClipRegion(QRegion(rect()) - caption);
        qDrawShadeRect(&painter, rect().adjusted(0, caption.height() / 2, 0, 0), palette(), true);
    }

    Border m_border;
};

} // namespace

Frame::Frame(Container& container, const Design& design)
    : Control(container, Layer::Windowed, new EtchedBox(design.caption, design.border), design.place, Shown)
    , Container(widget())
{
    widget().setFont(toQFont(design.font));
}

} // namespace runtime
