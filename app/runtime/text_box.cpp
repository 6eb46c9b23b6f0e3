/*
 * Builds a plain-text editor as the widget of a control and sets it up once from the design.
 */
#include "runtime/text_box.h"

#include "runtime/resources.h"
#include "runtime/widgets/scroll_bar.h"

#include <QTextEdit>

namespace runtime {
namespace {

QPalette paletteFor(const TextBox::Design& design)
{
    QPalette palette;
    palette.setColor(QPalette::Base, design.backColour);
    palette.setColor(QPalette::Text, design.colour);
    // The selection itself stays, but without focus it is painted like the text round it.
    if (design.selection == TextBox::HideWithoutFocus) {
        palette.setColor(QPalette::Inactive, QPalette::Highlight, design.backColour);
        palette.setColor(QPalette::Inactive, QPalette::HighlightedText, design.colour);
    }
    return palette;
}

} // namespace

TextBox::TextBox(Container& container, const Design& design)
    : Control(container, Layer::Windowed, new QTextEdit, design.place, design.visibility)
{
    // Relies on widget() giving back the QTextEdit handed to Control above.
    auto& edit = static_cast<QTextEdit&>(widget());
    // Pasted text loses its formatting, so the design's font and colours hold throughout.
    edit.setAcceptRichText(false);
    edit.setTabChangesFocus(true);
    scrollVertically(edit, Qt::ScrollBarAlwaysOn);
    edit.setFont(toQFont(design.font));
    edit.setPalette(paletteFor(design));
    edit.setToolTip(design.tooltip);
    edit.document()->setDefaultTextOption(QTextOption(design.align == Centre ? Qt::AlignHCenter : Qt::AlignLeft));
    edit.setPlainText(design.text);
    // loadPointer would turn an empty path into an arrow; skipping it keeps the editor's own text
    // cursor.
    if (!design.pointer.isEmpty())
        edit.viewport()->setCursor(loadPointer(design.pointer));
    listenTo(*edit.viewport());
    // What the text ignores, the wheel above all, has to reach the scroll area round it.
    edit.viewport()->setAttribute(Qt::WA_NoMousePropagation, false);
}

} // namespace runtime
