// Every printed report on A4 and on Letter: each word that pdftotext finds on the pages lies inside the
// printable area, a quarter of an inch from every edge of the paper. The reports are laid out for the eight
// inches of Letter; on A4 the printer draws them smaller.
#include "round_list/rounds_list_fixture.h"

#include "golfers_courses/frmCourse.h"
#include "handicap_views/FRMHANDICAP.h"
#include "handicap_views/frmcrshandi.h"
#include "platform/printer_qt.h"
#include "reports/report_services.h"
#include "round_card/card_show.h"
#include "round_card/frmpringscore.h"
#include "round_card/score_card_print.h"
#include "round_list/frmRList.h"
#include "round_list/frmpnotes.h"
#include "shell/frmprint.h"
#include "shell/report_test_support.h"
#include "statistics/frmGDif.h"
#include "statistics/frmGpar.h"
#include "statistics/frmaverage.h"
#include "statistics/frmcravg.h"
#include "statistics/frmhole.h"
#include "statistics/frmtrend1.h"
#include "support/pdf_text.h"
#include "support/print_to_pdf.h"
#include "support/shots.h"

#include <QPageSize>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>

using namespace rounds_list_fixture;

namespace {

constexpr double kPhoneTableOverhangPoints = 1.25;

// The sample rounds with eighteen holes each: pars 3, 4 and 5, scores from a birdie to a double bogey.
std::vector<RoundRecord> RoundsWithHoles()
{
    std::vector<RoundRecord> rounds = SampleRounds();
    for (size_t r = 0; r < rounds.size(); ++r) {
        RoundRecord &round = rounds[r];
        for (int g = 1; g <= 19; ++g) {
            if (g == 10)
                continue;
            const int par = 3 + g % 3;
            const int srp = int((g + r) % 4) - 1;
            round.Par[g] = int16_t(par);
            round.Strokes[g] = int16_t(par + srp);
            round.Srp[g - 1] = int16_t(srp);
            round.Putts[g] = 2;
            round.FairwayHit[g] = int16_t(g % 2);
            round.GreenInRegulation[g] = int16_t(srp <= 0 ? 1 : 0);
        }
        round.Notes.set(QStringLiteral("A long round in the wind, with three putts on the back nine and a lost ball "
                                       "on the fourteenth, where the fairway bends left past the lake."));
    }
    return rounds;
}

class PrintedReportsTest : public RoundsListWindowTest {
protected:
    // Prints a report into a file on the paper and returns the words on its pages.
    std::vector<PdfWord> PrintedWords(const QString &file, QPageSize::PageSizeId paper,
                                      const std::function<void()> &print)
    {
        SystemPrinter().setPageSize(QPageSize(paper));
        const QString pdf = out.filePath(file);
        SetPrintDialogResponder([] { return std::optional<int>(1); });
        PrintIntoPdf(pdf, print);
        KeepShot(pdf, file);
        return PdfWords(pdf);
    }

    // Prints a report into a file on the paper and returns the words that stand outside the printable area.
    QStringList WordsOutside(const QString &file, QPageSize::PageSizeId paper, const std::function<void()> &print)
    {
        QStringList outside;
        const std::vector<PdfWord> words = PrintedWords(file, paper, print);
        if (words.empty())
            outside << QStringLiteral("no words in ") + file;
        constexpr double kEdge = kLeastPageMargin - 0.5; // pdftotext's boxes are the glyphs' full height
        // The phone numbers' table, 96 characters of Courier New at 10 points, ends up to a point and a
        // quarter past the eight inches (its font drawn at a whole number of the printer's dots): inside its
        // last character's blank side and the margin, where nothing is cut.
        const double rightEdge =
            kEdge - (file.startsWith(QLatin1String("phone-numbers")) ? kPhoneTableOverhangPoints : 0.0);
        for (const PdfWord &w : words)
            if (w.xMin < kEdge || w.yMin < kEdge || w.xMax > w.pageWidth - rightEdge || w.yMax > w.pageHeight - kEdge)
                outside << QStringLiteral("%1 page %2: \"%3\" at (%4, %5)-(%6, %7) on %8 x %9")
                               .arg(file)
                               .arg(w.page)
                               .arg(w.text)
                               .arg(w.xMin)
                               .arg(w.yMin)
                               .arg(w.xMax)
                               .arg(w.yMax)
                               .arg(w.pageWidth)
                               .arg(w.pageHeight);
        return outside;
    }

