// The Course Handicaps window opened from the main window, and its printout on the recording printer and to PDF.
#include "handicap_views/handicap_views_fixture.h"

#include "handicap_views/frmcrshandi.h"
#include "platform/list_box.h"
#include "platform/print_dialog.h"
#include "platform/printer_qt.h"
#include "support/pdf_text.h"
#include "support/recording_printer.h"

#include <QApplication>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Opens the window through the main window's menu and compares its list, its printed page and its
// PDF with course handicaps worked out by hand. The course and round files are written before
// mainWindow is called, so that the window finds five courses and an index of 12.5; a handicap is
// then the index times the slope over 113, rounded. List and printout choose differently: for an
// 18-hole golfer the list leaves out the 14-hole course, which the printout has. The answer of the
// print dialog is set before the print button is pressed.
class CourseHandicapsWindow : public HandicapViewsTest {
protected:
    void SetUp() override
    {
        HandicapViewsTest::SetUp();
        // Sorted by name as the course file keeps them; five rounds of 13.1 give the index 12.5.
        writeCourses({course("Eighteen", 113, 18), course("Flat", 55, 18), course("Fourteen", 130, 14),
                      course("Nine", 120, 9), course("Steep", 155, 18)});
        writeDifferentialRounds(5, 13.1f);
    }
    void TearDown() override
    {
        // The responder is set through a free function and would outlast this test, so it is
        // emptied here to keep its answer out of the next one.
        SetPrintDialogResponder({});
        HandicapViewsTest::TearDown();
    }

    // Builds a list row as the window should show it: three blanks, the name padded to 30 columns,
    // then holes and handicap as given. The holes therefore start at column 33 counted from 0. A
    // name longer than 30 is not cut and would shift the rest.
    static QString line(const char *name, const char *holes, const char *handicap)
    {
        return QStringLiteral("   ") + QString::fromLatin1(name).leftJustified(30) + QString::fromLatin1(holes) +
               QString::fromLatin1(handicap);
    }
    static QStringList lines(const ListBox &list)
    {
        QStringList out;
        for (int i = 0; i < list.ListCount(); ++i)
            out << list.List(i);
        return out;
    }
    // Returns the first recorded text that is equal in full, leading and inner blanks included, or
    // null. The pointer goes into the recorder's own list, so it is good only while that list is
    // unchanged.
    static const RecordedText *find(const RecordingPrinter &rec, const QString &text)
    {
        for (const RecordedText &t : rec->texts)
            if (t.text == text)
                return &t;
        return nullptr;
    }
};

// Fourteen and Nine are in the course file but must be missing from the list. The index of 12.5 on
// slope 113 also settles how a half is rounded: up to 13, where rounding to even would give 12.
TEST_F(CourseHandicapsWindow, EighteenHoleGolferSeesTheEighteenHoleCourses)
{
    form1 &m = mainWindow(18);
    m.mnucrshandi_Click();
    frmcrshandi *w = Forms::IfLoaded<frmcrshandi>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(m.isEnabled());
    EXPECT_EQ(w->Caption(), QStringLiteral("Course Handicaps - 18 Hole"));
    // 12.5 x 113 / 113 = 12.5 rounds to 13; 12.5 x 55 / 113 = 6.08; 12.5 x 155 / 113 = 17.15.
    EXPECT_EQ(lines(*w->List1), (QStringList{line("Eighteen", "18       ", "   13"), line("Flat", "18       ", "   6 "),
                                             line("Steep", "18       ", "   17")}));
    shoot(*w, QStringLiteral("frmcrshandi"));

    // Closed by keyboard: Tab to Close and Enter.
    QApplication::setActiveWindow(w);
    // Focus is put on the print button so that a single Tab has to land on Command3d1; this checks
    // the tab order as well as the closing.
    w->cmdPrint->setFocus();
    QTest::keyClick(w->cmdPrint, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w->Command3d1);
    QTest::keyClick(w->Command3d1, Qt::Key_Return);
    // Pending deletions are carried out first, so that the two checks below see the state after
    // the window has gone.
    Forms::FlushDeleted();
    EXPECT_FALSE(Forms::IsLoaded<frmcrshandi>());
    EXPECT_TRUE(m.isEnabled());
}

