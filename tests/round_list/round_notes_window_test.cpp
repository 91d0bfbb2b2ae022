// The round notes window, opened from the main window: a course chosen by keyboard, View showing its notes
// list in the list preview, the Note List printed from there, and the ways out.
#include "shell/shell_fixture.h"

#include "model/legacy_text.h"
#include "model/ole_date.h"
#include "platform/list_box.h"
#include "platform/print_dialog.h"
#include "platform/printer_qt.h"
#include "round_list/frmpnotes.h"
#include "round_list/round_notes.h"
#include "shell/form1.h"
#include "shell/frmprint.h"
#include "support/pdf_text.h"
#include "support/recording_printer.h"
#include "support/shots.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QTest>

namespace {

// A course as Course.dat holds it. The name given here is bare, but the window shows it filled up
// with blanks to 25 characters, so the expectations below write the blanks out.
CourseRecord Course(const QString &name)
{
    CourseRecord c;
    c.Name.set(name);
    c.HoleCount = 18;
    return c;
}

// Differential is set to 5000, the figure the rounds list fixture uses for a round without a
// differential. Srp is left for the caller to fill, since just a few holes matter to the checks.
RoundRecord Round(int16_t id, const QDate &date, const QString &course, int16_t totalSrp, const QString &notes)
{
    RoundRecord r;
    r.Id = id;
    r.Differential = 5000;
    r.Date = TaggedValue::Date(ToOleDate(date));
    r.CourseName.set(course);
    r.TotalSrp = totalSrp;
    r.Notes.set(notes);
    return r;
}

// The grid argument is a grid index, not a hole number. Holes 1 to 9 have their own number, but
// from hole 10 on the index is one higher, so hole 10 is 11 and hole 18 is 19.
HoleNoteRecord Note(int16_t round, int16_t grid, const QString &text)
{
    HoleNoteRecord n;
    n.RoundId = round;
    n.GridIndex = grid;
    n.Text.set(text);
    return n;
}

// Seven times 18 characters less the trimmed blank makes 125. The 76th character falls inside the
// fifth "Three", and the first blank after it is the 78th, so the first line takes 78 characters
// and the second the other 47.
const QString kLongNote = QStringLiteral("Three putts again ").repeated(7).trimmed(); // wraps into two lines

class RoundNotesWindow : public ShellWindowTest {
protected:
    // The owner's files: two courses, three rounds (two on Shinnecock Hills), their hole notes.
    form1 &OpenMain()
    {
        // The data files have to be complete before form1 is shown, because the main window loads
        // its rounds, courses and notes from them.
        writeSettings(2, 18);
        writeFile(QStringLiteral("Course.dat"),
                  encoded(std::vector<CourseRecord>{Course(QStringLiteral("Pine Valley")),
                                                    Course(QStringLiteral("Shinnecock Hills"))}));
        RoundRecord first =
            Round(1, QDate(1998, 5, 5), QStringLiteral("Shinnecock Hills"), 5, QStringLiteral("Windy all day."));
        // Srp counts from 0 and GridIndex from 1, so slot 10 here belongs to the notes with grid
        // index 11 below. A change to one has to be made to the other, or the note appears with
        // another hole's score.
        first.Srp[10] = 2; // hole 10
        RoundRecord second =
            Round(2, QDate(1998, 6, 1), QStringLiteral("Pine Valley"), -1, QStringLiteral("Not on this list."));
        // The long text serves twice, as this round's note and as its note on hole 10. That is why
        // each wrapped line is expected two times further down.
        RoundRecord third = Round(3, QDate(1998, 7, 4), QStringLiteral("Shinnecock Hills"), -3, kLongNote);
        third.Srp[2] = -1; // hole 3
        third.Srp[10] = 0;
        writeFile(QStringLiteral("round.dat"), encoded(std::vector<RoundRecord>{first, second, third}));
        // The Pine Valley note lies on hole 10 as well, between notes of the other course. Picking
        // notes by hole alone would let it through, so its absence shows that the course of the
        // round is looked up.
        writeFile(QStringLiteral("note.dat"),
                  encoded(std::vector<HoleNoteRecord>{Note(1, 11, QStringLiteral("Drive left of the oak.")),
                                                      Note(2, 11, QStringLiteral("Pine Valley's tenth.")),
                                                      Note(3, 3, QStringLiteral("Birdie from the bunker.")),
                                                      Note(3, 11, kLongNote)}));
        form1 &m = Forms::Show<form1>();
        // Clears what was recorded during start-up, so that a later count of zero speaks for the
        // test's own steps.
        boxes.Clear();
        return m;
    }

