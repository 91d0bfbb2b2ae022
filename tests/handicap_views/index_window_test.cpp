// The Tracking Handicap Index window: its refusals, the listed rounds and their marks, the title and index lines
// with their colours, the double-click into the round window, Close, and its report.
#include "handicap/handicap_display.h"
#include "handicap/handicap_procedures.h"
#include "handicap_views/FRMHANDICAP.h"
#include "model/app_state.h"
#include "model/colours.h"
#include "platform/list_box.h"
#include "platform/print_dialog.h"
#include "platform/printer.h"
#include "platform/printer_messages.h"
#include "platform/printer_qt.h"
#include "reports/frmprt.h"
#include "session/app_events.h"
#include "session/golfer_switch.h"
#include "support/pdf_text.h"
#include "support/recording_printer.h"
#include "support/shots.h"
#include "support/window_fixture.h"

#include <QDate>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

constexpr int kNone = -1; // a round without a differential

// Counts the days from 30 December 1899, the zero day of OLE dates. Ole(2024, 3, 1) is 45352.0,
// and adding 1.0 moves on to the next day, which is how SetRounds spaces its rounds.
double Ole(int y, int m, int d)
{
    return double(QDate(1899, 12, 30).daysTo(QDate(y, m, d)));
}

// A double-click as the mouse makes it: a click, then the second press that the system reports as a double-click.
void DoubleClick(QWidget *widget, QPoint at)
{
    // The point is in the coordinates of the widget that gets the events. For a list that widget
    // is its viewport, the same frame that visualItemRect uses, so the callers pass viewport() and
    // not the list itself.
    QTest::mouseClick(widget, Qt::LeftButton, {}, at);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, at);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
}

// Reads the palette role that QLabel draws its text with, so a colour set in another way, such as
// by a style sheet, would not show here.
QColor TextColour(const QLabel *label)
{
    return label->palette().color(QPalette::WindowText);
}
// Turns a stored blue-green-red value into a QColor, so that it can be compared directly with what
// TextColour returns.
QColor Colour(uint32_t bgr)
{
    return QColor::fromRgb(ToArgb(FromBgrValue(bgr)));
}

// Sets up the state that the index window reads: an owner with the handicap features on, male,
// playing 18 holes, and a plain Form as the main window. A test then fills gRounds through
// SetRounds and calls Open. The order matters, because the window shows an index that must already
// be computed.
class IndexWindow : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        AppEvents::instance(); // the handicap procedures tell the notifier from now on
        // The name goes both into the global and into the notifier. The report's heading, checked
        // further down, prints it twice.
        gOwnerName = QStringLiteral("Sam Snead");
        AppEvents::instance().setGolferName(gOwnerName);
        gEscOption = 1;
        gHandicapEnabled = 1;
        gGolferSexCode = kSexMale;
        gHolesMode = 18;
        // An empty form is enough as the main window, since the tests look only at whether the
        // index window disables and enables it.
        mainWindow = new Form;
        Forms::SetMain(mainWindow);
    }
    void TearDown() override
    {
        // The responder is set for the whole process and not for one window, so it is taken out
        // here. Left in place, it would go on answering the print dialog in later tests.
        SetPrintDialogResponder(nullptr);
        WindowTest::TearDown();
    }

    // Rounds from 1 March 2024, one a day, Ids from 101, with these differentials in tenths (kNone: none), on
    // three courses (one with a name of the full 25 characters) and SRPs from -8 to +31 and one of +104; the
    // index is computed for the holes mode in force.
    void SetRounds(const std::vector<int> &tenths, const std::vector<int> &tournaments = {})
    {
        // The course follows from i % 3, so rounds 3, 6, 9 and so on get the long name. Round 18
        // is one of them (17 % 3 = 2), which the PDF test relies on.
        const QString courses[] = {QStringLiteral("Pine Valley"), QStringLiteral("Royal Birkdale Golf Club"),
                                   QStringLiteral("St Andrews Old Course Ltd")};
        // Rounds are held from index 1, so tenths[i] becomes round i + 1. The array is made larger
        // than the number of rounds given, and gRoundCount tells how many of them count.
        gRounds.Redim(int(tenths.size()) + 2);
        for (size_t i = 0; i < tenths.size(); ++i) {
            RoundRecord &r = gRounds[int(i + 1)];
            r.Id = int16_t(101 + i);
            r.Date = TaggedValue::Date(Ole(2024, 3, 1) + double(i));
            r.CourseName = courses[i % 3];
            // The values are spread to try the column's width: i = 0 gives -8, i = 3 gives 39 - 8
            // = 31, and round 7 gets the three-digit 104.
            r.TotalSrp = int16_t(i == 6 ? 104 : (int(i) * 13) % 40 - 8);
            r.Slope = 113;
            r.Rating = 70.0f;
            // 5000.0 is the stored value for a round without a differential. Other entries are
            // tenths, so 150 becomes 15.0.
            r.Differential = tenths[i] == kNone ? 5000.0f : float(tenths[i]) / 10.0f;
            // The tournament list holds round numbers from 1, not positions in tenths: {18, 19}
            // marks the rounds made from tenths[17] and tenths[18].
            r.Tournament = std::count(tournaments.begin(), tournaments.end(), int(i + 1)) ? 1.0f : 0.0f;
        }
        gRoundCount = int16_t(tenths.size());
        // This comes last because it works on the rounds and the count set above. It also uses
        // gHolesMode, so a test for 9 holes has to change that before it calls SetRounds.
        RecomputeIndexForHolesMode();
    }

    // Returns null when the window refuses to open, because then no such form is loaded after
    // Show. Tests that expect a window assert on the result before using it.
    FRMHANDICAP *Open()
    {
        Forms::Show<FRMHANDICAP>();
        return Forms::IfLoaded<FRMHANDICAP>();
    }

    Form *mainWindow = nullptr;
};

