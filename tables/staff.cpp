/*
 * Parses the staff lines into numbered records. Each line holds service, surname, first name and
 * phone, each ended by a semicolon, and then the e-mail address. A line may take its service from
 * the record before it, so the lines must be parsed in order.
 */
#include "tables/staff.h"

#include <limits>

namespace tables {
namespace {

// Reads the fields of a line in turn. Where a separator is missing the field is empty and reading starts over.
class Fields {
public:
    explicit Fields(QStringView line)
        : m_line(line)
    {}

    QStringView next()
    {
        const qsizetype separator = m_line.indexOf(u';', m_start);
        const QStringView field = separator < 0 ? QStringView() : m_line.sliced(m_start, separator - m_start);
        // A missing separator is -1, which makes this 0. From "a;b" the calls give "a", then an
        // empty field, then "a" again.
        m_start = separator + 1;
        return field;
    }

    // Takes everything that is left, further semicolons included.
    QStringView rest() const { return m_line.sliced(m_start); }

private:
    QStringView m_line;
    qsizetype m_start = 0;
};

prosopikorec parseMember(QStringView line, const prosopikorec* previous)
{
    if (line.size() > std::numeric_limits<std::int16_t>::max())
        throw MalformedLine(line.first(60), u"is too long");

    Fields fields(line);
    prosopikorec member;
    const QStringView service = fields.next();
    // The record before holds its service already resolved, so a run of such lines all receive the
    // same one.
    if (!service.startsWith(u'~'))
        member.yphr = service;
    else if (previous)
        member.yphr = previous->yphr;
    else
        throw MalformedLine(line, u"repeats the service of the record before it, but is the first");

    member.epon = fields.next();
    member.name = fields.next();
    member.phone = fields.next();
    // A single character, usually "~", stands for no address.
    if (fields.rest().size() > 1)
        member.email = fields.rest();
    return member;
}

} // namespace

std::int16_t parseStaff(Lines lines, Staff& prosopiko)
{
    std::int16_t count = 0;
    for (const QStringView line : lines) {
        if (line.trimmed().isEmpty())
            continue;
        // This is the last record filled, not the line above, so a blank line between two members
        // does not break a run.
        const prosopikorec* previous = count > 0 ? &prosopiko[count] : nullptr;
        prosopiko[++count] = parseMember(line, previous);
    }
    return count;
}

} // namespace tables
