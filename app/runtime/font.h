#pragma once

#include <QFont>
#include <QString>

namespace runtime {

enum FontStyle : unsigned { Regular = 0, Bold = 1, Italic = 2 };

struct Font {
    QString family = "MS Sans Serif";
    double points = 8.25;
    unsigned style = Regular;
};

// Takes a stand-in with Greek letters for a family that is not installed. Points count at 96 pixels to the inch.
QFont toQFont(const Font& font);

} // namespace runtime