// 25 rounds, rounds 10 and 20 without a differential.
std::vector<int> TwentyFiveRounds()
{
    std::vector<int> t;
    // 37 and 90 share no factor, so the 23 differentials all differ (round 1 has 13.7, round 3 has
    // 12.1) and lie between 10.0 and 18.9. With no ties, there is just one possible set of ten
    // best rounds.
    for (int i = 1; i <= 25; ++i)
        t.push_back(i == 10 || i == 20 ? kNone : 100 + (i * 37) % 90);
    return t;
}

TEST_F(IndexWindow, RefusesWithItsMessageAndLeavesTheMainWindowEnabled)
{
    struct Case {
        const char *name;
        std::vector<int> rounds;
        QString text;
    };
    // The two cases stop at different checks. Four rounds are one short of the minimum of five,
    // while six rounds pass that count but leave nothing to calculate from.
    const Case cases[] = {
        {"four rounds",
         {100, 110, 120, 130},
         QStringLiteral("You must enter at least 5 rounds to calculate a Tracking Handicap Index")},
        {"no round with a differential",
         {kNone, kNone, kNone, kNone, kNone, kNone},
         QStringLiteral("There are no Handicap Rounds to Calculate a Tracking Handicap Index!")},
    };
    for (const Case &c : cases) {
        SetRounds(c.rounds);
        // The answer has to be waiting before Open, because the message box comes up while the
        // window is being opened.
        boxes.Answer(MsgAnswer::Ok);
        EXPECT_EQ(Open(), nullptr) << c.name;
        ASSERT_EQ(boxes.Count(), 1) << c.name;
        EXPECT_EQ(boxes.Last().text, c.text) << c.name;
        EXPECT_EQ(boxes.Last().title, QStringLiteral("Tracking Handicap Index")) << c.name;
        EXPECT_EQ(boxes.Last().style, MsgStyle::OkOnly) << c.name;
        EXPECT_TRUE(mainWindow->isEnabled()) << c.name;
        // The recorder keeps its boxes from case to case, so without this the count of 1 would
        // fail in the second case.
        boxes.Clear();
    }
}

