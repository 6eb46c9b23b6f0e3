/*
 * Puts the window into its starting state, then connects clicks, mouse moves and the timer to
 * their work. The tables are built before bindTick because each tick reads day names, month names
 * and the day's names from them. The handlers hold references, so the greeting and its windows
 * must outlive them.
 */
#include "greeting/greeting.h"

#include "greeting/cards.h"
#include "greeting/carols.h"
#include "greeting/panels.h"
#include "greeting/tick.h"
#include "greeting/tree.h"

namespace greeting {
namespace {

void bindOpeners(Form1& form, infowindows::InfoWindows& windows)
{
    form.Imgworldtime.onClick = form.lbltime.onClick = [&] { windows.toggleWorldClock(); };
    form.IMGeort.onClick = form.Image2.onClick = [&] { windows.toggleCalendar(); };
    form.imgcorvadi.onClick = [&] {
        closetexts(form);
        infowindows::togglealbum(*windows.paloria);
    };
    form.imgdunvek.onClick = [&] {
        closetexts(form);
        infowindows::togglealbum(*windows.belgium);
    };
    form.onClick = [&] { windows.closeAlbums(); };
}

void bindExit(Form1& form)
{
    // The button only unloads the window; the program ends through onUnload.
    form.Command9.onClick = [&] { form.unload(); };
    form.onUnload = endProgram;
}

} // namespace

void startUp(Greeting& greeting)
{
    layOutPanels(greeting.form);
    placeCarols(greeting.form);
    tables::maketables(greeting.shared, [&] { greeting.windows.fillStaffList(); });
    showFirstCard(greeting);

    bindTick(greeting);
    bindCardIcons(greeting);
    bindBells(greeting);
    bindTexts(greeting.form);
    bindPanels(greeting.form);
    bindOpeners(greeting.form, greeting.windows);
    bindExit(greeting.form);
}

} // namespace greeting
