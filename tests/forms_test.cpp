/*
 * Tests how forms are loaded, closed, minimised and restored, and what happens when a handler
 * fails. Note is a small form that closes at a click, used alone or through a slot that makes it
 * when it is first touched. RestoredForm brings a maximised form back to a wrong size before its
 * tests begin. The window system answers in its own time, hence the pauses and the waits with a
 * limit.
 */
#include "support.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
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

    // Access through the arrow loads the form without showing it. After the unload below, the next
    // access makes a new form, so the changed caption is lost.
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
        // Turns null when the widget is destroyed. The slot must be empty at once, but the widget
        // may live on until settle(), since the handler that closes the form is called from inside
        // it.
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
    // A form that answered with its widget's present size would now give this one.
    note.widget().resize(10, 10);
    EXPECT_TRUE(note.visible());
    EXPECT_EQ(note.outerSize(), outer);
}

// A fixed form that opens maximised, restored by a window manager to a place and size of its own choosing.
class RestoredForm : public testing::Test {
protected:
    RestoredForm()
    {
        form.show();
        QTest::qWait(longEnoughToSettle);
        window.showNormal();
        window.setGeometry(10, 10, 300, 200);
    }

    bool comesToItsSize() const
    {
        return QTest::qWaitFor([this] { return window.size() == QSize(600, 400); });
    }

    static constexpr int longEnoughToSettle = 500;

    Form form{{.clientSize = {9000, 6000}, .opening = Form::Maximised}};
    // Bound to form, which therefore has to be declared first.
    QWidget& window = form.widget();
};

TEST_F(RestoredForm, TakesItsOwnSizeInTheMiddleOfTheScreen)
{
    EXPECT_TRUE(comesToItsSize());
    EXPECT_TRUE(isCentred(form));
}

TEST_F(RestoredForm, AcceptsARefusalButAsksAgainWhenADragEnds)
{
    // As in a drag, the manager has the keyboard and puts back the size that it wants.
    Note keyboardHolder;
    keyboardHolder.show();
    int requests = 0;
    QTimer manager;
    manager.callOnTimeout([&] {
        // Adds one whenever the form has changed the size that was put back here. At one look
        // every 10 ms, a form that kept insisting would reach about a hundred in the following
        // second.
        requests += window.size() != QSize(300, 200);
        window.resize(300, 200);
    });
    manager.start(10);
    ASSERT_TRUE(QTest::qWaitFor([&] { return requests > 0; }));
    QTest::qWait(2 * longEnoughToSettle);
    EXPECT_LE(requests, 2);

    manager.stop();
    window.activateWindow();
    EXPECT_TRUE(comesToItsSize());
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
    // Has to run before the call below, which blocks while the error box is open; accepting the
    // box lets it return.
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
