#pragma once

#include "runtime/control.h"
#include "runtime/font.h"
#include "runtime/palette.h"

#include <QCollator>

#include <optional>

class QListWidget;

namespace runtime {

class ListBox : public Control {
public:
    // Sorted is Greek alphabetical order, case and accents aside and blanks first, whatever the user's locale.
    enum Order { AsAdded, Sorted };

    struct Design {
        Place place{};
        Font font{};
        QColor backColour = white;
        Order order = AsAdded;
    };

    ListBox(Container& container, const Design& design);

    void clear();
    void addItem(const QString& line);

private:
    QListWidget& list() const;
    int rowFor(const QString& line) const;

    std::optional<QCollator> m_collator;
};

} // namespace runtime
