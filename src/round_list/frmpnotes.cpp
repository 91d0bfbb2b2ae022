/*
 * Lets the user pick a course, builds the note lines for it and hands them to the list preview
 * through a signal. The text in pnlcourse, not the entry selected in lst1, decides which course is
 * used; lst1 only copies its text there. View turns the busy pointer on and disables this window,
 * and the EnabledChange event that comes when it is enabled again raises and activates it, which
 * leads to Form_Activate and the normal pointer.
 */
#include "round_list/frmpnotes.h"

#include "model/app_state.h"
#include "model/clock.h"
#include "platform/list_box.h"
#include "platform/screen_font.h"
#include "platform/twips.h"
#include "platform/view_controls.h"
#include "round_list/round_notes.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

QFont SansSerif()
{
    return ScreenFont(QStringLiteral("MS Sans Serif"), 8.25, true);
}

} // namespace

frmpnotes::frmpnotes()
{
    SetCaption(QStringLiteral("View Round Notes"));
    SetBorderStyle(BorderStyle::FixedSingle);
    SetClientSizeTwips(this, 4950, 2685);
    setFont(SansSerif());
    HelpContextID = 442;

    Label1 = new QLabel(this);
    Label1->setFrameShape(QFrame::Panel);
    Label1->setFrameShadow(QFrame::Sunken);
    SetTwipsGeometry(Label1, 120, 120, 4710, 1710);
    Label2 = new QLabel(QStringLiteral("Select a Course then click View"), this);
    SetTwipsGeometry(Label2, 330, 270, 4290, 255);
    lst1 = new ComboBox(this, ComboBox::Style::DropdownList);
    lst1->setObjectName(QStringLiteral("lst1"));
    SetTwipsGeometry(lst1, 330, 660, 4290, 315);
    pnlcourse = new QLineEdit(this);
    SetTwipsGeometry(pnlcourse, 330, 1230, 4290, 315);

    cmdprint = new QPushButton(QStringLiteral("&View"), this);
    SetTwipsGeometry(cmdprint, 690, 2040, 1245, 465);
    cmdexit = new QPushButton(QStringLiteral("&Cancel"), this);
    SetTwipsGeometry(cmdexit, 3015, 2040, 1245, 465);

    SetTabChain({lst1, pnlcourse, cmdprint, cmdexit});

    connect(lst1, &ComboBox::Click, this, &frmpnotes::lst1_Click);
    connect(cmdprint, &QPushButton::clicked, this, &frmpnotes::cmdPrint_Click);
    connect(cmdexit, &QPushButton::clicked, this, &frmpnotes::CMDEXIT_Click);
}

void frmpnotes::Form_Load()
{
    // Bounded by both the stored count and the array's upper bound, so a count larger than the
    // array does not read past its end.
    for (int i = 1; i <= gCourseCount && i <= gCourses.UBound(); ++i)
        lst1->AddItem(gCourses[i].Name.str());
    // The first course is put in the text field at once, so View has a course to work with before
    // anything is picked. With no courses the field stays as it was created.
    if (gCourseCount >= 1 && gCourses.UBound() >= 1)
        pnlcourse->setText(gCourses[1].Name.str());
}

void frmpnotes::Form_Activate()
{
    SetBusyPointer(false);
}

void frmpnotes::lst1_Click()
{
    // The name is copied as listed, blanks included; RoundNotesLines trims it for the comparison
    // but shows it untrimmed in the heading.
    pnlcourse->setText(lst1->Text());
}

QString frmpnotes::ChosenCourse() const
{
    return pnlcourse->text();
}

void frmpnotes::cmdPrint_Click()
{
    SetBusyPointer(true);
    // Set before PreviewRequested is emitted, because the kind of report has to be in place when
    // the preview receives the lines.
    gReportKind = TaggedValue(3);
    emit PreviewRequested(
        RoundNotesLines(pnlcourse->text(), gRounds, gRoundCount, gHoleNoteRecords, gHoleNoteCount, Clock::Today()));
    // The busy pointer is left on here on purpose of the sequence: it is Form_Activate, after the
    // window is enabled again, that turns it off.
    setEnabled(false);
}

void frmpnotes::CMDEXIT_Click()
{
    Forms::EnableMain(true);
    Unload();
}

void frmpnotes::TitleBarClose()
{
    // While the preview is up the window is disabled, and a disabled window cannot be closed.
    if (isEnabled())
        CMDEXIT_Click();
}

void frmpnotes::changeEvent(QEvent *event)
{
    // The base class sees each event first; the test below then acts only on a loaded, visible
    // window that has just become enabled, not when View disables it.
    Form::changeEvent(event);
    // Enabled again when the preview closes: the window becomes the active one, as the window system makes
    // the window under a closed one active, and its activation gives back the normal pointer.
    if (event->type() == QEvent::EnabledChange && isEnabled() && isVisible() && IsFormLoaded()) {
        raise();
        activateWindow();
    }
}
