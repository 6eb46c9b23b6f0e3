/*
 * Fills a QListWidget line by line. A collator exists only for a sorted list, and its presence is
 * what makes rowFor() search for a row instead of appending. The search relies on the rows being
 * in order already, which holds as long as lines enter through addItem().
 */
#include "runtime/list_box.h"

#include "runtime/widgets/scroll_bar.h"

#include <QListWidget>

namespace runtime {

ListBox::ListBox(Container& container, const Design& design)
    : Control(container, Layer::Windowed, new QListWidget, design.place, Shown)
{
    QPalette palette;
    palette.setColor(QPalette::Base, design.backColour);
    list().setPalette(palette);
    list().setFont(toQFont(design.font));
    list().setUniformItemSizes(true);
    list().setTextElideMode(Qt::ElideNone);
    scrollVertically(list(), Qt::ScrollBarAsNeeded);
    if (design.order == Sorted)
        m_collator.emplace(QLocale(QLocale::Greek));
}

void ListBox::clear()
{
    list().clear();
}

void ListBox::addItem(const QString& line)
{
    list().insertItem(rowFor(line), line);
}

QListWidget& ListBox::list() const
{
    return static_cast<QListWidget&>(widget());
}

int ListBox::rowFor(const QString& line) const
{
    // Without a collator both bounds equal the count, so the loop is skipped. Adding "β" to "α",
    // "γ" tries row 1, then row 0, and returns 1; an equal line goes after those already there.
    int first = m_collator ? 0 : list().count();
    int last = list().count();
    while (first < last) {
        const int middle = (first + last) / 2;
        if (m_collator->compare(line, list().item(middle)->text()) < 0)
            last = middle;
        else
            first = middle + 1;
    }
    return first;
}

} // namespace runtime
