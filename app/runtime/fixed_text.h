#pragma once

#include <QString>

#include <algorithm>
#include <array>

namespace runtime {

inline QStringView withoutTrailingBlanks(QStringView text)
{
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

// A text of exactly Width characters: what is stored is cut on the right or padded with blanks.
template <int Width>
class FixedText {
public:
    static constexpr int width = Width;

    FixedText(QStringView text = {})
    {
        const QStringView kept = text.left(Width);
        std::fill(std::copy(kept.begin(), kept.end(), m_characters.begin()), m_characters.end(), u' ');
    }

    bool operator==(QStringView text) const { return view() == text; }

    QString text() const { return view().toString(); }
    QString trimmed() const { return withoutTrailingBlanks(view()).toString(); }

private:
    QStringView view() const { return {m_characters.data(), Width}; }

    std::array<QChar, Width> m_characters;
};

} // namespace runtime
