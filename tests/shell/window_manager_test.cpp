// The main window and the windows it opens under a real window manager (openbox on a virtual screen, see
// tests/support/run_under_openbox.sh): which window stays in front, and the main window's normal size; and
// what only an X server gives, the selection that the middle button pastes. Without an X server, a window
// manager, xprop or xdotool the tests skip.
#include "shell_fixture.h"

#include "golfers_courses/frmCourse.h"
#include "golfers_courses/frmRange.h"
#include "platform/help.h"
#include "platform/list_box.h"
#include "platform/masked_edit.h"
#include "round_card/card_fixtures.h"
#include "round_card/frmRound.h"
#include "shell/Orvo.h"
#include "shell/form1.h"
#include "support/case_name.h"
#include "support/shots.h"
#include "support/user_edit_paths.h"
#include "support/wait.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

// What a desktop tool prints, or nothing when it cannot run.
QString RunTool(const QString &program, const QStringList &arguments)
{
    // The program's own events go on meanwhile, as they do while the user works on the desktop.
    QProcess process;
    process.start(program, arguments);
    if (!QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 10000))
        return {};
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// The window ids that a root-window property of the window manager lists, in its order.
std::vector<WId> RootWindowList(const char *property)
{
    const QString text = RunTool(QStringLiteral("xprop"), {QStringLiteral("-root"), QString::fromLatin1(property)});
    std::vector<WId> ids;
    static const QRegularExpression hex(QStringLiteral("0x[0-9a-fA-F]+"));
    for (auto it = hex.globalMatch(text.section(QLatin1Char('#'), 1)); it.hasNext();)
        ids.push_back(static_cast<WId>(it.next().captured().toULongLong(nullptr, 16)));
    return ids;
}

// The window the window manager shows on top of all others, and the one it made active.
WId TopWindow()
{
    const std::vector<WId> stacking = RootWindowList("_NET_CLIENT_LIST_STACKING"); // bottom to top
    return stacking.empty() ? 0 : stacking.back();
}

WId ActiveWindow()
{
    const std::vector<WId> active = RootWindowList("_NET_ACTIVE_WINDOW");
    return active.empty() ? 0 : active.front();
}

// The window's state as the window manager keeps it: "Normal" or "Iconic".
QString WmState(WId id)
{
    const QString text =
        RunTool(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(id), QStringLiteral("WM_STATE")});
    static const QRegularExpression state(QStringLiteral("window state: (\\w+)"));
    return state.match(text).captured(1);
}

QString Hex(WId id)
{
    return QStringLiteral("0x") + QString::number(id, 16);
}

class UnderWindowManager : public ShellWindowTest {
protected:
    void SetUp() override
    {
        ShellWindowTest::SetUp();
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "no X server (run by tests/support/run_under_openbox.sh)";
        if (QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty() ||
            QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            GTEST_SKIP() << "xprop or xdotool is missing";
        if (RootWindowList("_NET_SUPPORTING_WM_CHECK").empty())
            GTEST_SKIP() << "no window manager runs";
    }

    // The main window as the start-up shows it: maximised, once the window manager has framed it.
    form1 &StartMain()
    {
        writeSettings(2, 18);
        form1 &main = Forms::Show<form1>();
        main.setWindowState(main.windowState() | Qt::WindowMaximized);
        boxes.Clear();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&main));
        EXPECT_SOON(main.isMaximized() && TopWindow() == main.winId());
        return main;
    }

    // Add > Range: the range window opens and disables the main window.
    frmRange &OpenRange(form1 &main)
    {
        main.mnuARange->trigger();
        frmRange *range = Forms::IfLoaded<frmRange>();
        EXPECT_NE(range, nullptr);
        EXPECT_FALSE(main.isEnabled());
        EXPECT_SOON(TopWindow() == range->winId() && ActiveWindow() == range->winId());
        return *range;
    }

    // A click as the user makes it, through the X server and so through the window manager.
    static void ClickAt(const QPoint &global)
    {
        // (Without --sync, which waits for ever when the pointer is there already.)
        RunTool(QStringLiteral("xdotool"),
                {QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y())});
        RunTool(QStringLiteral("xdotool"), {QStringLiteral("click"), QStringLiteral("1")});
    }
};

