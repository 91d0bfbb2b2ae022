// The score card printing window: opened from File > Print Scorecard, the course choice and the date on the
// on-screen card, and the blank or course card it prints (on the recording printer and on paper).
#include "round_card/frmpringscore.h"

#include "card_fixtures.h"
#include "pickers/calendar_logic.h"
#include "pickers/calendar_picture.h"
#include "pickers/frmCal.h"
#include "platform/list_box.h"
#include "platform/print_dialog.h"
#include "platform/printer.h"
#include "platform/printer_messages.h"
#include "platform/printer_qt.h"
#include "reports/frmprt.h"
#include "reports/report_services.h"
#include "session/app_events.h"
#include "shell/form1.h"
#include "shell/shell_fixture.h"
#include "support/pdf_text.h"
#include "support/recording_printer.h"
#include "support/shots.h"
#include "support/wait.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include <map>

using namespace card_fixtures;

namespace {

// Heights of one line of Arial in the units of the recorded positions, 24 per point of font size:
// 192, 288 and 360. The expected y values below are built from them.
constexpr double kLine8 = 8 * 24, kLine12 = 12 * 24, kLine15 = 15 * 24;
// The date as the card words it. It stands both for the day picked in the calendar and for the
// serial 46380 sent by hand, so the two ways must give the same text.
const QString kDecember24 = QStringLiteral("Thursday, December 24, 2026");

// Fixture that drives the score card window through its widgets and then reads what the recording
// printer collected. A test calls Open first, then Choose and Print in the order a user would, and
// looks at the result with Find, GridTexts and Cell.
class ScoreCardWindow : public ShellWindowTest {
protected:
    // The main window over two courses of 18 and 9 holes, and the score card window opened from its File menu.
    frmpringscore &Open()
    {
        writeSettings(2, 18);
        CourseRecord pine = Course(QStringLiteral("Pine Valley"), kPars18, 70.0f, 113, 27.5f);
        CourseRecord nine = Course(QStringLiteral("Short Nine"), kPars9, 35.6f, 120, 0);
        // A hole without a handicap, so that a test can see a 0 shown as an empty cell instead of
        // a number.
        nine.HoleHandicap[3] = 0;
        writeFile(QStringLiteral("Course.dat"), encoded(std::vector<CourseRecord>{pine, nine}));
        main = &Forms::Show<form1>();
        // The owner's name ends the first printed text, "The Parvane - Sam Snead".
        gOwnerName = QStringLiteral("Sam Snead");
        // Forgets the messages recorded up to here, so that a later count of 0 speaks for the
        // score card window alone.
        boxes.Clear();
        main->mnuPWS_Click();
        frmpringscore *window = Forms::IfLoaded<frmpringscore>();
        // EXPECT and not ASSERT: a failing ASSERT returns without a value, which does not compile
        // in a function that returns a reference.
        EXPECT_NE(window, nullptr);
        return *window;
    }
    void TearDown() override
    {
        // The responder is set outside the fixture and would otherwise still answer the print
        // dialog of the next test.
        SetPrintDialogResponder(nullptr);
        ShellWindowTest::TearDown();
    }

    // Chooses item `index` of the course box with the keyboard.
    static void Choose(frmpringscore &w, int index)
    {
        // Each key press moves one item, so going from 0 to 2 also chooses item 1 on the way. The
        // index must lie between 0 and ListCount() - 1; the loops wait for it to be reached and
        // would not end for one past the last item.
        w.CBOCNAME->setFocus();
        while (w.CBOCNAME->currentIndex() < index)
            QTest::keyClick(w.CBOCNAME, Qt::Key_Down);
        while (w.CBOCNAME->currentIndex() > index)
            QTest::keyClick(w.CBOCNAME, Qt::Key_Up);
    }

    // Prints through the Print button with a dialog that answers at once with the number of
    // copies. The pages are complete when this returns, so the tests read the recorder right after
    // it.
    void Print(frmpringscore &w, int copies = 1)
    {
        // Set before the click, which brings up the dialog. The number is captured by value
        // because the responder stays in place after Print has returned.
        SetPrintDialogResponder([copies] { return std::optional<int>(copies); });
        QTest::mouseClick(w.Command1, Qt::LeftButton);
    }