    // Round Notes from the View menu.
    frmpnotes &OpenNotes(form1 &m)
    {
        m.mnunotes->trigger();
        Settle();
        frmpnotes *notes = Forms::IfLoaded<frmpnotes>();
        EXPECT_NE(notes, nullptr);
        return *notes;
    }

    // Handling one event can post another, as showing or activating a window does, so a single
    // pass may be too few. The number of passes is fixed, which keeps the helper from hanging.
    static void Settle()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
};

// Follows one visit from end to end. Each window disables the one that opened it, main window,
// then notes window, then preview, and the checks on the way back expect them to be released one
// at a time in reverse order.
TEST_F(RoundNotesWindow, ACourseChosenByKeyboardViewedPrintedAndClosed)
{
    form1 &m = OpenMain();
    frmpnotes &notes = OpenNotes(m);
    EXPECT_TRUE(notes.isVisible());
    EXPECT_FALSE(m.isEnabled());
    EXPECT_EQ(notes.windowTitle(), QStringLiteral("View Round Notes"));
    EXPECT_EQ(notes.HelpContextID, 442);
    ASSERT_EQ(notes.lst1->ListCount(), 2);
    EXPECT_EQ(notes.lst1->List(1), QStringLiteral("Shinnecock Hills         ")) << "names as stored";
    EXPECT_EQ(notes.lst1->ListIndex(), -1) << "no course chosen yet";
    // The panel names a course although the list has no selection. View works from that name, so
    // it has something to show even when nobody has chosen.
    EXPECT_EQ(notes.pnlcourse->text(), QStringLiteral("Pine Valley              ")) << "the first course";
    SaveShot(notes, QStringLiteral("h-notes-frmpnotes"));

    // The second course by keyboard, then View by its button.
    notes.lst1->setFocus();
    // Starting from no selection, two presses end on the second and last course. The panel has to
    // follow the list, as its text is what the preview is then built from.
    QTest::keyClick(notes.lst1, Qt::Key_Down);
    QTest::keyClick(notes.lst1, Qt::Key_Down);
    EXPECT_EQ(notes.pnlcourse->text(), QStringLiteral("Shinnecock Hills         "));
    // Despite its name, cmdprint only opens the preview. Paper is reached from there, through
    // Command3D1.
    QTest::mouseClick(notes.cmdprint, Qt::LeftButton);
    Settle();

    frmprint *preview = Forms::IfLoaded<frmprint>();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->isVisible());
    EXPECT_TRUE(preview->isActiveWindow());
    EXPECT_FALSE(notes.isEnabled());
    EXPECT_EQ(notes.cursor().shape(), Qt::WaitCursor);
    EXPECT_FALSE(m.isEnabled());
    // The kind stays 3 while the preview shows a notes list and is back to 0 once it has closed.
    EXPECT_EQ(gReportKind.toInt(), 3);
    EXPECT_EQ(preview->HelpContextID, 442);
    EXPECT_EQ(preview->List1->font().family(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(preview->List1->font().pointSizeF(), 9);
    QStringList shown;
    for (int i = 0; i < preview->List1->count(); ++i)
        shown << preview->List1->item(i)->text();
    // The expected lines come from the same function and the same loaded records, so this compares
    // the window's filling of the list, not the wording. The name is passed with its blanks
    // because the heading prints it as given.
    EXPECT_EQ(shown, RoundNotesLines(QStringLiteral("Shinnecock Hills         "), gRounds, gRoundCount,
                                     gHoleNoteRecords, gHoleNoteCount, QDate(2026, 12, 12)));
    EXPECT_EQ(
        shown[0],
        QStringLiteral("   Shinnecock Hills              NOTE LIST                      Printed on Dec. 12, 2026"));
    EXPECT_TRUE(shown.contains(QStringLiteral("          Saturday, July 04, 1998           Hole  SRP : - 1")));
    // The lines are joined first so that the text is found even inside an indented line; a search
    // for a whole line would miss it.
    EXPECT_FALSE(shown.join(QLatin1Char('\n')).contains(QStringLiteral("Pine Valley's tenth.")));
    SaveShot(*preview, QStringLiteral("h-notes-frmprint"));

    // Print: the same notes, wrapped the same way, with the printed report's own score texts.
    RecordingPrinter rec;
    // The responder answers the print dialog in place of a user. Printing is finished when the
    // click returns, so it can be taken away on the next line.
    SetPrintDialogResponder([] { return std::optional<int>(1); });
    QTest::mouseClick(preview->Command3D1, Qt::LeftButton);
    SetPrintDialogResponder(nullptr);
    const QStringList printed = rec->TextsOf(1);
    // If nothing matches, value(0) gives an empty string and the check fails, where an index would
    // go out of range. On paper NOTE LIST follows the 25-character name directly; the list puts
    // five more blanks between them.
    EXPECT_TRUE(printed.filter(QStringLiteral("NOTE LIST"))
                    .value(0)
                    .startsWith(QStringLiteral("   Shinnecock Hills         NOTE LIST")))
        << "the course chosen by keyboard heads the printed list";
    // Pairs of the same score in both forms. Paper has no leading blanks, writes hole scores with
    // one blank more after the sign, and puts six blanks instead of nine before "Round".
    const struct {
        const char *list;
        const char *paper;
    } scores[] = {
        {"          Tuesday, May 05, 1998           Hole  SRP : +2", "Tuesday, May 05, 1998           Hole  SRP : + 2"},
        {"          Saturday, July 04, 1998           Hole  SRP :   0",
         "Saturday, July 04, 1998           Hole  SRP :    0"},
        {"          Saturday, July 04, 1998           Hole  SRP : - 1",
         "Saturday, July 04, 1998           Hole  SRP : -  1"},
        {"    Tuesday, May 05, 1998         Round  SRP : +5", "Tuesday, May 05, 1998      Round  SRP : +5"},
        {"    Saturday, July 04, 1998         Round  SRP : - 3", "Saturday, July 04, 1998      Round  SRP : - 3"},
    };
    for (const auto &s : scores) {
        EXPECT_TRUE(shown.contains(QString::fromLatin1(s.list))) << s.list;
        EXPECT_TRUE(printed.contains(QString::fromLatin1(s.paper))) << s.paper;
    }
    const QStringList wrapped = {kLongNote.left(78), kLongNote.mid(78)};
    for (const QString &line : wrapped) {
        EXPECT_EQ(shown.count(QString(10, QLatin1Char(' ')) + line), 2)
            << "hole note and round note: " << line.toStdString();
        EXPECT_EQ(printed.count(line), 2) << line.toStdString();
    }

    // Close: the preview goes, the notes window takes its input back, the main window stays disabled.
    QTest::mouseClick(preview->CMDEXIT, Qt::LeftButton);
    Forms::FlushDeleted();
    Settle();
    EXPECT_FALSE(Forms::IsLoaded<frmprint>());
    EXPECT_EQ(gReportKind.toInt(), 0);
    EXPECT_TRUE(notes.isEnabled());
    EXPECT_FALSE(m.isEnabled());
    EXPECT_EQ(notes.cursor().shape(), Qt::ArrowCursor) << "the hourglass is gone once the window is active";

    // Cancel, by its access key.
    EXPECT_TRUE(notes.isActiveWindow());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
    // Waits at most 50 times 20 ms, one second, and stops as soon as the window is gone.
    for (int i = 0; i < 50 && Forms::IsLoaded<frmpnotes>(); ++i)
        QTest::qWait(20); // a button pressed by its access key clicks a moment later
    Forms::FlushDeleted();
    EXPECT_FALSE(Forms::IsLoaded<frmpnotes>());
    EXPECT_TRUE(m.isEnabled());
    EXPECT_EQ(boxes.Count(), 0);
}

TEST_F(RoundNotesWindow, TheTitleBarClosesAsCancelButNotWhileThePreviewIsUp)
{
    form1 &m = OpenMain();
    frmpnotes &notes = OpenNotes(m);
    QTest::mouseClick(notes.cmdprint, Qt::LeftButton);
    ASSERT_TRUE(Forms::IsLoaded<frmprint>());
    // Qt delivers a close event to a disabled widget too, so being disabled is not enough by
    // itself: the window has to turn the request down.
    notes.close();
    EXPECT_TRUE(Forms::IsLoaded<frmpnotes>()) << "disabled under the preview";

    Forms::IfLoaded<frmprint>()->close(); // the preview's title bar
    Forms::FlushDeleted();
    EXPECT_FALSE(m.isEnabled()) << "the notes window is still up";
    notes.close();
    Forms::FlushDeleted();
    EXPECT_FALSE(Forms::IsLoaded<frmpnotes>());
    EXPECT_TRUE(m.isEnabled());

    // Opened again: a fresh window, whose View fills a fresh preview once.
    frmpnotes &again = OpenNotes(m);
    QTest::mouseClick(again.cmdprint, Qt::LeftButton);
    ASSERT_TRUE(Forms::IsLoaded<frmprint>());
    // A list filled twice would have double the number of lines. No course was chosen this time,
    // so the panel's default, the first course, is the one to compare with.
    EXPECT_EQ(Forms::IfLoaded<frmprint>()->List1->count(),
              RoundNotesLines(again.pnlcourse->text(), gRounds, gRoundCount, gHoleNoteRecords, gHoleNoteCount,
                              QDate(2026, 12, 12))
                  .size());
}

TEST_F(RoundNotesWindow, NoteListPrintedToPdf)
{
    form1 &m = OpenMain();
    frmpnotes &notes = OpenNotes(m);
    notes.lst1->SetListIndex(1);
    QTest::mouseClick(notes.cmdprint, Qt::LeftButton);
    frmprint *preview = Forms::IfLoaded<frmprint>();
    ASSERT_NE(preview, nullptr);

    QTemporaryDir out;
    const QString file = out.filePath(QStringLiteral("notes.pdf"));
    // The printer's format and file are set before the click, because the document is started
    // within it. Without a recording backend the text goes to this printer and ends up in the PDF.
    SystemPrinter().setOutputFormat(QPrinter::PdfFormat);
    SystemPrinter().setOutputFileName(file);
    Printer().SetBackend(nullptr);
    SetPrintDialogResponder([] { return std::optional<int>(1); });
    QTest::mouseClick(preview->Command3D1, Qt::LeftButton);
    // The file has to be finished before it is read. The file name is then cleared, as the system
    // printer is shared and later output would otherwise go to the same path.
    FinishPrinterFile();
    SystemPrinter().setOutputFileName(QString());
    SetPrintDialogResponder(nullptr);

    // Runs of blanks become one, so this checks words and signs but not spacing: the printed "-
    // 1" is looked for as "- 1".
    const QString text = PdfText(file).simplified();
    for (const char *expected :
         {"Shinnecock Hills NOTE LIST Printed on Dec. 12, 2026", "HOLE NOTES", "HOLE # 3",
          "Saturday, July 04, 1998 Hole SRP : - 1", "Birdie from the bunker.", "HOLE # 10",
          "Tuesday, May 05, 1998 Hole SRP : + 2", "Drive left of the oak.", "HOLE # 18", "ROUND NOTES",
          "Tuesday, May 05, 1998 Round SRP : +5", "Windy all day.", "Saturday, July 04, 1998 Round SRP : - 3"})
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Pine Valley's tenth."))) << "another course's note";
    // The temporary folder is deleted when the test ends, so the copy has to be taken here.
    KeepShot(file, QStringLiteral("h-notes-note-list.pdf"));
}

} // namespace
