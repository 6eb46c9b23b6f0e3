#include "greeting/tree.h"

#include "greeting/carols.h"

namespace greeting {
namespace {

template <typename Array>
int pickFrom(const Array&, Random& random)
{
    random.reseed();
    return random.below(Array::count);
}

void hideAll(auto& controls)
{
    for (Control& control : controls)
        control.hide();
}

void swingBells(Form1& form)
{
    if (!form.Picture3.visible())
        return;
    for (Image& swing : form.imgbel)
        swing.toggle();
}

// One bauble and one word come and one of each goes, perhaps the same.
void ringbells(Form1& form, Random& random)
{
    const int coming = pickFrom(form.Picntrin, random);
    form.Picntrin[coming].show();
    form.lblVARNO[coming].show();
    form.lblVARNO[coming].setForeColour(randomColour(random));

    const int going = pickFrom(form.Picntrin, random);
    form.Picntrin[going].hide();
    form.lblVARNO[going].hide();

    form.LBLNTRIN[pickFrom(form.LBLNTRIN, random)].show();
    form.LBLNTRIN[pickFrom(form.LBLNTRIN, random)].hide();
    swingBells(form);
}

// A star keeps its own flag, and comes back with its bauble.
void clearringing(Form1& form)
{
    hideAll(form.LBLNTRIN);
    hideAll(form.Picntrin);
}

// The last two words ring on until the mouse is back over the centre panel.
void clearFromBackground(Form1& form)
{
    setHints(form, Hidden);
    for (const int word : {0, 1, 2, 3})
        form.LBLNTRIN[word].hide();
    hideAll(form.Picntrin);
    hideAll(form.lblVARNO);
}

} // namespace

void bindBells(Greeting& greeting)
{
    Form1& form = greeting.form;
    form.IMGNTRIN.onMouseMove = form.Image1[1].onMouseMove = [&] { ringbells(form, greeting.random); };
    form.Image1[0].onMouseMove = form.Image1[2].onMouseMove = [&] { swingBells(form); };
    form.Picture2.onMouseMove = form.Picture3.onMouseMove = [&] { clearringing(form); };
    form.onMouseMove = [&] { clearFromBackground(form); };
}

} // namespace greeting
