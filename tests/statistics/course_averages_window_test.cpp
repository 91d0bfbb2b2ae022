// The current course averages window opened from the main menu: its lines for names that differ in trailing
// blanks or in letter case, closing, and its report with its own order on the recording printer and on paper.
#include "round_list/rounds_list_fixture.h"

#include "platform/list_box.h"
#include "platform/print_dialog.h"
#include "platform/printer_qt.h"
#include "reports/frmprt.h"
#include "session/app_events.h"
#include "statistics/current_course_averages.h"
#include "statistics/frmcravg.h"
#include "support/pdf_text.h"
#include "support/print_to_pdf.h"
#include "support/recording_printer.h"
#include "support/shots.h"

#include <QFile>
#include <QGroupBox>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>

using namespace rounds_list_fixture;
using statistics::CourseAverageLineText;

namespace {

// The id, date, course and srp vary; the other figures are the same for every round, so
// differences between the listed lines come from those four.
RoundRecord At(int16_t id, double date, const char *course, int16_t srp)
{
    return MakeRound(id, {date, course, false, srp, 10.0f, 2, 50, 50, 0, 0, 0, 0});
}

// First played: Pine, Oak (once with trailing blanks typed, the same stored name), PINE, Augusta.
std::vector<RoundRecord> NamedRounds()
{
    // The dates ascend with the ids, and the last one, July 4, 2024, is the date the report title
    // is expected to show.
    return {At(1, D(2024, 4, 6), "Pine", 3),     At(2, D(2024, 4, 20), "Oak", -1), At(3, D(2024, 5, 4), "Oak   ", 4),
            At(4, D(2024, 5, 18), "PINE", 8),    At(5, D(2024, 6, 1), "Pine", 4),  At(6, D(2024, 6, 15), "Augusta", 0),
            At(7, D(2024, 7, 4), "Oak      ", 2)};
}

// The name is padded to 25 characters first, because the formatter is given the stored form: Oak
// becomes Oak and 22 blanks.
QString Line(const char *name, int32_t rounds, int32_t average)
{
    return CourseAverageLineText(QString::fromLatin1(name).leftJustified(25), rounds, average);
}

QStringList Items(const ListBox *list)
{
    QStringList items;
    for (int i = 0; i < list->ListCount(); ++i)
        items << list->List(i);
    return items;
}

class CourseAveragesWindowTest : public RoundsListWindowTest {
protected:
    // Stats > Current Course Averages.
    frmcravg &OpenAverages(form1 &m) { return OpenByMenu<frmcravg>(m.mnucrsavg); }
};

} // namespace

TEST_F(CourseAveragesWindowTest, NamesDifferingInTrailingBlanksAreOneCourse)
{
    form1 &m = StartWith(NamedRounds());
    // Kept to show that opening the window leaves gFormMode as it was.
    const int16_t mode = gFormMode;
    frmcravg &averages = OpenAverages(m);
    EXPECT_EQ(gFormMode, mode);
    EXPECT_EQ(averages.Caption(), QStringLiteral("Current Course Averages"));
    EXPECT_EQ(averages.HelpContextID, 525);
    // The main window is disabled while the averages are open; the checks after each way of
    // closing expect it to be enabled again.
    EXPECT_FALSE(m.isEnabled());
    EXPECT_EQ(averages.Frame1->title(), QString(11, QLatin1Char(' ')) + QStringLiteral("Course") +
                                            QString(65, QLatin1Char(' ')) + QStringLiteral("# of Rnds.") +
                                            QString(10, QLatin1Char(' ')) + QStringLiteral("Current Average"));

    // Oak's three rounds are one course (-1, 4, 2: mean 5/3, to 2); Pine and PINE are two courses, each with
    // its own count and average: Pine (3, 4) 3.5 to the even 4, PINE 8. Listed by line, letter case ignored.
    const QStringList expected = {Line("Augusta", 1, 0), Line("Oak", 3, 2), Line("PINE", 1, 8), Line("Pine", 2, 4)};
    // Both lists are joined into one string so that a failure prints the whole order at once.
    EXPECT_EQ(Items(averages.List1).join(QLatin1Char('|')).toStdString(),
              expected.join(QLatin1Char('|')).toStdString());
    // Spelled out without Line, which uses the program's own formatter and would follow it into a
    // wrong layout: 3 blanks, the name filled to 30, 6 blanks, the count in 4 characters, 6
    // blanks, the signed average.
    EXPECT_EQ(averages.List1->List(1).toStdString(),
              (QStringLiteral("   Oak") + QString(27 + 6, QLatin1Char(' ')) + QStringLiteral(" 3  ") +
               QString(6, QLatin1Char(' ')) + QStringLiteral("+ 2 "))
                  .toStdString());
    EXPECT_EQ(averages.CourseLineCount, 4);
    SaveShot(averages, QStringLiteral("parvane-frmcravg"));

    // The keyboard: Tab from the list to Print and Close; Alt+C closes.
    averages.List1->setFocus();
    QTest::keyClick(averages.List1, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), averages.cmdprint);
    QTest::keyClick(&averages, Qt::Key_C, Qt::AltModifier);
    // After the shortcut the window is given time to unload; after the button and the signal below
    // it is expected to be gone at once.
    EXPECT_TRUE(QTest::qWaitFor([] { return !Forms::IsLoaded<frmcravg>(); }));
    EXPECT_TRUE(m.isEnabled());

    // Closed by its button; and closed when the rounds change.
    QTest::mouseClick(OpenAverages(m).Command3D1, Qt::LeftButton);
    EXPECT_FALSE(Forms::IsLoaded<frmcravg>());
    EXPECT_TRUE(m.isEnabled());
    OpenAverages(m);
    emit AppEvents::instance().roundsChanged();
    EXPECT_FALSE(Forms::IsLoaded<frmcravg>());
    EXPECT_TRUE(m.isEnabled());
}

