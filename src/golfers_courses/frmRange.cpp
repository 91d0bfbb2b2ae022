/*
 * Takes in driving-range visits and keeps gRangeVisits, its file and the list on screen in step.
 * Keys typed in the three entry boxes pass through m_rules, which may swallow them or move the
 * focus on, and changes to the drives and irons boxes recompute the total. Saving and deleting
 * follow one path: change the table in memory, sort it by date, write the file, hand the outcome
 * to the TableEdit, then rebuild the list from the table. List rows follow the order of the table,
 * and deleting relies on this to find the record. The visit's date comes from the calendar by way
 * of a signal shared with other windows and told apart by a mode.
 */
#include "golfers_courses/frmRange.h"

#include "model/app_state.h"
#include "model/clock.h"
#include "model/legacy_format.h"
#include "model/legacy_number.h"
#include "model/legacy_text.h"
#include "model/ole_date.h"
#include "model/record_files.h"
#include "model/table_edit.h"
#include "pickers/frmCal.h"
#include "platform/key_adapter.h"
#include "platform/msgbox.h"
#include "platform/screen_font.h"
#include "platform/text_box.h"
#include "platform/twips.h"
#include "platform/view_controls.h"
#include "platform/write_failure.h"
#include "session/app_events.h"

#include <QCoreApplication>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

using namespace range;

namespace {

QFont SansSerif(double points)
{
    return ScreenFont(QStringLiteral("MS Sans Serif"), points);
}

QLabel *MakeLabel(QWidget *parent, const QString &caption, int l, int t, int w, int h,
                  Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    QLabel *label = MakeTwipsLabel(parent, caption, l, t, w, h, SansSerif(8.25));
    label->setAlignment(align);
    return label;
}

QLabel *MakePanel(QWidget *parent, int l, int t, int w, int h)
{
    QLabel *panel = MakeLabel(parent, QString(), l, t, w, h, Qt::AlignCenter);
    panel->setFrameShape(QFrame::Box);
    panel->setAutoFillBackground(true);
    panel->setStyleSheet(QStringLiteral("background-color: white; border: 1px solid black;"));
    return panel;
}

// The length limit here is the first bound on what a box can hold. The key rules and the check on
// saving come on top of it.
QLineEdit *MakeBox(QWidget *parent, int maxLength, int l, int t, int w, int h)
{
    QLineEdit *edit = MakeTwipsTextBox(parent, l, t, w, h, SansSerif(8.25));
    SetMaxLength(edit, maxLength);
    edit->setStyleSheet(QStringLiteral("background-color: white;"));
    return edit;
}

QPushButton *MakeButton(QWidget *parent, const QString &caption, int l, int t, int w, int h)
{
    return MakeTwipsButton(parent, caption, l, t, w, h, SansSerif(8.25));
}
} // namespace