TEST_F(UnderWindowManager, AClickOnTheDisabledMainWindowBringsTheWorkingWindowForward)
{
    form1 &main = StartMain();
    frmRange &range = OpenRange(main);
    EXPECT_EQ(range.windowHandle()->transientParent(), main.windowHandle());
    const QString transientFor =
        RunTool(QStringLiteral("xprop"),
                {QStringLiteral("-id"), QString::number(range.winId()), QStringLiteral("WM_TRANSIENT_FOR")});
    EXPECT_TRUE(transientFor.contains(Hex(main.winId()))) << transientFor.toStdString();

    // The green area at the left, beside the centred range window.
    const QPoint green = main.Client->mapToGlobal(QPoint(20, main.Client->height() / 2));
    ASSERT_FALSE(range.frameGeometry().contains(green));
    ClickAt(green);
    EXPECT_SOON(TopWindow() == range.winId() && ActiveWindow() == range.winId() && range.isActiveWindow());
    EXPECT_FALSE(main.isEnabled());
    // The range window goes on working: its boxes take the keys.
    QTest::keyClicks(range.txtDrives, QStringLiteral("25"));
    EXPECT_SOON_EQ(range.txtDrives->text(), QStringLiteral("25"));
}

TEST_F(UnderWindowManager, TheMainWindowsActivationRestoresAMinimisedWorkingWindow)
{
    form1 &main = StartMain();
    frmRange &range = OpenRange(main);
    range.showMinimized();
    EXPECT_SOON(WmState(range.winId()) == QLatin1String("Iconic"));

    // The main window's task-bar entry asks the window manager to activate the main window.
    RunTool(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QString::number(main.winId())});
    EXPECT_SOON(WmState(range.winId()) == QLatin1String("Normal") && TopWindow() == range.winId() &&
                ActiveWindow() == range.winId());
    EXPECT_SOON(!range.isMinimized());
}

TEST_F(UnderWindowManager, TheMainWindowUnmaximisedFitsTheScreensAvailableArea)
{
    form1 &main = StartMain();
    const QRect available = main.screen()->availableGeometry();
    main.setWindowState(main.windowState() & ~Qt::WindowMaximized);
    EXPECT_SOON(!main.isMaximized() && main.frameGeometry() != main.geometry());
    EXPECT_SOON(available.contains(main.frameGeometry()));
    // The status bar (rounds on file, clock) is on the screen.
    const QRect status(main.Frame3->mapToGlobal(QPoint(0, 0)), main.Frame3->size());
    EXPECT_TRUE(available.contains(status)) << status.bottom() << " > " << available.bottom();
}

// The selection of an X server, which the middle button pastes.
class WithSelection : public ShellWindowTest {
protected:
    void SetUp() override
    {
        ShellWindowTest::SetUp();
        if (QGuiApplication::platformName() != QLatin1String("xcb") ||
            !QGuiApplication::clipboard()->supportsSelection())
            GTEST_SKIP() << "no X server (run by tests/support/run_under_openbox.sh)";
        gCourseCount = 2;
        gCourses.Redim(gCourseCount + 2);
        gCourses[1] = card_fixtures::Course(QStringLiteral("Aspen"), card_fixtures::kPars18, 71.3f, 98);
        gCourses[2] = card_fixtures::Course(QStringLiteral("Birch"), card_fixtures::kPars18, 70.1f, 99);
        gHolesMode = 18;
    }

    // The course window opened for a new course whose notes and address hold these texts, unchanged.
    static frmCourse &OpenCourse(const QString &notes, const QString &address)
    {
        frmCourse::OpenForAdd();
        frmCourse &c = Forms::Get<frmCourse>();
        // Filled once the window is active: its activation shows the new course's empty boxes.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&c));
        c.txtCNote->setPlainText(notes);
        c.txtAddress->setText(address);
        gDataChanged = 0;
        return c;
    }