    // The first recorded text that equals `text` exactly, or null. "Fees: $" therefore does not
    // match "Fees: $27.5", which lets a test tell the blank card from a course card. The pointer
    // goes into the recorder's list and is good until that list changes or is cleared.
    const RecordedText *Find(const QString &text) const
    {
        for (const RecordedText &t : printer->texts)
            if (t.text == text)
                return &t;
        return nullptr;
    }
    // The texts inside the grid's rectangle, keyed by where they start. The course figures at x
    // 8500 and the "Notes" heading at y 7880 fall outside it. Of two texts at one position the
    // later one stays, so the size counts filled cells, and clearing the recorder between two
    // printings keeps their cells apart.
    std::map<std::pair<double, double>, QString> GridTexts() const
    {
        std::map<std::pair<double, double>, QString> grid;
        for (const RecordedText &t : printer->texts)
            if (t.y >= 1000 && t.y < 7160 && t.x >= 1100 && t.x < 8000)
                grid[{t.x, t.y}] = t.text;
        return grid;
    }
    // Where the text of a cell of the printed grid starts.
    static std::pair<double, double> Cell(int row, int column)
    {
        // Row 0 holds the headings, rows 1 to 9 the front nine, 10 the Out, 11 to 19 the back
        // nine, 20 the In and 21 the Total; columns run from 1 to 13. Cell(21, 13) is (1150 + 530
        // * 12, 1050 + 280 * 21) = (7510, 6930). The values are whole numbers, so they compare
        // exactly as map keys.
        return {1150 + 530.0 * (column - 1), 1050 + 280.0 * row};
    }

    RecordingPrinter printer;
    // Null until Open has shown the main window.
    form1 *main = nullptr;
};

TEST_F(ScoreCardWindow, OpensFromTheFileMenuWithTheBlankCardAndGivesTheMainWindowBack)
{
    frmpringscore &w = Open();
    EXPECT_EQ(w.Caption(), QStringLiteral("Print Score Card"));
    EXPECT_EQ(w.HelpContextID, 515);
    EXPECT_EQ(gFormMode, kModePrintScorecard);
    EXPECT_EQ(gCalendarClosed.toInt(), 0);
    // The main window stays disabled for as long as the card is open, and closing the card has to
    // enable it again.
    EXPECT_FALSE(main->isEnabled());
    ASSERT_EQ(w.CBOCNAME->ListCount(), 3);
    EXPECT_EQ(w.CBOCNAME->List(0), QStringLiteral("Blank Score Card"));
    // The list keeps the name at 25 characters: the 11 of "Pine Valley" and 14 blanks.
    EXPECT_EQ(w.CBOCNAME->List(1), QStringLiteral("Pine Valley") + QString(14, QLatin1Char(' ')));
    EXPECT_EQ(w.CBOCNAME->Text(), QStringLiteral("Blank Score Card"));
    EXPECT_EQ(w.Label3->text(), QStringLiteral("Click to select date ------>"));
    // The card's cells are numbered like the printed rows, with the sums in between: 10 is Out, 20
    // is In and 21 is Total, so hole 10 sits at index 11.
    EXPECT_EQ(w.hole[10]->text(), QStringLiteral("Out"));
    EXPECT_EQ(w.hole[21]->text(), QStringLiteral("Total"));
    EXPECT_EQ(w.par[1]->text(), QString());
    EXPECT_EQ(w.srp[0]->toolTip(), QStringLiteral("Score relative to par"));

    // Close gives the main window back; so does the title bar's close box.
    QTest::mouseClick(w.Command2, Qt::LeftButton);
    EXPECT_FALSE(Forms::IsLoaded<frmpringscore>());
    EXPECT_TRUE(main->isEnabled());
    // The closed window is no longer loaded but its deletion is still pending; finishing it here
    // makes the next menu click start from a fresh window.
    Forms::FlushDeleted();
    main->mnuPWS_Click();
    frmpringscore &again = Forms::Get<frmpringscore>();
    EXPECT_FALSE(main->isEnabled());
    EXPECT_EQ(again.CBOCNAME->Text(), QStringLiteral("Blank Score Card"));
    again.close();
    EXPECT_FALSE(Forms::IsLoaded<frmpringscore>());
    EXPECT_TRUE(main->isEnabled());
    EXPECT_EQ(boxes.Count(), 0);
}

// The window places itself nowhere: it opens centred over the main window's client area (here a main window
// in the left part of the screen), and its date button shows the calendar picture.
TEST_F(ScoreCardWindow, OpensCentredOverTheMainWindowWithACalendarPictureOnTheDateButton)
{
    // Opened and closed once because Open also creates the main window, which has to be moved
    // before the opening that is measured.
    frmpringscore &first = Open();
    QTest::mouseClick(first.Command2, Qt::LeftButton);
    Forms::FlushDeleted();
    const QRect desk = main->screen()->availableGeometry();
    // The main window must leave the maximized state before it gets its new geometry. The window
    // system carries out both changes in its own time, hence the waiting checks.
    main->showNormal();
    EXPECT_SOON(!(main->windowState() & Qt::WindowMaximized));
    // Puts the centre of the main window well away from that of the screen. On a screen 1920 wide
    // the window is 1020 wide from x 10, with its centre near 520 against 960, so centring over
    // the wrong one cannot pass.
    main->setGeometry(desk.left() + 10, desk.top() + 40, desk.width() / 2 + 60, desk.height() - 80);
    EXPECT_SOON_EQ(main->geometry().width(), desk.width() / 2 + 60);
    const QRect mainArea = main->geometry();

    main->mnuPWS_Click();
    frmpringscore &w = Forms::Get<frmpringscore>();
    QApplication::processEvents();
    const QRect placed = w.frameGeometry();
    // Two pixels of play for the rounding of the halves.
    EXPECT_LE(std::abs(placed.center().x() - mainArea.center().x()), 2)
        << "centred over the main window, not the screen (" << desk.center().x() << ")";
    EXPECT_TRUE(mainArea.contains(placed));

    const QIcon picture = w.Command3->icon();
    ASSERT_FALSE(picture.isNull());
    // QImage treats pictures of different pixel formats as unequal, so the expected one is brought
    // to the premultiplied format of the icon's pixmap first.
    EXPECT_EQ(picture.pixmap(CalendarButtonPicture().size()).toImage(),
              CalendarButtonPicture().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied));
    EXPECT_TRUE(w.Command3->text().isEmpty());
    EXPECT_TRUE(SaveShot(w, QStringLiteral("parvane-frmpringscore")));
}

