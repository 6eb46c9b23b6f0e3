#include "runtime/font.h"

#include <QFontDatabase>
#include <QStringList>

namespace runtime {
namespace {

struct StandIn {
    QStringView wanted;
    QStringView used;
};

constexpr StandIn standIns[] = {
    {u"Arial", u"Liberation Sans"},       {u"MS Sans Serif", u"Liberation Sans"}, {u"MS Serif", u"Liberation Serif"},
    {u"Courier New", u"Liberation Mono"}, {u"Verdana", u"DejaVu Sans"},           {u"Comic Sans MS", u"DejaVu Sans"},
    {u"Monotype Corsiva", u"Z003"},
};

QString installedFamily(const QString& family)
{
    // QFontDatabase::hasFamily asks fontconfig for aliases each time, which would double the time to start.
    static const QStringList installed = QFontDatabase::families();
    for (const auto& [wanted, used] : standIns) {
        if (family == wanted && !installed.contains(family))
            return used.toString();
    }
    return family;
}

} // namespace

QFont toQFont(const Font& font)
{
    QFont result(installedFamily(font.family));
    // The default 8.25 points become 8.25 * 96 / 72 = 11 pixels, and 9.75 points become 13.
    result.setPixelSize(qRound(font.points * 96 / 72));
    result.setBold(font.style & Bold);
    result.setItalic(font.style & Italic);
    return result;
}

} // namespace runtime