    // Selects `text` in `box` and gives the place of its middle character, within the box's viewport.
    static QRect SelectText(QPlainTextEdit *box, const QString &text)
    {
        QTextCursor cursor(box->document());
        const int start = int(box->toPlainText().indexOf(text));
        cursor.setPosition(start);
        cursor.setPosition(start + int(text.size()), QTextCursor::KeepAnchor);
        box->setTextCursor(cursor);
        QTextCursor middle(box->document());
        middle.setPosition(start + int(text.size()) / 2);
        return box->cursorRect(middle);
    }

    // The steps of xdotool that put the pointer at `p` and leave it there for `pause` seconds.
    static QStringList PointerAt(const QPoint &p, const char *pause = "0.2")
    {
        return {QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y()), QStringLiteral("sleep"),
                QString::fromLatin1(pause)};
    }

    // The steps of xdotool that move the pointer from `from` to `to` as a slow hand moves it: 2 pixels every
    // 8 ms.
    static QStringList SlowMove(const QPoint &from, const QPoint &to)
    {
        const QPoint way = to - from;
        const int count = std::max(1, std::max(std::abs(way.x()), std::abs(way.y())) / 2);
        QStringList steps;
        for (int i = 1; i <= count; ++i)
            steps << PointerAt(from + QPoint(way.x() * i / count, way.y() * i / count), "0.008");
        return steps;
    }

    // Presses the mouse on `dragged` in `source` and lets it go over `box`, emptied before, through the X
    // server; then moves it on to `past`, which the program sees after the drag has ended.
    static void DragWithTheMouse(QPlainTextEdit *source, const QString &dragged, QLineEdit *box, QWidget *past)
    {
        const QPoint from = source->viewport()->mapToGlobal(SelectText(source, dragged).center());
        const QPoint within = from + QPoint(24, 4);
        const QPoint to = box->mapToGlobal(box->rect().center());
        box->clear();
        gDataChanged = 0;
        ASSERT_FALSE(past->underMouse());
        // One run of the tool: the drag runs an event loop of its own from the first moves until the button is
        // let go. The drag begins inside the source.
        QStringList steps = PointerAt(from);
        steps << QStringLiteral("mousedown") << QStringLiteral("1");
        steps << SlowMove(from, within) << SlowMove(within, to) << PointerAt(to);
        steps << QStringLiteral("mouseup") << QStringLiteral("1")
              << PointerAt(past->mapToGlobal(past->rect().center()));
        RunTool(QStringLiteral("xdotool"), steps);
        EXPECT_SOON(past->underMouse());
    }
};

// What the middle button pastes into a box whose text is saved marks its window changed, and Close asks.
TEST_F(WithSelection, TheMiddleButtonsPasteIsAnEditCloseAsksAbout)
{
    using namespace user_edits;
    frmCourse::OpenForViewOrEdit(kModeEditCourse);
    frmCourse &c = Forms::Get<frmCourse>();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&c));
    // (The rating, full at four characters, takes no more: see the test below.)
    for (QWidget *field :
         std::initializer_list<QWidget *>{c.txtCNAME, c.txtAddress, c.txtCity, c.txtCountry, c.txtZip, c.txtPhone1,
                                          c.txtPhone2, c.txtPhone3, c.txtFee, c.txtSlope, c.txtCNote}) {
        if (gDataChanged == 1)
            boxes.Answer(MsgAnswer::No); // the picker asks first: the paste before is dropped
        c.SelectCourse(1);
        ASSERT_EQ(gDataChanged, 0);
        field->setFocus();
        const QString before = TextOf(field);
        ASSERT_TRUE(Edit(field, EditPath::MiddleButton, QStringLiteral("1")));
        EXPECT_NE(TextOf(field), before) << before.toStdString();
        EXPECT_EQ(gDataChanged, 1) << before.toStdString();
    }
    const int picked = boxes.Count();
    boxes.Answer(MsgAnswer::No);
    c.cmdExit->click();
    ASSERT_EQ(boxes.Count(), picked + 1);
    EXPECT_EQ(boxes.Last().text, QStringLiteral("Save Changes?"));

    // The card of a new round, its course chosen: its notes, fee, rating and SLOPE.
    for (int box = 0; box < 4; ++box) {
        gDataChanged = 0;
        gSkipHolesCheck = 1;
        frmRound::OpenForNewRound();
        frmRound &f = Forms::Get<frmRound>();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        f.cboCourse->SetListIndex(0);
        ASSERT_EQ(gDataChanged, 0);
        QWidget *field = std::initializer_list<QWidget *>{f.txtnotes, f.txtfee, f.txtRating, f.txtslope}.begin()[box];
        field->setFocus();
        const QString before = TextOf(field);
        ASSERT_TRUE(Edit(field, EditPath::MiddleButton, QStringLiteral("1")));
        EXPECT_NE(TextOf(field), before) << box;
        EXPECT_EQ(gDataChanged, 1) << box;
        const int asked = boxes.Count();
        boxes.Answer(MsgAnswer::No);
        f.cmdexit->click();
        ASSERT_EQ(boxes.Count(), asked + 1);
        EXPECT_EQ(boxes.Last().text, QStringLiteral("   Save  Record Changes?"));
        Forms::FlushDeleted();
        ASSERT_FALSE(Forms::IsLoaded<frmRound>());
    }
}

