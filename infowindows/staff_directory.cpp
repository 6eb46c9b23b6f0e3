/*
 * Turns the shared staff records into lines of text for one list. Each option button is bound to a
 * layout, and choosing it clears the list and builds every line again from the records. Nothing is
 * cached, so a fill shows the greeted counts as they are at that moment.
 */
#include "infowindows/staff_directory.h"

#include "runtime/formatter.h"

#include <QStringList>

namespace infowindows {
namespace {

QString staffLine(const tables::prosopikorec& member, StaffLayout layout)
{
    const QString service = member.yphr.text();
    const QString surname = member.epon.text();
    const QString name = member.name.text();
    const QString phone = member.phone.text();
    const QString email = member.email.text();

    switch (layout) {
    case StaffLayout::LoadTime:
        return surname + name + phone + email;
    case StaffLayout::SurnameFirst:
        return surname + name + phone + email.left(30) + service;
    case StaffLayout::FirstNameFirst:
        return name + surname + phone + email.left(30) + service;
    case StaffLayout::ServiceFirst:
        return QStringList{service.left(20), surname, name, phone, email}.join(u' ');
    case StaffLayout::PhoneFirst:
        return QStringList{phone + service.left(20), surname, name, email}.join(u' ');
    case StaffLayout::EmailFirst:
        return QStringList{email.left(30), surname, name, phone, service}.join(u' ');
    case StaffLayout::Greetings:
        // The list sorts as text, so the count is padded with zeros: 12 becomes 0000012 and sorts
        // after 0000009.
        return QStringList{format(member.greeted, u"0000000"), surname, name, phone, service}.join(u' ');
    }
    // Each layout returns above. A new one without a case would arrive here, which is undefined
    // behaviour.
    Q_UNREACHABLE();
}

} // namespace

FRMPHONE::FRMPHONE(const tables::Module1& shared)
    : Form({.caption = "Υπηρεσιακός Κατάλογος",
            .clientSize = {14985, 6525},
            .sizing = Resizable,
            .buttons = Minimise,
            .icon = ":/staff/window.ico"})
    , m_shared(shared)
{
    // The inner function keeps its own copy of the layout, because the parameter is gone by the
    // time of the click.
    const auto fillWith = [this](StaffLayout layout) { return [this, layout] { fillphonelist(layout); }; };
    onClick = [this] { unload(); };
    Optepon.onClick = fillWith(StaffLayout::SurnameFirst);
    Optname.onClick = fillWith(StaffLayout::FirstNameFirst);
    Optyphr.onClick = fillWith(StaffLayout::ServiceFirst);
    Optphone.onClick = fillWith(StaffLayout::PhoneFirst);
    Optemail.onClick = fillWith(StaffLayout::EmailFirst);
    // The counts can change while the list is on show, so the press of the mouse refills it as
    // well as the click.
    Optrepeat.onClick = Optrepeat.onMouseDown = fillWith(StaffLayout::Greetings);
}

void FRMPHONE::fillphonelist(StaffLayout layout)
{
    LSTPHONE.clear();
    // Records are numbered from 1, so the count itself is the last valid number.
    for (int number = 1; number <= m_shared.prosopikocount; ++number) {
        const tables::prosopikorec& member = m_shared.prosopiko[number];
        if (layout != StaffLayout::Greetings || member.greeted != 0)
            LSTPHONE.addItem(staffLine(member, layout));
    }
}

} // namespace infowindows