frmRange::frmRange()
{
    SetCaption(QStringLiteral("Range"));
    SetBorderStyle(BorderStyle::FixedSingle);
    SetClientSizeTwips(this, 7860, 4470);
    // The connection is made once, in the constructor. DatePicked sorts out by its mode argument
    // which picks are meant for this window.
    connect(&AppEvents::instance(), &AppEvents::datePicked, this, &frmRange::DatePicked);
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral("frmRange { background-color: rgb(192,192,192); }"
                                 "QPushButton { background-color: rgb(192,192,192); }"));
    HelpContextID = 420;

    Label1 = MakeLabel(this, QStringLiteral("Range Date"), 660, 300, 1245, 255);
    pnlDate = MakePanel(this, 630, 600, 1905, 285);
    Command3D5 = MakeButton(this, QString(), 2670, 570, 375, 345);
    Command3D5->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    Command3D5->setToolTip(QStringLiteral("Calendar"));
    Label5 = MakeLabel(this, QStringLiteral("Number of balls hit:"), 630, 1140, 2325, 285);
    Label5->setFont(SansSerif(9.75));

    // The white frames behind the boxes come first, so that the boxes lie on top of them.
    Label6 = MakePanel(this, 2190, 1530, 885, 375);
    Label7 = MakePanel(this, 2190, 1950, 885, 375);
    Label8 = MakePanel(this, 2190, 2370, 885, 375);
    Label11 = MakePanel(this, 2190, 3240, 885, 375);

    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    Label2 = MakeLabel(this, QStringLiteral("Drives:"), 660, 1590, 1245, 255, right);
    txtDrives = MakeBox(this, kDrivesMaxLength, 2280, 1590, 705, 255);
    Label4 = MakeLabel(this, QStringLiteral("Irons:"), 630, 2010, 1245, 255, right);
    txtIrons = MakeBox(this, kIronsMaxLength, 2280, 2010, 705, 255);
    Label3 = MakeLabel(this, QStringLiteral("Total:"), 630, 2460, 1245, 255, right);
    txtTotal = MakeBox(this, 32767, 2280, 2430, 705, 255);
    // The total is worked out from drives and irons, so the user cannot type in it. Its text still
    // matters, because cmdSave_Click reads it back.
    txtTotal->setEnabled(false);
    Label10 = MakeLabel(this, QStringLiteral("Range Costs:"), 630, 2880, 2445, 255);
    Label10->setFont(SansSerif(9.75));
    Label9 = MakeLabel(this, QStringLiteral("$"), 870, 3300, 1245, 255, right);
    txtcost = MakeBox(this, kCostMaxLength, 2280, 3300, 705, 255);

    cmdcancel = MakeButton(this, QStringLiteral("&Close"), 390, 3840, 1245, 465);
    cmdsave = MakeButton(this, QStringLiteral("&Save"), 1860, 3840, 1245, 465);

    Label12 = MakeLabel(this, QStringLiteral("Range Listing"), 3810, 150, 2805, 255);
    Label12->setFont(SansSerif(9.75));
    Label13 =
        MakeLabel(this, QStringLiteral("  Date                Drives  Irons  Total       Cost$"), 3780, 570, 3435, 225);
    lstRange = new QListWidget(this);
    lstRange->setFont(ScreenFont(QStringLiteral("Courier New"), 8.25));
    SetTwipsGeometry(lstRange, 3780, 900, 3855, 2580);
    cmdDelete = MakeButton(this, QStringLiteral("&Delete"), 3840, 3750, 825, 375);
    pnldrives = MakePanel(this, 4770, 3720, 555, 255);
    pnlirons = MakePanel(this, 5370, 3720, 555, 255);
    pnltotal = MakePanel(this, 5970, 3720, 555, 255);
    pnlcost = MakePanel(this, 6570, 3720, 915, 255);
    Command3D4 = MakeButton(this, QStringLiteral("&?"), 7320, 4110, 285, 285);

    // Tab order: the drives box first, then as the user enters a visit.
    SetTabChain({txtDrives, txtIrons, txtcost, cmdsave, cmdcancel, Command3D5, lstRange, cmdDelete, Command3D4});

    // The press handler gets the key by reference, so that setting it to 0 drops the character.
    // The release handler runs later, when the box already holds the edited text.
    AttachKeyEvents(txtDrives,
                    {nullptr, [this](int &k) { txtDrives_KeyPress(k); }, [this](int, int) { txtDrives_KeyUp(); }});
    AttachKeyEvents(txtIrons,
                    {nullptr, [this](int &k) { txtIrons_KeyPress(k); }, [this](int, int) { txtIrons_KeyUp(); }});
    AttachKeyEvents(txtcost, {nullptr, [this](int &k) { txtcost_KeyPress(k); }, [this](int, int) { txtcost_KeyUp(); }});
    // Text that no key typed (a paste from the context menu, the middle button, a drop) gets the check of
    // a key release at once; a key's own editing (Shift+Insert too) gets it at the key's release.
    for (RangeBox box : {RangeBox::Drives, RangeBox::Irons, RangeBox::Cost}) {
        QLineEdit *edit = BoxEdit(box);
        HoldToStorableText(edit);
        // textEdited reports edits by the user and not setText or clear, so the clearing done in
        // ApplyCheck does not start this check again.
        connect(edit, &QLineEdit::textEdited, this, [this, box, edit] {
            if (!KeyIsEditing(edit))
                ApplyCheck(box, CheckBoxText(box, edit->text()));
        });
    }
    // textChanged, unlike textEdited, also fires when code changes the text. A box emptied by
    // ApplyCheck or after a save therefore updates the total too. The cost box has no such link,
    // as it is no part of the total.
    connect(txtDrives, &QLineEdit::textChanged, this, [this] { txtDrives_Change(); });
    connect(txtIrons, &QLineEdit::textChanged, this, [this] { txtIrons_Change(); });
    connect(Command3D5, &QPushButton::clicked, this, [this] { Command3D5_Click(); });
    connect(cmdsave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdDelete, &QPushButton::clicked, this, [this] { cmdDelete_Click(); });
    connect(cmdcancel, &QPushButton::clicked, this, [this] { cmdcancel_Click(); });
    connect(Command3D4, &QPushButton::clicked, this, [this] { Command3D4_Click(); });
}