TEST_F(CourseAveragesWindowTest, ReportOnTheRecordingPrinter)
{
    RecordingPrinter rec;
    frmcravg &averages = OpenAverages(StartWith(NamedRounds()));
    // The responder answers in place of the print dialog, so it has to be set before Print is
    // clicked.
    SetPrintDialogResponder([] { return std::optional<int>(3); });
    QTest::mouseClick(averages.cmdprint, Qt::LeftButton);
    EXPECT_EQ(rec->documentsEnded, 1);
    EXPECT_EQ(rec->pagesPerDocument, QVector<int>({1}));
    const QStringList texts = rec->TextsOf(1);
    // The date of the newest round, not today's; the lines by their upper-case forms.
    const QStringList expected = {
        QStringLiteral("      CURRENT COURSE AVERAGES AS OF Thursday, July 4, 2024"),
        QStringLiteral("     Course                        # of Rnds.  Current Average"),
        QStringLiteral("  ") + Line("Augusta", 1, 0),
        QStringLiteral("  ") + Line("Oak", 3, 2),
        QStringLiteral("  ") + Line("PINE", 1, 8),
        QStringLiteral("  ") + Line("Pine", 2, 4),
    };
    QStringList printed = texts;
    // Empty texts are dropped, and mid(1) leaves the first remaining text out of the comparison.
    // Six expected lines follow it, hence the minimum of 7.
    printed.removeAll(QString());
    ASSERT_GE(printed.size(), 7);
    EXPECT_EQ(printed.mid(1).join(QLatin1Char('|')).toStdString(), expected.join(QLatin1Char('|')).toStdString());
    // Course lines also begin with five blanks (2 from the report, 3 from the line itself), but no
    // course in this list has a name starting with Course, so the prefix finds the heading.
    const auto heading = std::find_if(rec->texts.begin(), rec->texts.end(), [](const RecordedText &t) {
        return t.text.startsWith(QStringLiteral("     Course"));
    });
    ASSERT_NE(heading, rec->texts.end());
    EXPECT_EQ(heading->font.name.toLower(), QStringLiteral("courier new"));
    EXPECT_DOUBLE_EQ(heading->font.size, 11);
    EXPECT_TRUE(heading->font.bold);
    EXPECT_FALSE(rec->texts.back().font.bold);
    EXPECT_EQ(boxes.Count(), 0);
    EXPECT_FALSE(Forms::IsLoaded<frmprt>());

    // A second Print lists the courses again.
    QTest::mouseClick(averages.cmdprint, Qt::LeftButton);
    EXPECT_EQ(rec->documentsEnded, 2);
    // Equal texts show that the first print leaves nothing behind that changes the second.
    EXPECT_EQ(rec->TextsOf(2), texts);
}