    QTemporaryDir out;
};

} // namespace

TEST_F(PrintedReportsTest, EveryReportStaysInsideThePrintableAreaOfA4AndLetter)
{
    std::vector<CourseRecord> courses = {SampleCourse(QStringLiteral("Pine Valley"), QStringLiteral("Fast greens.")),
                                         SampleCourse(QStringLiteral("Oak Hill")),
                                         SampleCourse(QStringLiteral("Augusta"))};
    for (CourseRecord &c : courses) {
        c.Rating = 71.7f;
        c.Slope = 131;
    }
    writeFile(QStringLiteral("Course.dat"), encoded(courses));
    form1 &m = StartWith(RoundsWithHoles());
    ASSERT_GE(gCourseCount, 3);
    // A hole note of the first round, for the note list.
    gHoleNoteRecords.Redim(1);
    gHoleNoteRecords[1].RoundId = gRounds[1].Id;
    gHoleNoteRecords[1].GridIndex = 11;
    gHoleNoteRecords[1].Text.set(QStringLiteral("Drive left of the oak, chip short of the green and two putts."));
    gHoleNoteCount = 1;

    const std::vector<std::pair<const char *, std::function<void()>>> prints = {
        {"course-list",
         [&] {
             m.mnuCList->trigger();
             frmprint &preview = Forms::Get<frmprint>();
             QTest::mouseClick(preview.Command3D1, Qt::LeftButton);
             Forms::Unload<frmprint>();
         }},
        {"phone-numbers",
         [&] {
             m.mnuPhone->trigger();
             frmprint &preview = Forms::Get<frmprint>();
             QTest::mouseClick(preview.Command3D1, Qt::LeftButton);
             Forms::Unload<frmprint>();
         }},
        {"rounds-list",
         [&] {
             frmRList &list = OpenList(m);
             QTest::mouseClick(list.cmdPrint, Qt::LeftButton);
             Forms::Unload<frmRList>();
         }},
        {"trend",
         [&] {
             QTest::mouseClick(OpenByMenu<frmtrend1>(m.mnutround).cmdPrint, Qt::LeftButton);
             Forms::Unload<frmtrend1>();
         }},
        {"score-distribution",
         [&] {
             QTest::mouseClick(OpenByMenu<frmGpar>(m.mnuHTrend).cmdprint, Qt::LeftButton);
             Forms::Unload<frmGpar>();
         }},
        {"differential",
         [&] {
             QTest::mouseClick(OpenByMenu<frmGDif>(m.mnuGDif).cmdPrint, Qt::LeftButton);
             Forms::Unload<frmGDif>();
         }},
        {"hole",
         [&] {
             QTest::mouseClick(OpenByMenu<frmhole>(m.mnuhsp).cmdprint, Qt::LeftButton);
             Forms::Unload<frmhole>();
         }},
        {"tracking-average",
         [&] {
             QTest::mouseClick(OpenByMenu<frmaverage>(m.mnuaverage).cmdPrint, Qt::LeftButton);
             Forms::Unload<frmaverage>();
         }},
        {"course-averages",
         [&] {
             QTest::mouseClick(OpenByMenu<frmcravg>(m.mnucrsavg).cmdprint, Qt::LeftButton);
             Forms::Unload<frmcravg>();
         }},
        {"index",
         [&] {
             QTest::mouseClick(OpenByMenu<FRMHANDICAP>(m.mnuchi).Command3d2, Qt::LeftButton);
             Forms::Unload<FRMHANDICAP>();
         }},
        {"course-handicaps",
         [&] {
             QTest::mouseClick(OpenByMenu<frmcrshandi>(m.mnucrshandi).cmdPrint, Qt::LeftButton);
             Forms::Unload<frmcrshandi>();
         }},
        {"course-card",
         [&] {
             QTest::mouseClick(OpenByMenu<frmCourse>(m.mnuVCourse).cmdPrint, Qt::LeftButton);
             Forms::Unload<frmCourse>();
         }},
        {"round-card",
         [&] {
             // The card of the first round as the round window shows it, printed without the window.
             gFormMode = kModeStoredRound;
             round_card::RoundCard card;
             round_card::ShowRoundFromState(card, 0, 0, ReportGolferName());
             gHoleNotes[0] = gHoleNotes[12] = QStringLiteral("Three putts from the back of the green, after a drive "
                                                             "into the wind that ran through the fairway.");
             PrintDialog dialog;
             round_card::PrintRoundScoreCard(card, 0, dialog, nullptr);
         }},
        {"note-list",
         [&] {
             QTest::mouseClick(OpenByMenu<frmpnotes>(m.mnunotes).cmdprint, Qt::LeftButton);
             frmprint &preview = Forms::Get<frmprint>();
             QTest::mouseClick(preview.Command3D1, Qt::LeftButton);
             QTest::mouseClick(preview.CMDEXIT, Qt::LeftButton);
             Forms::Unload<frmpnotes>();
         }},
        {"blank-score-card",
         [&] {
             QTest::mouseClick(OpenByMenu<frmpringscore>(m.mnuPWS).Command1, Qt::LeftButton);
             Forms::Unload<frmpringscore>();
         }},
    };
    for (QPageSize::PageSizeId paper : {QPageSize::A4, QPageSize::Letter})
        for (const auto &[name, print] : prints) {
            const QString file = QLatin1String(name) +
                                 (paper == QPageSize::A4 ? QStringLiteral("-a4.pdf") : QStringLiteral("-letter.pdf"));
            const QStringList outside = WordsOutside(file, paper, print);
            EXPECT_TRUE(outside.isEmpty()) << outside.join(QLatin1Char('\n')).toStdString();
            EXPECT_EQ(boxes.Count(), 0) << name;
            boxes.Clear();
        }
    SystemPrinter().setPageSize(QPageSize(QPageSize::A4));
}