TEST_F(ScoreCardWindow, WorksByKeyboard)
{
    frmpringscore &w = Open();
    // Without an active window QApplication::focusWidget() is null, and the Tab and access keys
    // below would have no target.
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.CBOCNAME->setFocus();
    QTest::keyClick(w.CBOCNAME, Qt::Key_Down);
    EXPECT_EQ(w.par[1]->text(), QStringLiteral("4"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w.Command3);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w.Command1);
    // Alt+P prints, Alt+C closes (a button pressed by its access key clicks a moment later).
    SetPrintDialogResponder([] { return std::optional<int>(1); });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::AltModifier);
    // Looks every 20 ms for at most about a second and stops as soon as the page has ended.
    for (int i = 0; i < 50 && printer->documentsEnded == 0; ++i)
        QTest::qWait(20);
    EXPECT_EQ(printer->documentsEnded, 1);
    // Texts 0 and 1 are the program line and the golfer; text 2 is the line with the course and
    // the date. With no date picked, the bare label "Date:" follows the 17 blanks.
    EXPECT_EQ(printer->texts[2].text,
              QStringLiteral("Pine Valley") + QString(17, QLatin1Char(' ')) + QStringLiteral("Date:"));
    // The "Printing" window has come and gone: the card is active again.
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, Qt::Key_C, Qt::AltModifier);
    for (int i = 0; i < 50 && Forms::IsLoaded<frmpringscore>(); ++i)
        QTest::qWait(20);
    EXPECT_FALSE(Forms::IsLoaded<frmpringscore>());
    EXPECT_TRUE(main->isEnabled());
}