TEST_F(IndexWindow, ListsTheNewestTwentyHandicapRoundsAndMarksThoseThatMadeTheIndex)
{
    // Rounds 5 and 12 are tournament rounds with 10.5 and 18.4. These bring no reduction, as the
    // next line makes sure, so the plain title and the black colours are what the test should
    // find.
    SetRounds(TwentyFiveRounds(), {5, 12});
    ASSERT_EQ(gIndexFromTournaments, 0);
    // The spy is connected before Open, since the colour is told while the window opens and would
    // otherwise be missed.
    QSignalSpy mainColour(&AppEvents::instance(), &AppEvents::indexLabelColourChanged);
    FRMHANDICAP *w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(mainWindow->isEnabled());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Tracking Handicap Index   "));
    EXPECT_EQ(w->HelpContextID, 458);

    // Rounds 4 to 25 without 10 and 20.
    ASSERT_EQ(w->List1->ListCount(), 20);
    // The round number stands in the first five characters of a line. The numbers read here are
    // used again below to get from a list line back to its entry in gRounds.
    std::vector<int> positions;
    for (int k = 0; k < 20; ++k)
        positions.push_back(w->List1->List(k).left(5).trimmed().toInt());
    // Taking rounds 10 and 20 from the 25 leaves 23, and the newest twenty of these begin with
    // round 4.
    std::vector<int> expected;
    for (int i = 4; i <= 25; ++i)
        if (i != 10 && i != 20)
            expected.push_back(i);
    EXPECT_EQ(positions, expected);
    EXPECT_EQ(w->List1->List(0), w->Content().lines[0].text);
    EXPECT_TRUE(w->List1->List(0).startsWith(QStringLiteral("    4  03-04-24   Pine Valley  ")))
        << w->List1->List(0).toStdString();
    // The third line is round 6, which has the 25-character name. The name starts at column 18,
    // after the number (5), two spaces, the date (8) and three spaces, and must come through
    // uncut.
    EXPECT_EQ(w->List1->List(2).mid(18, 25), QStringLiteral("St Andrews Old Course Ltd"));

    // The ten best differentials are marked, each once.
    std::vector<float> marked;
    for (int k = 0; k < 20; ++k)
        if (w->List1->List(k).endsWith(QStringLiteral("  <--")))
            marked.push_back(gRounds[positions[size_t(k)]].Differential);
    // The marks were collected in date order, while gBestDifferentials is expected in ascending
    // order from index 1. Sorting makes the two comparable, and equal vectors also prove that
    // there are exactly ten marks.
    std::sort(marked.begin(), marked.end());
    ASSERT_EQ(gBestDifferentialCount.toInt(), 10);
    std::vector<float> best;
    for (int j = 1; j <= 10; ++j)
        best.push_back(gBestDifferentials[j]);
    EXPECT_EQ(marked, best);

    EXPECT_EQ(w->Panel3D2->text(),
              QStringLiteral("TRACKING HANDICAP INDEX CALCULATED FROM BEST 10 OF LAST  20 HANDICAP ROUNDS"));
    const QString label = AppEvents::instance().indexLabelText();
    // The date is that of the newest round, 25 days into March, not today's. The notifier's label
    // can carry a leading space, so it is trimmed before it is joined on.
    EXPECT_EQ(w->Panel3D4->text(),
              QStringLiteral(" Tracking Handicap Index as of Monday, March 25, 2024:    ") + label.trimmed());

    // Without the reduction the index line, the title and the main window's index are black.
    EXPECT_EQ(TextColour(w->Panel3D4), Colour(kHandicapBlack));
    EXPECT_EQ(TextColour(w->Panel3D2), Colour(kHandicapBlack));
    // One signal for one opening: the main window's index is coloured by the notifier and not by a
    // direct call that this test could see.
    ASSERT_EQ(mainColour.count(), 1);
    EXPECT_EQ(mainColour.at(0).at(0).toUInt(), kHandicapBlack);

    // Nothing is cut off: every line fits the list without scrolling, and the heads and the two lines their labels.
    EXPECT_LE(w->List1->ListCount() * w->List1->sizeHintForRow(0), w->List1->viewport()->height());
    for (int k = 0; k < w->List1->ListCount(); ++k)
        EXPECT_LE(w->List1->fontMetrics().horizontalAdvance(w->List1->List(k)), w->List1->viewport()->width()) << k;
    for (const QLabel *shown : {w->panel3d3, w->Panel3D2, w->Panel3D4})
        EXPECT_LE(shown->fontMetrics().horizontalAdvance(shown->text()), shown->width()) << shown->text().toStdString();

    SaveShot(*w, QStringLiteral("FRMHANDICAP"));
}

