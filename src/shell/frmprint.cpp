/*
 * Shows the lines of a report in a list box and prints the matching report on request. The
 * Show...Preview functions fill List1 and show the form, and Command3D1_Click later reads
 * gReportKind to choose the report, so that global must hold 1, 2 or 3 while the form is open.
 * Printing never reads List1; it goes back to the shared arrays. Activating the form disables the
 * main window, and the close path decides whether to enable it again.
 */
#include "shell/frmprint.h"

#include "model/app_state.h"
#include "model/clock.h"
#include "platform/paint3d.h"
#include "platform/printer.h"
#include "platform/screen_font.h"
#include "platform/twips.h"
#include "reports/report_services.h"
#include "round_list/frmpnotes.h"
#include "shell/list_preview_lines.h"
#include "shell/report_lists_print.h"

#include <QListWidget>
#include <QPushButton>

namespace {
// The course whose notes the Note List prints: the one chosen in the Round Notes window.
QString NoteListCourse()
{
    // Asked when printing starts, so the Round Notes window must still be loaded then; without it
    // the report gets an empty course text.
    const frmpnotes *notes = Forms::IfLoaded<frmpnotes>();
    return notes ? notes->ChosenCourse() : QString();
}
} // namespace

frmprint::frmprint()
{
    SetBorderStyle(BorderStyle::FixedSingle, false);
    SetClientSizeTwips(this, 9600, 6660);
    setAutoFillBackground(true);

    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    SetTwipsGeometry(List1, 90, 90, 9394, 5715);
    List1->setFont(ScreenFont(QStringLiteral("MS Sans Serif"), 8.25, true));

    Command3D1 = new QPushButton(QStringLiteral("&Print"), this);
    SetTwipsGeometry(Command3D1, 2550, 6000, 1245, 525);
    CMDEXIT = new QPushButton(QStringLiteral("&Close"), this);
    SetTwipsGeometry(CMDEXIT, 5880, 6000, 1245, 525);
    connect(Command3D1, &QPushButton::clicked, this, &frmprint::Command3D1_Click);
    connect(CMDEXIT, &QPushButton::clicked, this, &frmprint::CMDEXIT_Click);
}

void frmprint::Form_Activate()
{
    SetBusyPointer(false);
    Forms::EnableMain(false);
}

void frmprint::Form_Paint()
{
    Draw3DFrame(*this);
}

void frmprint::Form_Unload(int &)
{
    // This test needs the kind that was previewed, so it has to run before gReportKind is reset
    // below.
    if (gReportKind.toInt() == 3)
        if (frmpnotes *notes = Forms::IfLoaded<frmpnotes>())
            notes->setEnabled(true);
    gReportKind = TaggedValue(0);
}

void frmprint::TitleBarClose()
{
    // Closing from the title bar takes the button's path; otherwise the main window would stay
    // disabled.
    CMDEXIT_Click();
}

void frmprint::CMDEXIT_Click()
{
    // When Round Notes is still on screen the main window stays disabled, because the user returns
    // to that window first.
    const frmpnotes *notes = Forms::IfLoaded<frmpnotes>();
    if (!notes || !notes->isVisible())
        Forms::EnableMain(true);
    Unload();
}

void frmprint::Command3D1_Click()
{
    dialprint.Flags = 0x100000;
    // The kind is checked here and copied into the lambda, so its final else can only mean 3.
    const int kind = gReportKind.toInt();
    if (kind < 1 || kind > 3)
        return;
    RunReportPrint(dialprint, this, [kind](ReportProgress &progress) {
        PrinterObject &p = Printer();
        p.FontName = QStringLiteral("arial");
        // The heading leaves the printer in bold arial 12, and the first lines of the course and
        // phone reports print in that font without setting it.
        PrintListHeading(p, gOwnerName, ReportGolferName());
        const QDate today = Clock::Today();
        if (kind == 1)
            PrintCourseListReport(p, gCourses, gCourseCount, today, progress);
        else if (kind == 2)
            PrintPhoneNumbersReport(p, gCourses, gCourseCount, today, progress);
        else
            PrintNoteListReport(p, NoteListCourse(), gRounds, gRoundCount, gHoleNoteRecords, gHoleNoteCount, today,
                                progress);
    });
}

void ShowCourseListPreview()
{
    gReportKind = TaggedValue(1);
    frmprint &preview = Forms::Get<frmprint>();
    preview.HelpContextID = 517;
    preview.List1->addItems(CourseListPreviewLines(gCourses, gCourseCount, Clock::Today()));
    preview.Show();
}

void ShowPhoneNumbersPreview()
{
    gReportKind = TaggedValue(2);
    frmprint &preview = Forms::Get<frmprint>();
    preview.List1->addItems(PhoneNumbersPreviewLines(gCourses, gCourseCount, Clock::Today()));
    preview.Show();
}

void ShowNoteListPreview(const QStringList &lines)
{
    frmprint &preview = Forms::Get<frmprint>();
    preview.HelpContextID = 442;
    preview.List1->addItems(lines);
    // Replaces the bold 8.25 point font that the constructor gave the list.
    preview.List1->setFont(ScreenFont(QStringLiteral("Arial"), 9));
    preview.Show();
}