TEST_F(ScoreCardWindow, ChoosingACourseFillsTheCardAndTheBlankCardEmptiesIt)
{
    frmpringscore &w = Open();
    // Both flags are raised first, so that the zeros below show that choosing a course clears
    // them.
    gDataChanged = 1;
    gAskSaveOnSwitch = 1;
    Choose(w, 1);
    // The course number is the item's index plus one, the blank card counting as 1: Pine Valley is
    // item 1 and course 2.
    EXPECT_EQ(gCurrentCourse, 2);
    EXPECT_EQ(gDataChanged, 0);
    EXPECT_EQ(gAskSaveOnSwitch, 0);
    EXPECT_EQ(w.txtCNAME->text(), QStringLiteral("Pine Valley"));
    EXPECT_EQ(w.txtRating->text(), QStringLiteral("70.0"));
    EXPECT_EQ(w.txtfee->text(), QStringLiteral("27.5"));
    EXPECT_EQ(w.txtslope->text(), QStringLiteral("113"));
    EXPECT_EQ(w.par[1]->text(), QStringLiteral("4"));
    EXPECT_EQ(w.yrd[1]->text(), QStringLiteral("401"));
    EXPECT_EQ(w.hcp[1]->text(), QStringLiteral("1"));
    EXPECT_EQ(w.par[10]->text(), QStringLiteral("36"));
    EXPECT_EQ(w.yrd[21]->text(), QStringLiteral("7371"));
    // Pars and yards are summed into Out and Total, but a sum of hole handicaps would mean
    // nothing, so that cell stays empty.
    EXPECT_EQ(w.hcp[10]->text(), QString());

    // The 9-hole course: back nine and In empty, Total equals Out, a hole handicap of 0 empty.
    Choose(w, 2);
    EXPECT_EQ(gCurrentCourse, 3);
    // A fee of 0 is shown as "0", unlike a hole handicap of 0 on the next line.
    EXPECT_EQ(w.txtfee->text(), QStringLiteral("0"));
    EXPECT_EQ(w.hcp[3]->text(), QString());
    EXPECT_EQ(w.par[11]->text(), QString());
    EXPECT_EQ(w.par[20]->text(), QString());
    EXPECT_EQ(w.par[21]->text(), w.par[10]->text());

    Choose(w, 0);
    EXPECT_EQ(gCurrentCourse, 1);
    EXPECT_EQ(w.txtCNAME->text(), QString());
    EXPECT_EQ(w.txtfee->text(), QString());
    // Runs over the sums at 10, 20 and 21 as well as the holes, so no figure of the last course
    // may be left.
    for (int k = 1; k <= 21; ++k)
        EXPECT_TRUE(w.par[k]->text().isEmpty() && w.yrd[k]->text().isEmpty() && w.hcp[k]->text().isEmpty()) << k;
}

TEST_F(ScoreCardWindow, TheCalendarPutsThePickedDayOnTheCard)
{
    frmpringscore &w = Open();
    QTest::mouseClick(w.Command3, Qt::LeftButton);
    ASSERT_TRUE(Forms::IsLoaded<frmCal>());
    frmCal &cal = Forms::Get<frmCal>();
    // The panel a day sits on depends on the weekday its month begins with, so it is looked up in
    // the calendar's own layout. The check below keeps a day that was not found from being used as
    // an index.
    const int panel = calendar::PanelOfDay(cal.Layout(), 24);
    ASSERT_GE(panel, 0);
    QTest::mouseClick(cal.pnlday[static_cast<size_t>(panel)], Qt::LeftButton);
    EXPECT_FALSE(Forms::IsLoaded<frmCal>());
    EXPECT_EQ(w.Label3->text(), kDecember24);
    EXPECT_EQ(gCalendarClosed.toInt(), 1);
    // Closing the calendar goes back to the card, not to the main window, which must stay
    // disabled.
    EXPECT_FALSE(main->isEnabled());
    // A day picked for another window does not reach this card.
    emit AppEvents::instance().datePicked(kModeRange, 45000, 0);
    EXPECT_EQ(w.Label3->text(), kDecember24);
}