TEST_F(IndexWindow, TournamentReductionKeepsItsTextAndColourAndFollowsTheNotifier)
{
    // Nineteen and eighteen are the two tournament rounds, at 5.0 and 4.0 against 20.0 for all the
    // others. This gap is wide enough to bring the reduction, which the assert below confirms.
    std::vector<int> t(20, 200);
    t[17] = 40;
    t[18] = 50;
    SetRounds(t, {18, 19});
    ASSERT_EQ(gIndexFromTournaments, 1);
    FRMHANDICAP *w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Panel3D2->text(), QStringLiteral("TRACKING HANDICAP INDEX "));
    // With the reduction, the index comes from gTournamentIndexText and not from the main window's
    // label, and the title loses its "best of last" part.
    EXPECT_EQ(w->Panel3D4->text(),
              QStringLiteral(" Tracking Handicap Index as of Wednesday, March 20, 2024: ") + gTournamentIndexText);
    EXPECT_EQ(TextColour(w->Panel3D4), Colour(kHandicapLightRed));

    // The label is light red at this point, so turning it black shows that the open window listens
    // to the signal. The helper called next then has to bring the red back by the same path.
    emit AppEvents::instance().tournamentLabelColourChanged(kHandicapBlack);
    EXPECT_EQ(TextColour(w->Panel3D4), Colour(kHandicapBlack));
    ShowTournamentLabelColour(kHandicapLightRed); // as the reduction tells it
    EXPECT_EQ(TextColour(w->Panel3D4), Colour(kHandicapLightRed));
}

TEST_F(IndexWindow, NineHoleGolferTakesTheLetterOfTheMainWindowsIndexAndNoReduction)
{
    // Set before SetRounds, which computes the index for the holes mode it finds.
    gHolesMode = 9;
    struct Case {
        QString label;
        QString letter;
    };
    for (const Case &c :
         {Case{QStringLiteral(" 18.2N"), QStringLiteral("N")}, Case{QStringLiteral(" 18.3J"), QStringLiteral("J")}}) {
        SetRounds({150, 120, 160, 170, 130, 180});
        // The label is set after SetRounds so that the case's own text is what Open finds,
        // whatever the recompute did before. The letter at its end is the part the window has to
        // take over.
        AppEvents::instance().setIndexLabelText(c.label);
        gIndexFromTournaments = 1; // left over: a 9-hole index is never reduced
        FRMHANDICAP *w = Open();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(gIndexFromTournaments, 0);
        EXPECT_TRUE(w->Panel3D2->text().startsWith(QStringLiteral("TRACKING HANDICAP INDEX CALCULATED FROM BEST")));
        EXPECT_TRUE(w->Panel3D4->text().endsWith(c.letter)) << w->Panel3D4->text().toStdString();
        EXPECT_EQ(TextColour(w->Panel3D4), Colour(kHandicapBlack));
        // Closes the window so that the next case opens a new one, with its own letter.
        QTest::mouseClick(w->Command3d1, Qt::LeftButton);
    }
}

