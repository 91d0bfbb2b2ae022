#include "shell/report_lists_print.h"

#include "model/legacy_format.h"
#include "model/legacy_text.h"
#include "platform/printer.h"
#include "reports/report_header.h"
#include "reports/report_progress.h"
#include "reports/report_text.h"
#include "round_list/round_notes.h"

#include <cmath>

namespace {
const QString kSeven(7, QLatin1Char(' '));

// The phone numbers' rule and lines: 96 characters of Courier New.
constexpr int kPhoneTableWidth = 96;

// How far the table may reach past the printable width: a point and a quarter. 96 characters of Courier New
// at 10 points take 576.09 points, against the 576 of the eight inches every report is laid out for, and the
// printer draws the font at a whole number of its dots (167 at 1200 dpi, 10.02 points), which makes them
// 577.17 points. The last character's cell ends that far into the quarter-inch margin of the paper, its
// stroke half a point before it: nothing is cut, and the table keeps the size it is designed for.
constexpr double kPhoneTableOverhang = 25; // twips

// The size of the phone numbers' table: 10 points, or where 96 characters of that size are wider than the
// printable width (by more than the overhang) the largest tenth of a point at which they fit, so that the
// rule and the last column are never cut.
double PhoneTableFontSize(PrinterObject &p)
{
    const double size = p.FontSize;
    p.FontSize = 10;
    const double width = p.TextWidth(QString(kPhoneTableWidth, QLatin1Char('=')));
    p.FontSize = size;
    if (width <= p.ScaleWidth() + kPhoneTableOverhang)
        return 10;
    return std::floor(100 * p.ScaleWidth() / width) / 10; // tenths of a point, rounded down
}

// A number printed as a number: its sign place, its digits and a blank.
QString AsNumber(float value)
{
    return Str(value) + QLatin1Char(' ');
}
QString AsNumber(int16_t value)
{
    return Str(value) + QLatin1Char(' ');
}

void SetFont(PrinterObject &p, const QString &name, double size, bool bold, bool underline = false)
{
    p.FontName = name;
    p.FontSize = size;
    p.FontBold = bold;
    p.FontItalic = false;
    p.FontUnderline = underline;
}

QString TitleDate(const QDate &today)
{
    return Format(today, QStringLiteral("mmm. dd, yyyy"));
}

// A note's wrapped lines, each at print column 11.
void PrintNoteLines(PrinterObject &p, const QStringList &lines)
{
    for (const QString &line : lines) {
        p.Tab(11);
        p.Print(line);
    }
}

// Before a block: a new page when more than nine tenths of the page are used, or when the block would run past
// the foot of the page.
void PageTest(PrinterObject &p, double blockHeight)
{
    const double y = p.CurrentY();
    const double height = p.ScaleHeight();
    if (PageTestStartsNewPage(y, height) || (y > 0 && y + blockHeight > height))
        p.NewPage();
}
} // namespace

void PrintListHeading(PrinterObject &p, const QString &ownerName, const QString &golferName)
{
    SetFont(p, QStringLiteral("arial"), 8, false);
    PrintHeaderLine(p, ownerName, golferName, p.ScaleWidth());
    SetFont(p, QStringLiteral("arial"), 12, true);
}

void PrintCourseListReport(PrinterObject &p, const OneBasedArray<CourseRecord> &courses, int count, const QDate &today,
                           ReportProgress &progress)
{
    p.Tab(8);
    p.Print(QStringLiteral("COURSE LIST                                             Printed on ") + TitleDate(today));
    p.Print();
    p.Print();
    progress.SetBar(progress.FullWidth() * 0.1);
    progress.Show();
    for (int i = 1; i <= count; ++i) {
        const CourseRecord &c = courses[i];
        const QStringList notes = WrapNoteLines(c.Notes.str());
        SetFont(p, QStringLiteral("arial"), 12, false);
        PageTest(p, (6 + notes.size()) * p.TextHeight());

        SetFont(p, QStringLiteral("arial"), 12, true, true);
        p.Tab(10);
        p.Print(Trim(c.Name.str()));
        SetFont(p, QStringLiteral("arial"), 12, false);
        p.Tab(11);
        p.Print(RTrim(c.Address.str()) + QStringLiteral(" , ") + c.City.str() + c.Country.str() +
                QStringLiteral("    ") + c.Zip.str());
        p.Tab(11);
        p.Print(QStringLiteral("Main: ") + c.PhoneMain.str() + QStringLiteral("   Tee Off: ") + c.PhoneTeeOff.str() +
                QStringLiteral("   Other: ") + c.PhoneOther.str());
        p.Tab(11);
        p.Print(QStringLiteral("Holes: ") + AsNumber(c.HoleCount) + kSeven + QStringLiteral("Par: ") +
                AsNumber(c.TotalPar) + kSeven + QStringLiteral("Yards: ") + AsNumber(c.TotalYards) + kSeven +
                QStringLiteral("Rating: ") + Format(c.Rating, QStringLiteral("##.0")) + kSeven +
                QStringLiteral("SLOPE: ") + AsNumber(c.Slope) + kSeven + QStringLiteral("Fees: $") + AsNumber(c.Fee));
        p.Print();
        PrintNoteLines(p, notes);
        p.Print();
        progress.SetBar(progress.FullWidth() * i / count);
    }
}