TEST_F(ScoreCardWindow, PrintingRightAfterOpeningGivesTheBlankCard)
{
    frmpringscore &w = Open();
    Print(w);
    ASSERT_EQ(printer->documentsEnded, 1);
    const auto &texts = printer->texts;
    EXPECT_EQ(texts[0].text, QStringLiteral("The Parvane - Sam Snead"));
    EXPECT_EQ(texts[1].text, QStringLiteral("Golfer: ") + ReportGolferName());
    EXPECT_FALSE(ReportGolferName().isEmpty());
    // Without a course the label is followed by 20 + 17 = 37 blanks; a course name takes the place
    // of the label and the first 20.
    EXPECT_EQ(texts[2].text, QStringLiteral("Course:") + QString(20, QLatin1Char(' ')) + QString(17, QLatin1Char(' ')) +
                                 QStringLiteral("Date:"));
    EXPECT_EQ(texts[2].x, 1100);
    EXPECT_EQ(texts[2].y, kLine8);
    EXPECT_EQ(texts[2].font, (PrinterFont{QStringLiteral("arial"), 15, true, false, false}));
    EXPECT_EQ(texts[3].text, QStringLiteral("Score Card  "));

    // The grid holds only the headings and the hole labels, the labels bold in every row.
    const auto grid = GridTexts();
    // 13 headings, and for each of the 21 rows below them a label in the first and the last
    // column: 55 texts.
    EXPECT_EQ(grid.size(), 13u + 21u * 2u);
    const char *headings[] = {"Hole", "Hcp", "Yards", "Par",  "Score", "Putts", "SRP",
                              "GR",   "FH",  "Sand",  "Save", "Pen",   "Hole"};
    for (int k = 1; k <= 13; ++k)
        EXPECT_EQ(grid.at(Cell(0, k)), QLatin1String(headings[k - 1])) << k;
    EXPECT_EQ(grid.at(Cell(10, 1)), QStringLiteral("Out"));
    EXPECT_EQ(grid.at(Cell(11, 13)), QStringLiteral("10"));
    EXPECT_EQ(grid.at(Cell(21, 13)), QStringLiteral("Total"));
    for (const RecordedText &t : texts) {
        // 1150 and 7510 are the x of columns 1 and 13, the two label columns.
        if (t.y >= 1000 && t.y < 7160 && (t.x == 1150 || t.x == 7510)) {
            EXPECT_TRUE(t.font.bold) << t.text.toStdString();
        }
    }
    EXPECT_EQ(printer->lines.size(), 22 + 3 + 18);
    EXPECT_EQ(printer->lines[0].y1, 1000);
    EXPECT_EQ(printer->lines.last().x1, 7995);

    // The course figures are their labels alone, in Arial 12 from (8500, 1440), an empty line between them;
    // "Notes" two Arial 15 lines under the grid's vertical rules.
    const char *figures[] = {"Fees: $", "Course Rating: ", "SLOPE: "};
    for (int i = 0; i < 3; ++i) {
        const RecordedText *t = Find(QLatin1String(figures[i]));
        ASSERT_NE(t, nullptr) << figures[i];
        EXPECT_EQ(t->x, 8500);
        // The three figures start at y 1440, 2016 and 2592, two lines of 288 apart.
        EXPECT_EQ(t->y, 1440 + 2 * kLine12 * i);
        EXPECT_EQ(t->font, (PrinterFont{QStringLiteral("arial"), 12, false, false, false}));
        EXPECT_EQ(t->color, QColor(Qt::black));
    }
    const RecordedText *notes = Find(QStringLiteral("Notes"));
    ASSERT_NE(notes, nullptr);
    EXPECT_EQ(notes->x, 1100);
    EXPECT_EQ(notes->y, 7160 + 2 * kLine15);
    EXPECT_EQ(notes->font, (PrinterFont{QStringLiteral("arial"), 15, true, false, false}));
    EXPECT_EQ(texts.last().text, QStringLiteral("Notes"));
    // The "Printing" window goes away by itself after the last page, while the card stays open for
    // another printing.
    EXPECT_FALSE(Forms::IsLoaded<frmprt>());
    EXPECT_TRUE(Forms::IsLoaded<frmpringscore>());
}