TEST_F(IndexWindow, DoubleClickOpensTheListedRoundOnTheRoundCard)
{
    SetRounds({150, kNone, 120, 160, 170, 130, 180});
    FRMHANDICAP *w = Open();
    ASSERT_NE(w, nullptr);
    QSignalSpy requested(&AppEvents::instance(), &AppEvents::roundWindowRequested);

    // No line selected: nothing happens, by the mouse below the lines or otherwise.
    ASSERT_EQ(w->List1->ListIndex(), -1);
    const QRect last = w->List1->visualItemRect(w->List1->item(w->List1->ListCount() - 1));
    // Twenty pixels below the last line there is no item, so the click selects nothing. The
    // handler is then called directly as well, to test its own check for ListIndex -1.
    DoubleClick(w->List1->viewport(), QPoint(last.center().x(), last.bottom() + 20));
    EXPECT_EQ(w->List1->ListIndex(), -1);
    w->List1_DblClick();
    EXPECT_EQ(requested.count(), 0);
    EXPECT_EQ(Forms::IfLoaded<FRMHANDICAP>(), w);

    // The third line is round 4 (round 2 has no differential).
    gFormMode = 0;
    // Both globals start with values that the double-click must change, so the checks below cannot
    // pass on values left from before.
    gDataChanged = 1;
    const QRect third = w->List1->visualItemRect(w->List1->item(2));
    DoubleClick(w->List1->viewport(), third.center());
    EXPECT_EQ(requested.count(), 1);
    EXPECT_EQ(gCurrentRound, 4);
    EXPECT_EQ(gFormMode, kModeStoredRound);
    EXPECT_EQ(gDataChanged, 0);
    EXPECT_FALSE(Forms::IsLoaded<FRMHANDICAP>());
}

TEST_F(IndexWindow, CloseByMouseKeysOrTitleBarReEnablesTheMainWindow)
{
    SetRounds({150, 120, 160, 170, 130, 180});
    enum class Way { Mouse, Keys, TitleBar };
    for (Way way : {Way::Mouse, Way::Keys, Way::TitleBar}) {
        FRMHANDICAP *w = Open();
        ASSERT_NE(w, nullptr);
        EXPECT_FALSE(mainWindow->isEnabled());
        switch (way) {
        case Way::Mouse:
            QTest::mouseClick(w->Command3d1, Qt::LeftButton);
            break;
        case Way::Keys: // from the list, past Print, to Close
            // Key focus needs an active window. Without the wait, the hasFocus checks could fail
            // although the tab order is right.
            w->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(w));
            w->List1->setFocus();
            QTest::keyClick(w->List1, Qt::Key_Tab);
            ASSERT_TRUE(w->Command3d2->hasFocus());
            QTest::keyClick(w->Command3d2, Qt::Key_Tab);
            ASSERT_TRUE(w->Command3d1->hasFocus());
            QTest::keyClick(w->Command3d1, Qt::Key_Return);
            break;
        case Way::TitleBar:
            w->close();
            break;
        }
        // The form counts as unloaded at once, but the object is deleted later. FlushDeleted below
        // finishes that before the next way opens a new window.
        EXPECT_FALSE(Forms::IsLoaded<FRMHANDICAP>()) << int(way);
        EXPECT_TRUE(mainWindow->isEnabled()) << int(way);
        Forms::FlushDeleted();
    }
}

TEST_F(IndexWindow, ReportPrintsOnceRecomputesAndPrintsAgainOnASecondPrint)
{
    SetRounds(TwentyFiveRounds());
    FRMHANDICAP *w = Open();
    ASSERT_NE(w, nullptr);
    RecordingPrinter rec;
    // The dialog is answered with two copies to show that the report is still sent as one
    // document.
    SetPrintDialogResponder([] { return std::optional<int>(2); });
    // Connected after Open, so it counts the recompute that follows the report and none from the
    // set-up.
    QSignalSpy recomputed(&AppEvents::instance(), &AppEvents::indexRecomputed);

    QTest::mouseClick(w->Command3d2, Qt::LeftButton);
    EXPECT_EQ(rec->documentsEnded, 1) << "two copies chosen, one printed";
    EXPECT_EQ(recomputed.count(), 1);
    EXPECT_FALSE(Forms::IsLoaded<frmprt>());
    const QStringList page = rec->TextsOf(1);
    EXPECT_EQ(page.first(), QStringLiteral("The Parvane - Sam SneadGolfer: Sam Snead"));
    // The date is a fixed text, so the test depends on the fixture holding the clock at 12
    // December 2026.
    EXPECT_EQ(page[1], QStringLiteral(" Printed on Dec. 12, 2026"));
    EXPECT_EQ(page[2], QStringLiteral("   ") + w->Panel3D2->text());
    // The report repeats the list's lines character for character, marks included, so a change to
    // the list's format changes the report too.
    for (int k = 0; k < w->List1->ListCount(); ++k)
        EXPECT_TRUE(page.contains(w->List1->List(k))) << k;
    EXPECT_EQ(page.last(), QStringLiteral("   Tracking Handicap Index as of Monday, March 25, 2024:    ") +
                               AppEvents::instance().indexLabelText().trimmed());
    EXPECT_FALSE(page.contains(QStringLiteral("        Calculated using Tournament Rounds")));

    QTest::mouseClick(w->Command3d2, Qt::LeftButton);
    EXPECT_EQ(rec->TextsOf(2), page) << "the rounds again";
    EXPECT_EQ(boxes.Count(), 0);
}