// The middle button brings the selection into the rating and SLOPE of the course window and of the round card
// as their keys would, whole and within the box's length or not at all; only what goes in marks the window
// changed.
TEST_F(WithSelection, TheMiddleButtonPastesARatingOrSlopeWholeOrNotAtAll)
{
    using namespace user_edits;
    struct Paste {
        QLineEdit *box;
        const char *text;
        bool taken;
    };
    const auto pasteEach = [](std::initializer_list<Paste> pastes) {
        for (const Paste &p : pastes) {
            const QString text = QString::fromLatin1(p.text);
            SCOPED_TRACE(text.toStdString());
            p.box->setFocus();
            p.box->clear();
            gDataChanged = 0;
            ASSERT_TRUE(Edit(p.box, EditPath::MiddleButton, text));
            EXPECT_EQ(p.box->text(), p.taken ? text : QString());
            EXPECT_EQ(gDataChanged, p.taken ? 1 : 0);
        }
        gDataChanged = 0;
    };

    frmCourse::OpenForAdd();
    frmCourse &c = Forms::Get<frmCourse>();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&c));
    pasteEach({{c.txtRating, "7x1.5", false},
               {c.txtRating, "71.5", true},
               {c.txtRating, "71.55", false},
               {c.txtSlope, "abc", false},
               {c.txtSlope, "125", true},
               {c.txtSlope, "1255", false}});
    c.cmdExit->click();
    Forms::FlushDeleted();
    ASSERT_FALSE(Forms::IsLoaded<frmCourse>());

    gSkipHolesCheck = 1;
    frmRound::OpenForNewRound();
    frmRound &f = Forms::Get<frmRound>();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.cboCourse->SetListIndex(0);
    pasteEach({{f.txtRating, "7x1.5", false},
               {f.txtRating, "71.5", true},
               {f.txtslope, "1x2x5", false},
               {f.txtslope, "125", true}});
}

// Text dragged with the mouse from the round notes: dropped on the rating, which refuses it, it stays in the
// notes; dropped on the SLOPE, which takes it, it moves there.
TEST_F(WithSelection, TextDraggedFromTheRoundNotesStaysThereWhenTheBoxRefusesIt)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        GTEST_SKIP() << "xdotool is missing";
    gSkipHolesCheck = 1;
    frmRound::OpenForNewRound();
    frmRound &f = Forms::Get<frmRound>();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.cboCourse->SetListIndex(0);
    EXPECT_SOON(f.p1->isHidden()); // the cover over a card being prepared
    const QString notes = QStringLiteral("Rated 7x1.5, SLOPE 125");
    f.txtnotes->setPlainText(notes);

    DragWithTheMouse(f.txtnotes, QStringLiteral("7x1.5"), f.txtRating, f.Label5);
    EXPECT_EQ(f.txtnotes->toPlainText(), notes);
    EXPECT_EQ(f.txtRating->text(), QString());
    EXPECT_EQ(gDataChanged, 0);

    DragWithTheMouse(f.txtnotes, QStringLiteral("125"), f.txtslope, f.Label6[0]);
    EXPECT_EQ(f.txtslope->text(), QStringLiteral("125"));
    EXPECT_EQ(f.txtnotes->toPlainText(), QStringLiteral("Rated 7x1.5, SLOPE "));
    EXPECT_EQ(gDataChanged, 1);
    gDataChanged = 0;
}

