/*
 * Sets a label's words into positioned glyphs and paints them itself. Typesetting waits for a
 * paint, and its result is kept in m_setting: new words or a new size discard it, while a new
 * colour only repaints. A label that asks for it has its font shrunk until the ink fits.
 */
#include "runtime/widgets/caption.h"

#include <QPainter>
#include <QTextLayout>
#include <qdrawutil.h>

namespace runtime {
namespace {

// What the glyphs really cover, which is less than their lines do.
QRectF inkOf(const QList<QGlyphRun>& glyphs)
{
    // Uniting with a null rectangle gives the other one, so the origin is not drawn in by mistake.
    QRectF ink;
    for (const QGlyphRun& run : glyphs) {
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype each = 0; each < indexes.size(); ++each)
            ink |= run.rawFont().boundingRect(indexes[each]).translated(positions[each]);
    }
    return ink;
}

} // namespace

Caption::Caption(const Label::Design& design)
    : m_design(design)
{
    // Otherwise QLabel could take words that look like markup for rich text.
    setTextFormat(Qt::PlainText);
    setFont(toQFont(design.font));
    if (design.border == Border::Single)
        setContentsMargins(3, 3, 3, 3);
}

void Caption::setWords(const QString& text)
{
    m_setting.reset();
    setText(text);
}

void Caption::setColour(const QColor& colour)
{
    if (colour == m_design.colour)
        return;
    m_design.colour = colour;
    update();
}

QSize Caption::naturalSize() const
{
    return fontMetrics().size(Qt::TextSingleLine, text()) + QSize(2, 0);
}

Caption::Setting Caption::typeset(const QFont& font) const
{
    QTextOption option(m_design.align == Centre ? Qt::AlignHCenter : Qt::AlignLeft);
    option.setWrapMode(QTextOption::WordWrap);
    // QTextLayout breaks a line at the separator, not at a newline.
    QTextLayout layout(text().replace(u'\n', QChar::LineSeparator), font);
    layout.setTextOption(option);

    QPointF corner = contentsRect().topLeft();
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(contentsRect().width());
        line.setPosition(corner);
        // Steps by the main font's height, so a fallback font in one line does not upset the
        // spacing.
        corner.ry() += QFontMetricsF(font).height();
    }
    layout.endLayout();
    const QList<QGlyphRun> glyphs = layout.glyphRuns();
    return {glyphs, inkOf(glyphs)};
}

Caption::Setting Caption::typesetToFit() const
{
    // A box may stick out of its panel, which would clip the words just the same.
    const QWidget& container = *parentWidget();
    // Subtracting pos() brings the container into this widget's coordinates: in a panel 100 wide,
    // a caption at 80 has 20 pixels left.
    const QRectF box = container.isWindow() ? contentsRect() : contentsRect() & container.rect().translated(-pos());
    // Needs a font sized in pixels, since Qt reports -1 for one sized in points and the stop at 1
    // would never be met.
    for (QFont tried = font();; tried.setPixelSize(tried.pixelSize() - 1)) {
        Setting setting = typeset(tried);
        const bool fits = setting.ink.right() <= box.right() && setting.ink.bottom() <= box.bottom();
        if (fits || m_design.fit != Label::ShrinkText || tried.pixelSize() == 1)
            return setting;
    }
}

void Caption::paintEvent(QPaintEvent*)
{
    if (!m_setting)
        m_setting = typesetToFit();

    QPainter painter(this);
    if (m_design.backColour.isValid())
        painter.fillRect(rect(), m_design.backColour);
    if (m_design.border == Border::Single)
        qDrawPlainRect(&painter, rect(), grey);

    // Words that keep their size rise into the blank above them rather than lose their foot.
    const QRectF& ink = m_setting->ink;
    // In a box 20 high, ink from 6 to 23 moves up by 3. Ink taller than the box stays put and
    // keeps its top.
    const QPointF origin(0, ink.height() <= height() ? std::min(0.0, height() - ink.bottom()) : 0);
    painter.setPen(m_design.state == Label::Disabled ? grey : m_design.colour);
    for (const QGlyphRun& run : std::as_const(m_setting->glyphs))
        painter.drawGlyphRun(origin, run);
}

void Caption::resizeEvent(QResizeEvent*)
{
    m_setting.reset();
}

} // namespace runtime
