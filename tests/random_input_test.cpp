#include "support.h"

#include <QApplication>
#include <QRandomGenerator>
#include <QTest>

#include <iostream>

namespace tests {
namespace {

// GREETING_SEED in the environment chooses another run.
class RandomInput : public Program {
protected:
    void act()
    {
        QWidget& window = pickWindow();
        const int choice = dice.bounded(1000);
        if (choice < 400)
            QTest::mouseClick(window.windowHandle(), choice < 20 ? Qt::RightButton : Qt::LeftButton, {},
                              pickPlace(window));
        else if (choice < 650)
            QTest::mouseMove(window.windowHandle(), pickPlace(window));
        else if (choice < 730)
            QTest::keyClick(window.windowHandle(), pickKey());
        else if (choice < 970)
            tick(choice < 740 ? 200 : 1);
        else if (choice < 990)
            clock.moment = clock.moment + std::chrono::seconds(dice.bounded(-40'000'000, 40'000'000));
        else if (choice < 998)
            window.close();
        else
            windows.staffDirectory->show();
    }

    // The greeting window half of the time, and otherwise any that is open, menus included.
    QWidget& pickWindow()
    {
        QWidgetList open = QApplication::topLevelWidgets();
        open.removeIf([](const QWidget* window) { return !window->isVisible(); });
        std::ranges::sort(open, {}, &QWidget::windowTitle);
        return dice.bounded(2) == 0 ? form.widget() : *open[dice.bounded(open.size())];
    }

    // Half of the time on some control, or the small ones would hardly ever be hit.
    QPoint pickPlace(const QWidget& window)
    {
        const QWidgetList children = window.findChildren<QWidget*>();
        if (!children.isEmpty() && dice.bounded(2) == 0) {
            const QWidget& child = *children[dice.bounded(children.size())];
            const QPoint middle = window.mapFromGlobal(child.mapToGlobal(child.rect().center()));
            if (window.rect().contains(middle))
                return middle;
        }
        return {dice.bounded(window.width()), dice.bounded(window.height())};
    }

    Qt::Key pickKey()
    {
        static constexpr Table<Qt::Key, 0, 9> keys{{Qt::Key_Tab, Qt::Key_Space, Qt::Key_Return, Qt::Key_Escape,
                                                    Qt::Key_Down, Qt::Key_Left, Qt::Key_PageDown, Qt::Key_Backspace,
                                                    Qt::Key_End, Qt::Key_A}};
        return keys[dice.bounded(decltype(keys)::count)];
    }

    const int seed = qEnvironmentVariableIntValue("GREETING_SEED");
    QRandomGenerator dice{static_cast<quint32>(seed)};
};

TEST_F(RandomInput, BreaksNothing)
{
    // Said at once, since a sanitizer that stops the run leaves no later chance.
    std::cout << "GREETING_SEED=" << seed << std::endl;
    int cardChanges = 0;
    for (int step = 0; step < 100'000; ++step) {
        const int card = shared->ballno;
        act();
        cardChanges += shared->ballno != card;
        // The way out is one more thing to try, but the run goes on.
        if (!form.visible())
            form.show();
        if (step % 16 == 0)
            settle();

        ASSERT_LE(shownOf(form.picball).size(), 1U) << "step " << step;
        ASSERT_LE(openTexts().size(), 1U) << "step " << step;
        ASSERT_TRUE(!form.Picture2.visible() || form.Picture3.visible() != form.Picture4.visible()) << "step " << step;
    }
    EXPECT_GT(cardChanges, 0);
}

} // namespace
} // namespace tests