// Text dragged with the mouse from the course notes onto the name: too long for it, it stays in the notes
// (the name used to take what fitted and the notes lost all of it); short enough, it moves there.
TEST_F(WithSelection, TextDraggedFromTheCourseNotesStaysThereWhenItDoesNotFit)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        GTEST_SKIP() << "xdotool is missing";
    frmCourse::OpenForAdd();
    frmCourse &c = Forms::Get<frmCourse>();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&c));
    const QString notes = QStringLiteral("Pine Valley Golf and Country Club");
    c.txtCNote->setPlainText(notes);

    DragWithTheMouse(c.txtCNote, notes, c.txtCNAME, c.hole[0]);
    EXPECT_EQ(c.txtCNote->toPlainText(), notes);
    EXPECT_EQ(c.txtCNAME->text(), QString());
    EXPECT_EQ(gDataChanged, 0);

    DragWithTheMouse(c.txtCNote, QStringLiteral("Pine Valley"), c.txtCNAME, c.hole[1]);
    EXPECT_EQ(c.txtCNAME->text(), QStringLiteral("Pine Valley"));
    EXPECT_EQ(c.txtCNote->toPlainText(), QStringLiteral(" Golf and Country Club"));
    EXPECT_EQ(gDataChanged, 1);
    gDataChanged = 0;
}

// Text dragged out of the course notes so that the drag begins outside the box (the first words of the first
// line, pressed and moved upward as a slow hand moves) and let go there, where nothing takes it: the drag ends
// with the button. The next click, on the address, is a click: the notes still hold their text and selection,
// and nothing moves. A drag begun inside the box still moves its text, whole, or leaves it where it was.
TEST_F(WithSelection, TextDraggedOutOfTheNotesEndsWhenTheButtonIsLetGo)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        GTEST_SKIP() << "xdotool is missing";
    const QString notes = QStringLiteral("Notes on course layout\nThe back nine is hilly and long");
    const QString address = QStringLiteral("1 Links Road");
    frmCourse &c = OpenCourse(notes, address);

    // Pressed near the top of the first line, so that the first move beyond the drag distance is above the box.
    const QString dragged = QStringLiteral("Notes on course ");
    const QRect middle = SelectText(c.txtCNote, dragged);
    const QPoint pressed(middle.center().x(), middle.top() + 2);
    ASSERT_LE(pressed.y(), QApplication::startDragDistance());
    const QPoint from = c.txtCNote->viewport()->mapToGlobal(pressed);
    // What the notes hold selected when the click gives the address the focus, and their drags not yet ended.
    QString selectedThen = QStringLiteral("(the address never took the focus)");
    qsizetype dragsThen = -1;
    QObject::connect(qApp, &QApplication::focusChanged, &c, [&](QWidget *, QWidget *now) {
        if (now != c.txtAddress)
            return;
        selectedThen = c.txtCNote->textCursor().selectedText();
        dragsThen = c.txtCNote->viewport()->findChildren<QDrag *>().size();
    });

    // One run of the tool, which goes on whatever the program does: the button is let go above the box after
    // a rest there, then the address is clicked. The run ends with a click back where the drag began, which
    // ends a drag still going, in which the program would otherwise wait for ever.
    const QString click = QStringLiteral("click"), button = QStringLiteral("1");
    const QPoint above = from - QPoint(0, 30);
    QStringList steps = PointerAt(from);
    steps << QStringLiteral("mousedown") << button << SlowMove(from, above) << PointerAt(above, "0.3");
    steps << QStringLiteral("mouseup") << button << PointerAt(above, "0.5");
    steps << PointerAt(c.txtAddress->mapToGlobal(c.txtAddress->rect().center())) << click << button;
    steps << PointerAt(from, "0.5") << click << button;
    RunTool(QStringLiteral("xdotool"), steps);
    EXPECT_SOON(c.txtCNote->hasFocus());
    EXPECT_EQ(selectedThen.toStdString(), dragged.toStdString());
    EXPECT_EQ(dragsThen, 0) << "drags started while the drag ran";
    EXPECT_EQ(c.txtAddress->text().toStdString(), address.toStdString());
    EXPECT_EQ(c.txtCNote->toPlainText().toStdString(), notes.toStdString());
    EXPECT_EQ(gDataChanged, 0);
    SaveShot(c, QStringLiteral("course_after_drag_out_of_notes"));

    // All of the notes is more than the address takes: they keep it, still selected.
    DragWithTheMouse(c.txtCNote, notes, c.txtAddress, c.hole[0]);
    EXPECT_EQ(c.txtAddress->text().toStdString(), "");
    EXPECT_EQ(c.txtCNote->toPlainText().toStdString(), notes.toStdString());
    EXPECT_EQ(c.txtCNote->textCursor().selection().toPlainText().toStdString(), notes.toStdString());
    EXPECT_EQ(gDataChanged, 0);

    DragWithTheMouse(c.txtCNote, dragged, c.txtAddress, c.hole[1]);
    EXPECT_EQ(c.txtAddress->text().toStdString(), dragged.toStdString());
    EXPECT_EQ(c.txtCNote->toPlainText().toStdString(), notes.mid(dragged.size()).toStdString());
    EXPECT_EQ(gDataChanged, 1);
    gDataChanged = 0;
}

