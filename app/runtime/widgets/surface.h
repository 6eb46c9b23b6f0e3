#pragma once

#include "runtime/resources.h"

#include <QWidget>

namespace runtime {

// A picture, unscaled in the top left corner, with a back colour beyond it. An invalid colour is transparent.
class Surface : public QWidget {
public:
    Surface(const QString& picture, const QColor& backColour);

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    Picture m_picture;
    QColor m_backColour;
};

} // namespace runtime