void frmRange::Open()
{
    // The mode must be set while this window is in use: the calendar's answer carries a mode, and
    // DatePicked drops a pick whose mode is not kModeRange.
    gFormMode = kModeRange;
    // Form_Unload is the counterpart that enables the main window again.
    Forms::EnableMain(false);
    frmRange &range = Forms::Show<frmRange>();
    range.Command3D5->setFocus();
}

void frmRange::Form_Load()
{
    setWindowState(Qt::WindowNoState);
    // A new visit is dated today; only a day picked in the calendar for this window changes it (a day picked
    // for another window does not carry over).
    SetVisitDate(ToOleDate(Clock::Today()));
    CenterOnScreen();
}

// The list is built anew on activation, which also moves the selection to the last row. A row
// chosen before the user left the window is not kept.
void frmRange::Form_Activate()
{
    RefreshRangeList();
}

// Closing from the title bar takes the same way as the Close button, so the boxes are emptied here
// as well.
void frmRange::TitleBarClose()
{
    cmdcancel_Click();
}

// Sets the stored date and the shown text together, so that the panel shows the day that will be
// saved. The number counts days: 36526 stands for 1 January 2000 and is shown as "Jan. 01, 2000".
void frmRange::SetVisitDate(double date)
{
    m_visitDate = date;
    pnlDate->setText(Format(FromOleDate(date), QStringLiteral("mmm. dd, yyyy")));
}

QLineEdit *frmRange::BoxEdit(RangeBox box) const
{
    switch (box) {
    case RangeBox::Drives:
        return txtDrives;
    case RangeBox::Irons:
        return txtIrons;
    case RangeBox::Cost:
        return txtcost;
    }
    // Reached only with a value outside the three enumerators. Callers use the result without a
    // null check, so some box has to be returned.
    return txtDrives;
}

// Shared by the three press handlers. m_rules decides from the box and the key; this method only
// carries out the answer, first dropping the key and then moving the focus.
void frmRange::KeyPressIn(RangeBox box, int &KeyAscii)
{
    const KeyPressOutcome outcome = m_rules.KeyPress(box, KeyAscii);
    if (outcome.swallow)
        KeyAscii = 0;
    // The focus can only go forward, to irons, cost or the Save button. No outcome leads back to
    // the drives box.
    switch (outcome.focus) {
    case RangeFocus::Stay:
        break;
    case RangeFocus::Irons:
        txtIrons->setFocus();
        break;
    case RangeFocus::Cost:
        txtcost->setFocus();
        break;
    case RangeFocus::Save:
        cmdsave->setFocus();
        break;
    }
}

// Runs after the key has taken effect, so the text checked is the new one. It asks m_rules, which
// keeps state from the key press, while pasted text goes to CheckBoxText, which is given only the
// box and its text.
void frmRange::KeyUpIn(RangeBox box)
{
    ApplyCheck(box, m_rules.KeyUp(box, BoxEdit(box)->text()));
}

// Shared by key release, paste and save. The two flags are independent, so a box can be emptied
// without a message. Emptying comes first, so the refused text is already gone when the message
// appears.
void frmRange::ApplyCheck(RangeBox box, const KeyUpOutcome &outcome)
{
    if (outcome.emptyBox)
        BoxEdit(box)->clear();
    if (outcome.showLimitMessage)
        MsgBox(QStringLiteral("Number Entered Cannot Exceed 499!"), MsgStyle::Exclamation,
               QStringLiteral("Range Entry"));
}

