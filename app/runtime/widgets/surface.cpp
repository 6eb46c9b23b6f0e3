#include "runtime/widgets/surface.h"

#include <QPaintEvent>
#include <QPainter>

namespace runtime {

Surface::Surface(const QString& picture, const QColor& backColour)
    : m_picture(picture)
    , m_backColour(backColour)
{
    setAttribute(Qt::WA_OpaquePaintEvent, backColour.isValid());
}

void Surface::paintEvent(QPaintEvent* event)
{
    if (!m_picture.exists() && !m_backColour.isValid())
        return;

    // A window can be resized at any moment, so its picture is decoded whole.
    const QSize area = isWindow() ? maximumSize() : size();
    const QPixmap& pixmap = m_picture.pixmap(area, devicePixelRatio());
    const QRectF covered(QPoint(), pixmap.hasAlphaChannel() ? QSizeF() : pixmap.deviceIndependentSize());

    // Within one rectangle Qt copies a picture straight; within a region it blends it line by line, on threads.
    QPainter painter(this);
    for (const QRect& part : event->region()) {
        painter.setClipRect(part);
        if (m_backColour.isValid() && !covered.contains(part))
            painter.fillRect(part, m_backColour);
        painter.drawPixmap(0, 0, pixmap);
    }
}

// Only what is on show takes memory. Minimising is spontaneous, and keeps the picture for a quick return.
void Surface::hideEvent(QHideEvent* event)
{
    if (!event->spontaneous())
        m_picture.release();
}

} // namespace runtime