TEST_F(IndexWindow, ReportFailuresCancelSilentlyAndTellPrinterErrors)
{
    SetRounds({150, 120, 160, 170, 130, 180});
    FRMHANDICAP *w = Open();
    ASSERT_NE(w, nullptr);
    RecordingPrinter rec;
    QSignalSpy recomputed(&AppEvents::instance(), &AppEvents::indexRecomputed);

    // An empty optional means that the user cancelled the dialog: no document is begun and no box
    // is shown.
    SetPrintDialogResponder([] { return std::optional<int>(); });
    QTest::mouseClick(w->Command3d2, Qt::LeftButton);
    EXPECT_EQ(boxes.Count(), 0);
    EXPECT_EQ(rec->documentsBegun, 0);

    SetPrintDialogResponder([] { return std::optional<int>(1); });
    // Makes the printer fail at a text inside the report, after the document has begun. It must
    // therefore be aborted and not ended.
    rec->failAtText = 5;
    boxes.Answer(MsgAnswer::Ok);
    QTest::mouseClick(w->Command3d2, Qt::LeftButton);
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().text, QStringLiteral("Printer Error\n") + kPrinterSupportLine);
    EXPECT_EQ(rec->documentsAborted, 1);
    EXPECT_FALSE(Forms::IsLoaded<frmprt>());
    // The spy has been connected since before the cancelled print, so this covers both the cancel
    // and the failure.
    EXPECT_EQ(recomputed.count(), 0) << "the index is recomputed only after a whole report";
    EXPECT_TRUE(Forms::IsLoaded<FRMHANDICAP>());
}

TEST_F(IndexWindow, TournamentReportInPdf)
{
    std::vector<int> t(20, 200);
    t[17] = 40;
    t[18] = 50;
    SetRounds(t, {18, 19});
    FRMHANDICAP *w = Open();
    ASSERT_NE(w, nullptr);

    QTemporaryDir out;
    const QString path = out.filePath(QStringLiteral("index.pdf"));
    QPrinter &qprinter = SystemPrinter();
    qprinter.setOutputFormat(QPrinter::PdfFormat);
    qprinter.setOutputFileName(path);
    // With no recording backend set, the report goes to the system printer, which was just set up
    // to write the PDF file.
    Printer().SetBackend(nullptr);
    SetPrintDialogResponder([] { return std::optional<int>(1); });
    QTest::mouseClick(w->Command3d2, Qt::LeftButton);
    // The file has to be finished before PdfText reads it. The file name is then cleared, because
    // the temporary directory goes away with this test while the system printer stays.
    FinishPrinterFile();
    qprinter.setOutputFileName(QString());

    const QString text = PdfText(path);
    // The date picks out the line of round 18. Exactly one match means that the columns of the
    // round were read back as a single line and that it was printed once.
    const QStringList round18 = text.split(QLatin1Char('\n')).filter(QStringLiteral("03-18-24"));
    ASSERT_EQ(round18.size(), 1) << text.toStdString();
    EXPECT_TRUE(round18[0].contains(QStringLiteral("St Andrews Old Course Ltd")) &&
                round18[0].contains(QStringLiteral(" T ")))
        << round18[0].toStdString();
    EXPECT_TRUE(round18[0].contains(QStringLiteral("4.0")) && round18[0].endsWith(QStringLiteral("<--")))
        << round18[0].toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("TRACKING HANDICAP INDEX"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Calculated using Tournament Rounds"))) << text.toStdString();
    EXPECT_EQ(boxes.Count(), 0);
}

} // namespace
