#pragma once

#include "greeting/greeting.h"

#include <QWidget>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

void PrintTo(const QString& text, std::ostream* out);

namespace tests {

using namespace runtime;

// It stands still until it is set.
class SetClock : public Clock {
public:
    Moment now() const override { return moment; }
    std::uint64_t ticks() const override { return 0; }

    Moment moment{{2026, 12, 21}, {14, 5, 9}};
};

// Greek time, with its daylight saving, is the computer's own for as long as this lives.
class GreekTimeZone {
public:
    GreekTimeZone();
    ~GreekTimeZone();

private:
    std::optional<QByteArray> m_previous;
};

// Mouse events go to the window, at a place in pixels, so that the toolkit decides which control they reach.
void click(const Form& form, QPoint place, Qt::MouseButton button = Qt::LeftButton);
void moveMouse(const Form& form, QPoint place);

// At the middle of a control, whatever lies there.
QPoint middleOf(const Control& control);
void click(const Control& control);
void moveMouse(const Control& control);
void turnWheelDown(const Control& control);

// Delivers what is pending, deferred deletions included, and throws if a handler has failed.
void settle();

// What has reached the screen, once pending events are delivered. QWidget::grab would paint afresh, and so hide a
// repaint that was never asked for.
QImage onScreen(const QWidget& widget);

// Whether the window, with its frame, lies in the middle of the screen.
bool isCentred(const Form& form);

QString captionOf(const Label& label);
QStringList linesOf(const ListBox& list);

// The indices of the visible members of a control array.
std::vector<int> shownOf(const auto& array)
{
    std::vector<int> shown;
    for (int index = 0; index < std::ssize(array.items); ++index) {
        if (array[index].widget().isVisibleTo(array[index].widget().parentWidget()))
            shown.push_back(index);
    }
    return shown;
}

// The whole program, just started. Its timer is disconnected: time passes only through tick().
class Program : public testing::Test {
protected:
    Program();
    void TearDown() override;

    void tick(int count = 1);

    // Takes the card out of the way, as a user would.
    void hideCard() const;

    // Which of Text1 to Text10 are open, by number.
    std::vector<int> openTexts() const;

    static constexpr QPoint bareBackground{40, 380};

    SetClock clock;
    Random random{clock, 2026};
    std::unique_ptr<tables::Module1> shared = std::make_unique<tables::Module1>();
    infowindows::InfoWindows windows{*shared, clock};
    greeting::Greeting greeting{*shared, windows, clock, random};
    greeting::Form1& form = greeting.form;

private:
    Handler m_tick;
};

} // namespace tests
