/*
 * Decides which picture stands in the centre of the window and when the introduction or closing
 * page covers it. layOutPanels sets the start, with the hymn behind the introduction, and
 * bindPanels leaves later changes to clicks. No separate state is kept: the handlers read and set
 * the controls' own visibility.
 */
#include "greeting/panels.h"

#include "greeting/carols.h"

namespace greeting {
namespace {

enum class Page { Introduction, Closing };

// Label4 and Command8 belong to both pages, so they are left alone.
void showPage(Form1& form, Page page)
{
    const bool closing = page == Page::Closing;
    form.Lblvelvora.setVisible(!closing);
    form.lblsynergates.setVisible(closing);
    form.lbldorvane.setVisible(closing);
    form.Command9.setVisible(closing);
    form.Picture5.show();
}

// The panel always comes back with the hymn, whichever picture it left with.
void toggleCentrePanel(Form1& form)
{
    const bool restore = !form.Picture2.visible();
    form.Picture2.setVisible(restore);
    form.Picture4.setVisible(restore);
    form.Picture3.hide();
}

// After toggleCentrePanel has hidden the panel, the tree is hidden too, so this brings back the
// tree.
void swapTreeAndHymn(Form1& form)
{
    form.Picture2.show();
    form.Picture3.toggle();
    form.Picture4.setVisible(!form.Picture3.visible());
}

void switchpanel(Form1& form, int hotSpot)
{
    closetexts(form);
    // Picture5 lies in front of the centre panel and would cover the change.
    form.Picture5.hide();
    form.imgsmile.show();
    if (hotSpot == 1)
        toggleCentrePanel(form);
    else
        swapTreeAndHymn(form);
}

} // namespace

void layOutPanels(Form1& form)
{
    form.lblgennesi.setCaption(loadText(":/greeting/hymn.txt"));
    form.lblgennesi.setPlace({1800, 9260, 5520, 1100});
    form.Picture2.move({3960, 100});
    form.Picture3.move({1200, 720});
    form.Picture3.hide();
    form.Picture4.move({80, 20});
    form.Picture5.move({4060, 100});
    showPage(form, Page::Introduction);
}

void bindPanels(Form1& form)
{
    // index is captured by value, as the loop variable is gone when a click comes.
    for (const int index : {0, 1})
        form.Imgcalada[index].onClick = [&form, index] { switchpanel(form, index); };
    form.Command1.onClick = [&] { showPage(form, Page::Closing); };

    const Handler putAway = [&] { form.Picture5.hide(); };
    form.Picture5.onClick = putAway;
    for (Label* label : {&form.Lblvelvora, &form.Label4, &form.lblsynergates, &form.lbldorvane, &form.Label7})
        label->onClick = putAway;
}

} // namespace greeting