TEST_F(CourseAveragesWindowTest, LongReportGoesOnToANewPageUnderTheHeadings)
{
    RecordingPrinter rec;
    std::vector<RoundRecord> rounds;
    // One round per course, a day apart. The zero-padded names, Course 00 to Course 79, sort alike
    // as text and as numbers. The temporary byte array lives until the push_back statement ends,
    // so At can read its pointer during the call.
    for (int16_t i = 0; i < 80; ++i)
        rounds.push_back(At(int16_t(i + 1), D(2024, 1, 1) + i,
                            QStringLiteral("Course %1").arg(i, 2, 10, QLatin1Char('0')).toLatin1().constData(), i));
    frmcravg &averages = OpenAverages(StartWith(rounds));
    ASSERT_EQ(averages.CourseLineCount, 80);
    SetPrintDialogResponder([] { return std::optional<int>(1); });
    QTest::mouseClick(averages.cmdprint, Qt::LeftButton);
    ASSERT_EQ(rec->pagesPerDocument, QVector<int>({2}));
    int lines = 0;
    for (const RecordedText &t : rec->texts) {
        // The bottom of a text is reckoned as 24 units per point of font size below its y, 264 for
        // 11 points, and must not pass the printable height.
        EXPECT_LE(t.y + 24 * t.font.size, rec->printableHeight) << t.text.toStdString();
        // The column heading starts with the same characters as these course lines; being bold
        // keeps it out of the count on both pages.
        if (t.text.startsWith(QStringLiteral("     Course ")) && !t.font.bold)
            ++lines;
    }
    EXPECT_EQ(lines, 80);
    const auto second =
        std::find_if(rec->texts.begin(), rec->texts.end(), [](const RecordedText &t) { return t.page == 2; });
    ASSERT_NE(second, rec->texts.end());
    // The new page opens with the column headings, not with the report title.
    EXPECT_EQ(second->text, QStringLiteral("     Course                        # of Rnds.  Current Average"));
}

TEST_F(CourseAveragesWindowTest, ReportOnPaper)
{
    frmcravg &averages = OpenAverages(StartWith(NamedRounds()));
    QTemporaryDir out;
    const QString path = out.filePath(QStringLiteral("averages.pdf"));
    PrintToPdf(averages.cmdprint, path);

    const QString text = PdfText(path);
    // simplified() reduces runs of blanks to one, so the match does not depend on the spacing in
    // the extracted text.
    EXPECT_TRUE(text.simplified().contains(QStringLiteral("CURRENT COURSE AVERAGES AS OF Thursday, July 4, 2024")))
        << text.toStdString();
    // Courier: the columns line up under the headings.
    const QStringList rows = text.split(QLatin1Char('\n'));
    // Gives the first row that starts with the text once its outer blanks are ignored, but returns
    // it untrimmed, since the column positions are compared below. No match gives an empty string.
    const auto row = [&](const QString &start) {
        for (const QString &r : rows)
            if (r.trimmed().startsWith(start))
                return r;
        return QString();
    };
    const QString heading = row(QStringLiteral("Course"));
    const QString oak = row(QStringLiteral("Oak"));
    // Without these stops two missing rows would pass the first comparison, since indexOf gives -1
    // for both.
    ASSERT_FALSE(heading.isEmpty());
    ASSERT_FALSE(oak.isEmpty());
    EXPECT_EQ(oak.indexOf(QStringLiteral("Oak")), heading.indexOf(QStringLiteral("Course")));
    // In the printed line the count stands after 5 + 30 + 6 + 1 = 42 characters and its heading
    // after 35, so 7 apart; the average begins at 51 and its heading at 47, so 4 apart.
    EXPECT_EQ(oak.indexOf(QStringLiteral("3")), heading.indexOf(QStringLiteral("# of Rnds.")) + 7);
    EXPECT_EQ(oak.indexOf(QStringLiteral("+ 2")), heading.indexOf(QStringLiteral("Current Average")) + 4);
    EXPECT_EQ(boxes.Count(), 0);
    KeepShot(path, QStringLiteral("parvane-cravg.pdf"));
}