TEST_F(ScoreCardWindow, ACourseCardCarriesTheCourseTheDateAndItsFigures)
{
    frmpringscore &w = Open();
    Choose(w, 1);
    // Sends the signal of the calendar directly; the first argument names the window the day is
    // meant for, and this card takes just its own.
    emit AppEvents::instance().datePicked(kModePrintScorecard, 46380, 0); // 24 December 2026
    ASSERT_EQ(w.Label3->text(), kDecember24);
    Print(w);
    EXPECT_NE(Find(QStringLiteral("Pine Valley") + QString(17, QLatin1Char(' ')) + kDecember24), nullptr);
    const auto grid = GridTexts();
    EXPECT_EQ(grid.at(Cell(1, 2)), QStringLiteral("1"));
    EXPECT_EQ(grid.at(Cell(1, 3)), QStringLiteral("401"));
    EXPECT_EQ(grid.at(Cell(1, 4)), QStringLiteral("4"));
    EXPECT_EQ(grid.at(Cell(10, 3)), QStringLiteral("3645"));
    EXPECT_EQ(grid.at(Cell(21, 4)), QStringLiteral("72"));
    EXPECT_EQ(grid.count(Cell(10, 2)), 0u); // the sums of the hole handicaps stay empty
    EXPECT_EQ(grid.count(Cell(1, 5)), 0u);  // score, putts and the rest are for the pen
    for (const RecordedText &t : printer->texts) {
        // The rows printed bold right across: the headings, Out (10 * 280 = 2800), In (20 * 280 =
        // 5600) and Total (21 * 280 = 5880). The strict bounds on x below leave out the two label
        // columns, which are bold in every row.
        const bool sumRow = t.y == 1050 || t.y == 1050 + 2800 || t.y == 1050 + 5600 || t.y == 1050 + 5880;
        if (t.y >= 1000 && t.y < 7160 && t.x > 1150 && t.x < 7510) {
            EXPECT_EQ(t.font.bold, sumRow) << t.text.toStdString();
        }
    }
    EXPECT_NE(Find(QStringLiteral("Fees: $27.5")), nullptr);
    EXPECT_NE(Find(QStringLiteral("Course Rating: 70.0")), nullptr);
    EXPECT_NE(Find(QStringLiteral("SLOPE: 113")), nullptr);

    // The 9-hole course: the back nine prints its labels only, the Total equals the Out.
    printer->texts.clear();
    Choose(w, 2);
    Print(w);
    const auto nine = GridTexts();
    for (int row = 11; row <= 20; ++row)
        for (int k = 2; k <= 12; ++k)
            EXPECT_EQ(nine.count(Cell(row, k)), 0u) << row << "/" << k;
    EXPECT_EQ(nine.at(Cell(21, 4)), nine.at(Cell(10, 4)));
    EXPECT_NE(Find(QStringLiteral("Fees: $0")), nullptr);
    EXPECT_NE(Find(QStringLiteral("Course Rating: 35.6")), nullptr);

    // Back to the blank card: the course is gone from the grid and the figures.
    printer->texts.clear();
    Choose(w, 0);
    Print(w);
    EXPECT_EQ(GridTexts().size(), 13u + 21u * 2u);
    EXPECT_NE(Find(QStringLiteral("Fees: $")), nullptr);
    // The picked date outlives the change of course; the 37 blanks are those of the card without a
    // course.
    EXPECT_NE(Find(QStringLiteral("Course:") + QString(37, QLatin1Char(' ')) + kDecember24), nullptr);
}

TEST_F(ScoreCardWindow, ATypedCourseNameIsPrintedAsTheCourse)
{
    frmpringscore &w = Open();
    Choose(w, 1);
    // Selecting everything first makes the typed text replace the course name. The blanks typed
    // around it must not reach the paper, and typing alone does not load another course.
    w.CBOCNAME->lineEdit()->selectAll();
    QTest::keyClicks(w.CBOCNAME->lineEdit(), QStringLiteral("  Old Course "));
    Print(w);
    EXPECT_NE(Find(QStringLiteral("Old Course") + QString(17, QLatin1Char(' ')) + QStringLiteral("Date:")), nullptr);
    // The grid and the figures stay those of the last course chosen.
    EXPECT_EQ(GridTexts().at(Cell(1, 3)), QStringLiteral("401"));
    EXPECT_NE(Find(QStringLiteral("SLOPE: 113")), nullptr);
}

