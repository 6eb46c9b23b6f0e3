#pragma once

#include <QAbstractScrollArea>
#include <QScrollBar>

namespace runtime {

// Up and down only, and without the bar's own menu, which would run an event loop inside ours.
inline void scrollVertically(QAbstractScrollArea& area, Qt::ScrollBarPolicy policy)
{
    area.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area.setVerticalScrollBarPolicy(policy);
    area.verticalScrollBar()->setContextMenuPolicy(Qt::PreventContextMenu);
}

} // namespace runtime
