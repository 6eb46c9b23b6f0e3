#include "support.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QWindow>

namespace tests {
namespace {

struct Note : Form {
    Note()
        : Form({.clientSize = {3000, 3000}, .sizing = Resizable, .buttons = Minimise})
    {
        onClick = [this] { unload(); };
    }

    Label text{*this, {.place = {0, 0, 600, 300}, .caption = "design"}};
};

TEST(Forms, ATouchLoadsHiddenAndAnUnloadBringsBackTheDesign)
{
    FormSlot<Note> note;
    note.unload();
    EXPECT_FALSE(note.loaded());

    note->text.setCaption("changed");
    EXPECT_TRUE(note.loaded());
    EXPECT_FALSE(note->visible());

    note.unload();
    EXPECT_EQ(captionOf(note->text), "design");
}

TEST(Forms, OneThatClosesIsGoneAtOnceAndDeletedLater)
{
    const std::function<void(Note&)> ways[] = {
        [](Note& note) { click(note, QPoint(100, 100)); },
        [](Note& note) { note.widget().windowHandle()->close(); },
    };
    FormSlot<Note> note;
    for (const auto& close : ways) {
        note->show();
        const QPointer<QWidget> window = &note->widget();
        EXPECT_EQ(window->windowHandle()->transientParent(), nullptr);
        close(*note);
        EXPECT_FALSE(note.loaded());
        settle();
        EXPECT_TRUE(window.isNull());
    }
}

TEST(Forms, AMinimisedOneIsStillVisibleAndKeepsItsSize)
{
    Note note;
    note.show();
    settle();
    const Size outer = note.outerSize();
    EXPECT_GT(outer.width, 3000) << "the frame counts";

    note.widget().showMinimized();
    note.widget().resize(10, 10);
    EXPECT_TRUE(note.visible());
    EXPECT_EQ(note.outerSize(), outer);
}

TEST(Forms, AFailingHandlerEndsTheProgramWithAnErrorBox)
{
    QString reported;
    QTimer reader;
    reader.callOnTimeout([&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            reported = box->text();
            box->accept();
        }
    });
    reader.start(1);

    const int status = runReportingErrors([] {
        Timer timer(std::chrono::milliseconds(1));
        timer.onTimer = [] { loadText(":/missing.txt"); };
        runEventLoop();
    });
    EXPECT_NE(status, 0);
    EXPECT_EQ(reported, ":/missing.txt is not built into the program");
}

} // namespace
} // namespace tests