void frmRange::txtDrives_KeyPress(int &KeyAscii)
{
    KeyPressIn(RangeBox::Drives, KeyAscii);
}
void frmRange::txtIrons_KeyPress(int &KeyAscii)
{
    KeyPressIn(RangeBox::Irons, KeyAscii);
}
void frmRange::txtcost_KeyPress(int &KeyAscii)
{
    KeyPressIn(RangeBox::Cost, KeyAscii);
}
void frmRange::txtDrives_KeyUp()
{
    KeyUpIn(RangeBox::Drives);
}
void frmRange::txtIrons_KeyUp()
{
    KeyUpIn(RangeBox::Irons);
}
void frmRange::txtcost_KeyUp()
{
    KeyUpIn(RangeBox::Cost);
}

// The total is taken afresh from both boxes instead of being adjusted by the change, so the order
// of typing, deleting and clearing does not matter.
void frmRange::txtDrives_Change()
{
    txtTotal->setText(TotalText(txtDrives->text(), txtIrons->text()));
}

void frmRange::txtIrons_Change()
{
    txtTotal->setText(TotalText(txtDrives->text(), txtIrons->text()));
}

void frmRange::Command3D5_Click()
{
    // gFormMode is still the range window's code, so a pick comes back here. The calendar opens on the
    // visit's date.
    Forms::Get<frmCal>().ShowOnDate(m_visitDate);
}

// The checks come before anything is changed: an empty total, a refused box and a full table each
// leave the table, the file and the other boxes as they were.
void frmRange::cmdSave_Click()
{
    // With no total there is no visit to store, and the click is passed over without a message.
    if (txtTotal->text().isEmpty())
        return;
    // Whatever the boxes came to hold, nothing is stored that their keys would not let in.
    if (const auto refused = CheckVisitBoxes(txtDrives->text(), txtIrons->text(), txtcost->text())) {
        ApplyCheck(refused->box, refused->outcome);
        BoxEdit(refused->box)->setFocus();
        return;
    }
    if (!RecordCountFits(gRangeCount + 1, kMaxRangeVisits)) {
        MsgBox(TooManyRecordsMessage(CurrentRangeFileName(), kMaxRangeVisits), MsgStyle::Exclamation,
               QStringLiteral("Range Entry"));
        return;
    }
    // Made before the first change to the table or the count, because it is given both and is told
    // through Commit how the write went. Keep later changes to either between these two points.
    TableEdit edit(gRangeVisits, gRangeCount);
    const int count = gRangeCount + 1;
    // Records count from 1, so slot count must exist before it is assigned. With 5 visits stored,
    // count is 6, and a table whose upper bound is below 8 is enlarged to 8, keeping its records.
    if (gRangeVisits.UBound() < count + 2)
        gRangeVisits.RedimPreserve(count + 2);
    RangeRecord visit;
    visit.Drives = CInt(Val(txtDrives->text()));
    visit.Irons = CInt(Val(txtIrons->text()));
    // Stored as the box shows it, not added up again here. The boxes must therefore not be cleared
    // before this point.
    visit.Total = CInt(Val(txtTotal->text()));
    visit.Date = TaggedValue::Date(m_visitDate);
    visit.Cost = static_cast<float>(Val(txtcost->text()));
    gRangeVisits[count] = visit;
    gRangeCount = static_cast<int16_t>(count);
    // The new visit was put at the end. Sorting moves it to its place, so a visit entered late
    // under an earlier date is filed by that date.
    SortVisitsByDate(gRangeVisits, gRangeCount);

    if (const FileResult written =
            RewriteRecordFile(CurrentRangeFileName(), kRangeRecordLength, gRangeVisits, gRangeCount);
        !edit.Commit(written)) {
        // The boxes keep their text after a failed write, so the user can try again without
        // retyping. The list is rebuilt to show what the table holds now.
        ReportWriteFailure(written, QStringLiteral("Range Entry"));
        RefreshRangeList();
        return;
    }
    // The total is cleared after drives and irons, because clearing those two runs their change
    // handlers, which write the total again. The visit date is left alone, so the next visit
    // starts with the same day.
    txtDrives->clear();
    txtIrons->clear();
    txtTotal->clear();
    txtcost->clear();
    RefreshRangeList();
}

