/*
 * Ties nine icons to nine text boxes: a click on an icon opens its box and closes the others, and
 * a second click closes it again. One list of pairs serves binding, placing and closing alike.
 * Clicks and mouse movement also show or hide two hint pictures.
 */
#include "greeting/carols.h"

#include <array>

namespace greeting {
namespace {

struct Carol {
    Image& icon;
    TextBox& box;
};

std::array<Carol, 9> carolsOf(Form1& form)
{
    return {{
        {form.IMGVARNO, form.Text1},
        {form.imgkxo, form.Text2},
        {form.Imgsyn, form.Text3},
        {form.Image5, form.Text4},
        {form.Imixo, form.Text5},
        {form.Imgxoe, form.Text6},
        {form.imgblue, form.Text8},
        {form.imgnyxta, form.Text9},
        {form.Imgxo, form.Text10},
    }};
}

void togglecarol(Form1& form, TextBox& box)
{
    // Read before closetexts, which hides this box too; read afterwards, it would make a second
    // click reopen the box.
    const bool open = !box.visible();
    setHints(form, Shown);
    closetexts(form);
    box.setVisible(open);
}

void bindCarols(Form1& form)
{
    for (const Carol& carol : carolsOf(form)) {
        // The handlers outlive the loop and its list, so they capture the form's own box and not
        // the pair.
        TextBox& box = carol.box;
        carol.icon.onClick = [&] { togglecarol(form, box); };
        box.onClick = [&] { box.hide(); };
        box.onMouseMove = [&] { setHints(form, Shown); };
    }
    form.IMGTRANVEL.onClick = [&] {
        setHints(form, Hidden);
        closetexts(form);
    };
    form.IMGTRANVEL.onMouseMove = form.Imgcalada[0].onMouseMove = [&] { setHints(form, Hidden); };
    form.Imgcalada[1].onMouseMove = [&] { setHints(form, Shown); };
}

void bindSayings(Form1& form)
{
    form.Image3.onClick = [&] { form.Text7.toggle(); };
    form.Image3.onMouseMove = [&] { form.imgsmile.hide(); };
    form.Text7.onClick = [&] {
        form.Text7.hide();
        form.imgsmile.hide();
    };
    form.Text7.onMouseMove = [&] { form.imgsmile.show(); };
}

} // namespace

// The boxes share one place, just below the area whose click closes them.
void placeCarols(Form1& form)
{
    form.IMGTRANVEL.setPlace({4080, 120, 8640, 8640});
    // The area ends at 120 + 8640 = 8760 twips, which leaves a gap of 120, or 8 pixels.
    for (const Carol& carol : carolsOf(form))
        carol.box.move({4390, 8880});
}

// Leaves Text7 as it is, so a change of card does not shut it.
void closeCarols(Form1& form)
{
    for (const Carol& carol : carolsOf(form))
        carol.box.hide();
}

void closetexts(Form1& form)
{
    closeCarols(form);
    form.Text7.hide();
}

void setHints(Form1& form, Visibility visibility)
{
    form.Imgkalanta.setVisible(visibility == Shown);
    form.imgsmile.setVisible(visibility == Shown);
}

void bindTexts(Form1& form)
{
    bindCarols(form);
    bindSayings(form);
}

} // namespace greeting