// A window whose text is dragged out of its view while Add > Course is open beside it.
struct DraggedText {
    Form *window;
    QAbstractScrollArea *view; // a QPlainTextEdit or a QTextEdit
    QString word;
    QPushButton *close; // clicked once the drag is over; nullptr: the window stays
};

struct DragOutCase {
    const char *what;
    DraggedText (*open)();
    Qt::Edge way; // where the pointer leaves the view: Qt::TopEdge or Qt::LeftEdge
};

const DragOutCase kDragOutCases[] = {
    {"the first word of a help topic's title, dragged out leftward",
     [] {
         ShowHelp(415);
         frmHelp &help = Forms::Get<frmHelp>();
         return DraggedText{&help, help.txtTopic, QStringLiteral("Adding"), nullptr};
     },
     Qt::LeftEdge},
    {"a word of the About notice's first line, dragged out upward",
     [] {
         Orvo &about = Forms::Show<Orvo>();
         return DraggedText{&about, about.Text1, QStringLiteral("Parvane"), about.Command1};
     },
     Qt::TopEdge},
};

class TextDraggedOut : public WithSelection, public ::testing::WithParamInterface<DragOutCase> {
protected:
    // Selects the first `word` of `view`'s text and gives its place, within the view's viewport.
    static QRect SelectWord(QAbstractScrollArea *view, const QString &word)
    {
        auto *plain = qobject_cast<QPlainTextEdit *>(view);
        auto *rich = qobject_cast<QTextEdit *>(view);
        const QTextCursor found = (plain ? plain->document() : rich->document())->find(word);
        QTextCursor start = found, end = found;
        start.setPosition(found.selectionStart());
        end.setPosition(found.selectionEnd());
        if (plain) {
            plain->setTextCursor(found);
            return plain->cursorRect(start).united(plain->cursorRect(end));
        }
        rich->setTextCursor(found);
        return rich->cursorRect(start).united(rich->cursorRect(end));
    }

    static QString Selected(QAbstractScrollArea *view)
    {
        if (auto *plain = qobject_cast<QPlainTextEdit *>(view))
            return plain->textCursor().selectedText();
        return qobject_cast<QTextEdit *>(view)->textCursor().selectedText();
    }
};