void PrintPhoneNumbersReport(PrinterObject &p, const OneBasedArray<CourseRecord> &courses, int count,
                             const QDate &today, ReportProgress &progress)
{
    p.Print(QStringLiteral("PHONE NUMBERS                                                    Printed on ") +
            TitleDate(today));
    p.Print();
    p.FontSize = 10;
    p.Print();
    p.FontName = QStringLiteral("courier new");
    const double tableSize = PhoneTableFontSize(p);
    p.FontSize = tableSize;
    p.Print(QStringLiteral("CourseName               Main                   Tee Off                Other"));
    p.Print(QString(kPhoneTableWidth, QLatin1Char('=')));
    p.Print();
    p.FontBold = false;
    progress.SetBar(progress.FullWidth() * 0.3);
    progress.Show();
    for (int i = 1; i <= count; ++i) {
        const CourseRecord &c = courses[i];
        p.Print(c.Name.str() + QLatin1Char(' ') + c.PhoneMain.str() + QStringLiteral("  ") + c.PhoneTeeOff.str() +
                QStringLiteral("  ") + c.PhoneOther.str());
        p.FontSize = 8;
        p.Print();
        p.FontSize = tableSize;
        progress.SetBar(progress.FullWidth() * i / count);
    }
}

void PrintNoteListReport(PrinterObject &p, const QString &courseText, const OneBasedArray<RoundRecord> &rounds,
                         int roundCount, const OneBasedArray<HoleNoteRecord> &notes, int noteCount, const QDate &today,
                         ReportProgress &progress)
{
    const CourseNoteList list(courseText, rounds, roundCount, notes, noteCount);

    SetFont(p, QStringLiteral("arial"), 12, true);
    p.PrintInline(QStringLiteral("   ") + courseText);
    p.Tab(35);
    p.PrintInline(QStringLiteral("NOTE LIST "));
    p.Tab(60);
    p.Print(QStringLiteral("Printed on ") + TitleDate(today));
    p.Print(QStringLiteral(" "));
    p.Print(QStringLiteral(" "));

    SetFont(p, QStringLiteral("arial"), 12, true, true);
    p.Tab(8);
    p.Print(QStringLiteral("HOLE NOTES"));
    p.FontUnderline = false;
    p.Print();
    p.FontBold = false;

    for (int h = 1; h <= 19; ++h) {
        if (h != 10) {
            p.Tab(9);
            p.Print(QStringLiteral("HOLE # ") + QString::number(h < 10 ? h : h - 1));
        }
        progress.SetBar(progress.FullWidth() * 0.3);
        progress.Show();
        list.ForEachHoleNote(h, [&](const RoundRecord &round, const HoleNoteRecord &note) {
            const QStringList lines = WrapNoteLines(note.Text.str());
            PageTest(p, (4 + lines.size()) * p.TextHeight());
            p.Print();
            p.Tab(11);
            p.Print(NoteListDate(round) + QStringLiteral("           Hole  SRP : ") +
                    HoleSrpSignText(round.Srp[h - 1]));
            p.Print(QString(5, QLatin1Char(' ')));
            PrintNoteLines(p, lines);
            p.Print();
        });
    }

    p.Print();
    p.Print();
    SetFont(p, QStringLiteral("arial"), 12, true, true);
    p.Tab(8);
    p.Print(QStringLiteral("ROUND NOTES"));
    SetFont(p, QStringLiteral("arial"), 12, false);
    p.Print();

    for (int r = 1; r <= roundCount; ++r) {
        const RoundRecord &round = rounds[r];
        if (list.ListsRoundNotes(round)) {
            const QStringList lines = WrapNoteLines(round.Notes.str());
            PageTest(p, (3 + lines.size()) * p.TextHeight());
            p.Tab(10);
            p.Print(NoteListDate(round) + QStringLiteral("      Round  SRP : ") + RoundSrpSignText(round.TotalSrp));
            p.Print(QString(5, QLatin1Char(' ')));
            PrintNoteLines(p, lines);
            p.Print(QString(4, QLatin1Char(' ')));
        }
        progress.SetBar(progress.FullWidth() * r / roundCount);
    }
}
