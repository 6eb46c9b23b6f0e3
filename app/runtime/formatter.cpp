/*
 * Writes moments and numbers by a picture. The moment version eats the picture from the left, a
 * field or a single character at a time, and hands each field to the number version for padding.
 */
#include "runtime/formatter.h"

#include <algorithm>
#include <array>

namespace runtime {

QString format(const Moment& moment, QStringView picture)
{
    struct Field {
        QStringView code;
        int value;
    };

    QString result;
    // Literal characters leave this flag alone and the next field resets it, so in "hh:mm" the
    // colon does not stop mm from being the minutes, while in "dd/mm" it is the month.
    bool afterHours = false;
    while (!picture.isEmpty()) {
        const std::array fields{Field{u"dd", moment.date.day()},
                                Field{u"mm", afterHours ? moment.time.minute() : moment.date.month()},
                                Field{u"yyyy", moment.date.year()}, Field{u"hh", moment.time.hour()},
                                Field{u"ss", moment.time.second()}};
        const auto* field = std::ranges::find_if(fields, [&](const Field& each) {
            return picture.startsWith(each.code, Qt::CaseInsensitive);
        });
        if (field == fields.end()) {
            result += picture.front();
            picture = picture.sliced(1);
        } else {
            result += format(field->value, field->code);
            picture = picture.sliced(field->code.size());
            afterHours = field->code == u"hh";
        }
    }
    return result;
}

QString format(double number, QStringView picture)
{
    // Padding never cuts: with "0#", 7 gives "07" and 123 stays "123".
    return QString::number(qRound64(number)).rightJustified(picture.size(), u'0');
}

} // namespace runtime