// A selected word of a text view that only shows text (a help topic, the About notice), dragged so that the
// drag begins outside the view (pressed near its edge, moved out as a slow hand moves) and let go where nothing
// takes it: the drag ends with the button. The window's Close then closes it, and the clicks that follow on
// another window's boxes are clicks: the word reaches neither the course's address nor its notes.
TEST_P(TextDraggedOut, EndsWhenTheButtonIsLetGo)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        GTEST_SKIP() << "xdotool is missing";
    const QString notes = QStringLiteral("Notes on course layout");
    const QString address = QStringLiteral("1 Links Road");
    frmCourse &c = OpenCourse(notes, address);
    // The course window at the top right, the dragged text's window below it at the left.
    const DraggedText source = GetParam().open();
    ASSERT_TRUE(QTest::qWaitForWindowActive(source.window));
    for (const auto &[window, place] : {std::pair<QWidget *, QPoint>{&c, {640, 10}}, {source.window, {40, 460}}}) {
        // Asked again until it holds: the window manager may still place a window it has just framed.
        EXPECT_TRUE(QTest::qWaitFor([&, w = window, p = place] {
            if (w->pos() == p)
                return true;
            w->move(p);
            return false;
        })) << window->metaObject()->className();
    }
    const QPoint onAddress = c.txtAddress->mapToGlobal(c.txtAddress->rect().center());
    const QPoint onNotes = c.txtCNote->mapToGlobal(c.txtCNote->rect().center());
    ASSERT_FALSE(source.window->frameGeometry().contains(onAddress));
    ASSERT_FALSE(source.window->frameGeometry().contains(onNotes));

    // Pressed so near the view's edge that the first move beyond the drag distance is outside the view.
    const QRect word = SelectWord(source.view, source.word);
    ASSERT_EQ(Selected(source.view), source.word);
    const bool up = GetParam().way == Qt::TopEdge;
    const QPoint pressed = up ? QPoint(word.center().x(), word.top() + 2) : QPoint(word.left() + 2, word.center().y());
    ASSERT_LE(up ? pressed.y() : pressed.x(), QApplication::startDragDistance());
    const QPoint from = source.view->viewport()->mapToGlobal(pressed);
    const QPoint out = from - (up ? QPoint(0, 30) : QPoint(30, 0));
    // What the view holds selected when the first click after the drag comes (on Close, or on the address).
    QString selectedThen = QStringLiteral("(no click came)");
    qsizetype dragsThen = -1; // the drags of the view not yet ended
    bool noted = false;
    const auto note = [&, view = source.view] {
        if (std::exchange(noted, true))
            return;
        selectedThen = Selected(view);
        dragsThen = view->viewport()->findChildren<QDrag *>().size();
    };
    if (source.close)
        QObject::connect(source.close, &QPushButton::pressed, source.close, note);
    QObject::connect(qApp, &QApplication::focusChanged, &c, [&](QWidget *, QWidget *now) {
        if (now == c.txtAddress)
            note();
    });

    // One run of the tool, which goes on whatever the program does (see the notes' test above); it ends with a
    // click back where the drag began, which ends a drag still going.
    const QString click = QStringLiteral("click"), button = QStringLiteral("1");
    QStringList steps = PointerAt(from);
    steps << QStringLiteral("mousedown") << button << SlowMove(from, out) << PointerAt(out, "0.3");
    steps << QStringLiteral("mouseup") << button << PointerAt(out, "0.5");
    if (source.close)
        steps << PointerAt(source.close->mapToGlobal(source.close->rect().center())) << click << button;
    steps << PointerAt(onAddress) << click << button << PointerAt(onNotes) << click << button;
    steps << PointerAt(from, "0.5") << click << button;
    const QString shot =
        QStringLiteral("text_dragged_out_of_") + QLatin1String(source.window->metaObject()->className());
    const QPointer<Form> window = source.window;
    RunTool(QStringLiteral("xdotool"), steps);
    if (QScreen *screen = QGuiApplication::primaryScreen())
        SaveShot(screen->grabWindow(0), shot);

    if (source.close) {
        EXPECT_SOON(window.isNull()) << ": not closed by its Close";
    }
    EXPECT_EQ(selectedThen.toStdString(), source.word.toStdString());
    EXPECT_EQ(dragsThen, 0) << "drags started while the drag ran";
    EXPECT_EQ(c.txtAddress->text().toStdString(), address.toStdString());
    EXPECT_EQ(c.txtCNote->toPlainText().toStdString(), notes.toStdString());
    EXPECT_EQ(gDataChanged, 0);
}

INSTANTIATE_TEST_SUITE_P(Views, TextDraggedOut, ::testing::ValuesIn(kDragOutCases), CaseName<&DragOutCase::what>());

} // namespace
