/*
 * Drives what changes with time: Timer1 runs tick, which recolours lights and stars, rewrites the
 * date panel and the world clock's header, and then calls moveball. The shared lightsoff flag
 * skips only the recolouring, so the time and the card calls go on while the twinkling is frozen.
 */
#include "greeting/tick.h"

#include "greeting/cards.h"
#include "runtime/formatter.h"

namespace greeting {
namespace {

void twinkle(Form1& form, Random& random)
{
    for (Line& light : form.Line1) {
        const QColor colour = randomColour(random);
        // The added 1 keeps a width of 0 from being drawn.
        light.setBorder(colour, random.below(Line::greatestWidth) + 1);
        light.show();
    }
    for (Label& star : form.lblstar) {
        random.reseed();
        star.setForeColour(randomColour(random));
        star.show();
    }
}

void writeDatePanel(Form1& form, const tables::Module1& shared, const Moment& now)
{
    // month() and day() count from 1, so 25 December reads eortgrid[12][25].
    const QDate today = now.date;
    form.lbltime.setCaption(format(now, u"hh:mm"));
    form.lblDAY.setCaption(shared.dayname[weekday(today)]);
    form.lbldate.setCaption(QString::number(today.day()));
    form.lblmonth.setCaption(shared.monthname[today.month()] + format(now, u" YYYY"));
    form.Lblholiday.setCaption(shared.eortgrid[today.month()][today.day()].names.trimmed());
}

} // namespace

void tick(Greeting& greeting)
{
    if (!greeting.shared.lightsoff)
        twinkle(greeting.form, greeting.random);

    // One reading serves every caption, so that they agree even at midnight.
    const Moment now = greeting.clock.now();
    writeDatePanel(greeting.form, greeting.shared, now);
    greeting.windows.writeWorldClockHeader(now);

    moveball(greeting);
}

void bindTick(Greeting& greeting)
{
    greeting.form.Timer1.onTimer = [&] { tick(greeting); };
    // The three areas flip one shared flag, so a click on one undoes a click on another.
    for (Image& area : greeting.form.Image1)
        area.onClick = [&lightsoff = greeting.shared.lightsoff] { lightsoff = !lightsoff; };
    // The next twinkle brings it back, so a star stays out only while they are frozen.
    for (Label& star : greeting.form.lblstar)
        star.onClick = [&star] { star.hide(); };
}

} // namespace greeting