TEST_F(ScoreCardWindow, CopiesAndAFailureInTheMiddleOfACopy)
{
    frmpringscore &w = Open();
    Print(w, 3);
    EXPECT_EQ(printer->documentsEnded, 3);
    for (int doc = 1; doc <= 3; ++doc)
        EXPECT_EQ(printer->TextsOf(doc).last(), QStringLiteral("Notes")) << doc;
    // The copies are alike, so a third of the texts is the length of one copy; it places the
    // failure below.
    const int perCopy = int(printer->texts.size()) / 3;

    // Cancel prints nothing and says nothing.
    SetPrintDialogResponder([] { return std::optional<int>(); });
    // Clicks directly instead of through Print, which would replace the cancelling responder with
    // one that answers a number.
    w.Command1_Click();
    EXPECT_EQ(printer->documentsBegun, 3);
    EXPECT_EQ(boxes.Count(), 0);

    // A failure while the second of three copies is drawn: one message, the second page ends as far as it
    // was drawn, the third is not printed; the window stays open.
    RecordingPrinter failing;
    // One copy has more than 20 texts, the grid alone having 55, so this number falls inside the
    // second copy.
    failing->failAtText = perCopy + 20;
    // The answer has to be waiting before the message comes up in the middle of Print.
    boxes.Answer(MsgAnswer::Ok);
    Print(w, 3);
    EXPECT_EQ(failing->documentsEnded, 1);
    EXPECT_EQ(failing->documentsAborted, 1);
    EXPECT_EQ(failing->documentsBegun, 2);
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().text,
              QStringLiteral("Please set printer to 300 dpi. (High Resolution)\n") + kPrinterSupportLine);
    EXPECT_EQ(boxes.Last().style, MsgStyle::OkOnly);
    EXPECT_FALSE(Forms::IsLoaded<frmprt>());
    EXPECT_TRUE(Forms::IsLoaded<frmpringscore>());
    EXPECT_FALSE(main->isEnabled());
}

// The course card on paper and the window itself (set PARVANE_KEEP_PNG to a folder to keep the pictures).
TEST_F(ScoreCardWindow, PrintedToPdfAndTheWindowAsShown)
{
    frmpringscore &w = Open();
    Choose(w, 1);
    emit AppEvents::instance().datePicked(kModePrintScorecard, 46380, 0);
    const QString keep = qEnvironmentVariable("PARVANE_KEEP_PNG");
    if (!keep.isEmpty()) {
        const QImage shot = w.grab().toImage();
        shot.save(keep + QStringLiteral("/frmpringscore.png"));
        shot.scaled(shot.size() * 3).save(keep + QStringLiteral("/frmpringscore_x3.png"));
    }

    // Takes the recorder away, so that the page goes through the Qt printer set up below and
    // becomes a real file.
    Printer().SetBackend(nullptr);
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("score_card.pdf"));
    SystemPrinter().setOutputFormat(QPrinter::PdfFormat);
    SystemPrinter().setOutputFileName(pdf);
    Print(w);
    // The PDF has to be finished before it can be read. The file name is then reset because the
    // system printer is shared and the temporary folder disappears with this test.
    FinishPrinterFile();
    SystemPrinter().setOutputFileName(QString());

    const QString text = PdfText(pdf);
    // Trimmed because blanks at the end of a line need not survive the way through the PDF.
    EXPECT_TRUE(text.contains(QStringLiteral("Golfer: ") + ReportGolferName().trimmed()));
    for (const char *expected : {"The Parvane - Sam Snead", "Score Card", "Pine Valley", "Thursday, December 24, 2026",
                                 "Fees: $27.5", "Course Rating: 70.0", "SLOPE: 113", "Notes", "Total", "7371", "Pen"})
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected << "\n" << text.toStdString();
    QProcess render;
    // Draws page 1 at 100 dpi with pdftoppm, which must be installed; it adds the page number to
    // the given prefix, hence "page-1.png".
    render.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-png"),
                                              QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                              QStringLiteral("1"), pdf, out.filePath(QStringLiteral("page"))});
    ASSERT_TRUE(render.waitForFinished(30000));
    EXPECT_TRUE(QFile::exists(out.filePath(QStringLiteral("page-1.png"))));
    // Copied out before the temporary folder is removed at the end of the test.
    if (!keep.isEmpty()) {
        QFile::copy(pdf, keep + QStringLiteral("/score_card.pdf"));
        QFile::copy(out.filePath(QStringLiteral("page-1.png")), keep + QStringLiteral("/score_card.png"));
    }
    EXPECT_EQ(boxes.Count(), 0);
}

} // namespace