void frmRange::cmdDelete_Click()
{
    if (gRangeCount == 0)
        return;
    // List rows count from 0 and records from 1: row 2 is record 3. With no row selected
    // currentRow is -1, which gives 0 and is turned away below.
    const int selected = lstRange->currentRow() + 1;
    if (selected < 1 || selected > gRangeCount)
        return; // no visit selected: nothing to delete
    TableEdit edit(gRangeVisits, gRangeCount);
    // The last visit fills the gap and sorting restores the order. With 5 visits and the second
    // deleted, record 5 is copied to slot 2, the count drops to 4 and the four are sorted. If the
    // last one is deleted, it is copied onto itself and the lower count drops it.
    gRangeVisits[selected] = gRangeVisits[gRangeCount];
    gRangeCount = static_cast<int16_t>(gRangeCount - 1);
    SortVisitsByDate(gRangeVisits, gRangeCount);
    if (const FileResult written = ReplaceRecordFile(CurrentRangeFileName(), kRangeTempFileName, kRangeRecordLength,
                                                     gRangeVisits, gRangeCount);
        !edit.Commit(written))
        ReportWriteFailure(written, QStringLiteral("Range Entry"));
    // Needed after success and failure alike, since rows must match the table before the next
    // delete turns a row into a record number.
    RefreshRangeList();
}

void frmRange::cmdcancel_Click()
{
    txtDrives->clear();
    txtIrons->clear();
    txtTotal->clear();
    Unload();
}

// Gives back the main window that Open disabled. Leaving cancel untouched means that this window
// does not refuse to close.
void frmRange::Form_Unload(int &cancel)
{
    (void)cancel;
    Forms::EnableMain(true);
}

void frmRange::Command3D4_Click()
{
    // Pressing F1 on behalf of the user opens the window's help topic.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    // sendEvent delivers before it returns, so the event can live on the stack. The window itself
    // gets the key if no child has the focus. The focus is looked up again for the release,
    // because handling the press may have moved it.
    QCoreApplication::sendEvent(focusWidget() ? focusWidget() : this, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_F1, Qt::NoModifier);
    QCoreApplication::sendEvent(focusWidget() ? focusWidget() : this, &release);
}

void frmRange::RefreshRangeList()
{
    lstRange->clear();
    RangeSums sums;
    // The count is held to the table's upper bound, so a count that is too high cannot read past
    // the end: count 12 with bound 10 lists 10 visits.
    const int count = std::min<int>(gRangeCount, gRangeVisits.UBound());
    for (int i = 1; i <= count; ++i) {
        const RangeRecord &visit = gRangeVisits[i];
        // Adds the stored total of the visit, not drives plus irons, so the sums agree with the
        // lines listed.
        sums.add(visit.Drives, visit.Irons, visit.Total, visit.Cost);
        lstRange->addItem(VisitLine(visit.Date.toDouble(), visit.Drives, visit.Irons, visit.Total, visit.Cost));
    }
    // The last row is selected, so Delete has a visit to act on straight away. An empty list keeps
    // no selection.
    if (lstRange->count() > 0)
        lstRange->setCurrentRow(lstRange->count() - 1);
    pnldrives->setText(QString::number(sums.drives));
    pnlirons->setText(QString::number(sums.irons));
    pnltotal->setText(QString::number(sums.total));
    pnlcost->setText(MoneyText(sums.cost));
}

// The signal reaches every window connected to it, so a pick made for another mode is ignored and
// leaves this visit's date alone.
void frmRange::DatePicked(int mode, double oleDate, int)
{
    if (mode != kModeRange)
        return;
    // The window must be enabled before the focus is set below, because a disabled window's boxes
    // cannot take it. The user then goes on with the drives box.
    setEnabled(true);
    SetVisitDate(oleDate);
    activateWindow();
    txtDrives->setFocus();
}
