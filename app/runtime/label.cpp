/*
 * Shows text through a Caption widget and, for an AutoSize label, refits the box whenever the
 * words change. The constructor goes through setCaption() as well, so the first text is fitted
 * like later ones.
 */
#include "runtime/label.h"

#include "runtime/widgets/caption.h"

namespace runtime {

Label::Label(Container& container, const Design& design)
    : Control(container, Layer::Drawn, new Caption(design), design.place, design.visibility)
    , m_fit(design.fit)
    , m_align(design.align)
{
    setPointerAndTooltip(design.pointer, design.tooltip);
    setCaption(design.caption);
}

void Label::setCaption(const QString& text)
{
    if (text == caption().text())
        return;
    caption().setWords(text);
    if (m_fit == AutoSize)
        sizeToText();
}

void Label::setForeColour(const QColor& colour)
{
    caption().setColour(colour);
}

Caption& Label::caption() const
{
    return static_cast<Caption&>(widget());
}

void Label::sizeToText()
{
    const Size size = toTwips(caption().naturalSize());
    // Half the spare width goes to the left: a centred box 1200 wide with words 800 wide moves
    // right by 200, and its middle stays at 600. Wider words give a negative shift.
    const Twips shift = m_align == Centre ? (place().width - size.width) / 2 : 0;
    setPlace({place().left + shift, place().top, size.width, size.height});
}

} // namespace runtime