TEST_F(CourseHandicapsWindow, NineHoleGolferSeesEveryCourse)
{
    form1 &m = mainWindow(9);
    m.mnucrshandi_Click();
    frmcrshandi &w = Forms::Get<frmcrshandi>();
    EXPECT_EQ(w.Caption(), QStringLiteral("Course Handicaps - 9 Hole"));
    const QStringList got = lines(*w.List1);
    ASSERT_EQ(got.size(), 5);
    // Columns 33 to 41 are the holes field of a row. It reads 9 for the 18-hole and 14-hole
    // courses too, since the golfer plays nine holes.
    for (const QString &l : got)
        EXPECT_EQ(l.mid(33, 9), QStringLiteral(" 9       "));
    w.close(); // the title bar closes as Close does
    Forms::FlushDeleted();
    EXPECT_TRUE(m.isEnabled());
}

TEST_F(CourseHandicapsWindow, PrintoutListsEveryCourseOfTenHolesUnscaled)
{
    RecordingPrinter rec;
    SetPrintDialogResponder([] { return std::optional<int>(2); }); // two copies asked: one printed
    form1 &m = mainWindow(18);
    m.mnucrshandi_Click();
    frmcrshandi &w = Forms::Get<frmcrshandi>();
    gHandicapIndex = 12.5; // the same index held as a Double: computed again after the report, it is a Single
    QTest::mouseClick(w.cmdPrint, Qt::LeftButton);

    EXPECT_EQ(boxes.Count(), 0);
    EXPECT_EQ(rec->documentsBegun, 1);
    EXPECT_EQ(rec->documentsEnded, 1);
    EXPECT_EQ(gHandicapIndex.type(), TaggedValue::Type::Single);

    // The text is looked up with its 20 leading blanks, because the margin is printed as part of
    // the string; that is why x is 0 just below.
    const RecordedText *printed = find(rec, QString(20, QLatin1Char(' ')) + QStringLiteral("Printed on Dec. 12, 2026"));
    ASSERT_NE(printed, nullptr);
    EXPECT_EQ(printed->x, 0);
    EXPECT_EQ(printed->y, 230);
    EXPECT_EQ(printed->font, (PrinterFont{QStringLiteral("Arial"), 15, true}));
    const RecordedText *title =
        find(rec, QString(20, QLatin1Char(' ')) + QStringLiteral("COURSE HANDICAPS - 18 Holes"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->font, (PrinterFont{QStringLiteral("Arial"), 14, true}));
    // Arial 15 line, two Arial 12 lines: 360 + 2 x 288 twips below the first.
    EXPECT_EQ(title->y, 230 + 360 + 2 * 288);

    // The 14-hole course is printed, the 9-hole course is not; column 12 of Courier New 11 is 11 x 110 twips in.
    const QStringList expected = {
        QStringLiteral("Eighteen").leftJustified(30) + QStringLiteral("  13"),
        QStringLiteral("Flat").leftJustified(30) + QStringLiteral("  6"),
        QStringLiteral("Fourteen").leftJustified(30) + QStringLiteral("  14"),
        QStringLiteral("Steep").leftJustified(30) + QStringLiteral("  17"),
    };
    // A line takes 24 twips per point of its font. The title stands at 1166, two Arial 14 lines
    // add 672, so the first course is expected at 1838 and the following ones 264 apart.
    double y = title->y + 2 * 14 * 24; // the title and an empty line
    for (const QString &text : expected) {
        const RecordedText *t = find(rec, text);
        ASSERT_NE(t, nullptr) << text.toStdString();
        EXPECT_EQ(t->x, 11 * 110) << text.toStdString();
        EXPECT_EQ(t->y, y) << text.toStdString();
        EXPECT_EQ(t->font, (PrinterFont{QStringLiteral("Courier New"), 11, false}));
        y += 11 * 24;
    }
    // Looked for by its beginning, not with find, so that the course is caught whatever handicap
    // follows the name.
    for (const RecordedText &t : rec->texts)
        EXPECT_FALSE(t.text.startsWith(QStringLiteral("Nine"))) << "no course under 10 holes";
}

TEST_F(CourseHandicapsWindow, PrinterFailuresAndCancel)
{
    RecordingPrinter rec;
    form1 &m = mainWindow(18);
    m.mnucrshandi_Click();
    frmcrshandi &w = Forms::Get<frmcrshandi>();

    // Cancel: nothing printed, nothing said, the index not computed again.
    SetPrintDialogResponder([] { return std::optional<int>(); });
    // The Double serves as a marker: computing the index again would leave a Single, so the type
    // shows whether that step was reached.
    gHandicapIndex = 12.5;
    w.cmdPrint_Click();
    EXPECT_EQ(boxes.Count(), 0);
    EXPECT_EQ(rec->documentsBegun, 0);
    EXPECT_EQ(gHandicapIndex.type(), TaggedValue::Type::Double);

    // A failure of the printer is told, and what was printed goes out.
    SetPrintDialogResponder([] { return std::optional<int>(1); });
    rec->failAtText = 4;
    // The answer is queued before the click, because the message box comes up while cmdPrint_Click
    // is still running.
    boxes.Answer(MsgAnswer::Ok);
    w.cmdPrint_Click();
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_TRUE(boxes.Last().text.startsWith(QStringLiteral("Printer Error\n")));
    EXPECT_EQ(rec->documentsAborted, 1);
    // Still the marker from above: after a failure the index is not computed again, just as after
    // Cancel.
    EXPECT_EQ(gHandicapIndex.type(), TaggedValue::Type::Double);
    EXPECT_EQ(w.cursor().shape(), Qt::ArrowCursor);
}

TEST_F(CourseHandicapsWindow, PrintedToPdf)
{
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("course-handicaps.pdf"));
    SystemPrinter().setOutputFormat(QPrinter::PdfFormat);
    SystemPrinter().setOutputFileName(pdf);
    // Without a recording backend the page goes to the system printer, which has just been pointed
    // at the PDF file.
    Printer().SetBackend(nullptr);
    SetPrintDialogResponder([] { return std::optional<int>(1); });
    form1 &m = mainWindow(18);
    m.mnucrshandi_Click();
    Forms::Get<frmcrshandi>().cmdPrint_Click();
    // The file has to be finished before PdfText opens it, or the text could be incomplete.
    FinishPrinterFile();
    // The printer is shared by the tests and the folder goes away with this one, so the file name
    // must not stay set.
    SystemPrinter().setOutputFileName(QString());

    const QString text = PdfText(pdf);
    for (const char *expected : {"Printed on Dec. 12, 2026", "COURSE HANDICAPS - 18 Holes", "Golfer:"})
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected << "\n" << text.toStdString();
    for (const char *course : {"Eighteen", "Flat", "Fourteen", "Steep"})
        EXPECT_TRUE(text.contains(QRegularExpression(QString::fromLatin1(course) + QStringLiteral(" +")))) << course;
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Fourteen +14")))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Nine")));

    // The picture is made only when the variable names a folder. The result of pdftoppm is not
    // looked at, so a machine without it still passes.
    const QString shots = qEnvironmentVariable("PARVANE_SHOTS");
    if (!shots.isEmpty())
        QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"),
                                                       QStringLiteral("60"), QStringLiteral("-singlefile"), pdf,
                                                       QDir(shots).filePath(QStringLiteral("course-handicaps-pdf"))});
}

} // namespace