TEST_F(PrintedReportsTest, PhoneNumbersPrintTheirTableAtTenPointsOnLetter)
{
    writeFile(QStringLiteral("Course.dat"),
              encoded(std::vector<CourseRecord>{SampleCourse(QStringLiteral("Pine Valley"))}));
    form1 &m = StartWith(RoundsWithHoles());
    // On Letter the page is drawn at its own size: 96 characters of Courier New at 10 points are 576.09
    // points wide (at 9.9 points 570.33), and a little more as the printer draws the font at whole dots.
    const std::vector<PdfWord> words = PrintedWords(QStringLiteral("phone-numbers-letter.pdf"), QPageSize::Letter, [&] {
        m.mnuPhone->trigger();
        frmprint &preview = Forms::Get<frmprint>();
        QTest::mouseClick(preview.Command3D1, Qt::LeftButton);
        Forms::Unload<frmprint>();
    });
    SystemPrinter().setPageSize(QPageSize(QPageSize::A4));
    const auto rule = std::find_if(words.begin(), words.end(),
                                   [](const PdfWord &w) { return w.text == QString(96, QLatin1Char('=')); });
    ASSERT_NE(rule, words.end());
    EXPECT_NEAR(rule->xMin, kLeastPageMargin, 0.01);
    EXPECT_GE(rule->xMax - rule->xMin, 96 * 10 * 1229.0 / 2048 - 0.01) << "not shrunk below 10 points";
    EXPECT_LE(rule->xMax - rule->xMin, 576 + kPhoneTableOverhangPoints);
    EXPECT_EQ(boxes.Count(), 0);
}
