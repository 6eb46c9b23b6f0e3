#pragma once

#include "runtime/label.h"

#include <QGlyphRun>
#include <QLabel>

#include <optional>

namespace runtime {

// A label's widget. It is a QLabel for the sake of screen readers, but sets and paints its own glyphs: they are
// worked out once for each text and size, so a change of colour costs next to nothing.
class Caption : public QLabel {
public:
    explicit Caption(const Label::Design& design);

    void setWords(const QString& text);
    void setColour(const QColor& colour);

    // The box that holds the words on one line at their full size.
    QSize naturalSize() const;

private:
    struct Setting {
        QList<QGlyphRun> glyphs;
        QRectF ink;
    };

    Setting typeset(const QFont& font) const;
    Setting typesetToFit() const;

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    Label::Design m_design;
    std::optional<Setting> m_setting;
};

} // namespace runtime
