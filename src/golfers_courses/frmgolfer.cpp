/*
 * Shows the owner and the other golfers as option buttons and lets one be added, deleted or made
 * the golfer in use. optbutton, pnlsex and m_optionTops run in parallel: element 0 is the owner,
 * and element i belongs to gGolfers[i], so a change in the table's order calls for a rebuild.
 * gFormMode must be set before the window loads, because Form_Load lays it out by that mode. A
 * click only notes a choice in gCurrentGolfer; Apply carries it out, and unloading sets the
 * variable back to the golfer in use. gGolferButtonCount holds the index of the last option, which
 * the dialogs' answers about a new golfer rely on.
 */
#include "golfers_courses/frmgolfer.h"

#include "golfers_courses/frmsex.h"
#include "golfers_courses/golfer_logic.h"
#include "golfers_courses/golfer_store.h"
#include "golfers_courses/h9or18.h"
#include "model/app_state.h"
#include "model/legacy_text.h"
#include "model/record_files.h"
#include "model/table_edit.h"
#include "platform/key_adapter.h"
#include "platform/msgbox.h"
#include "platform/paint3d.h"
#include "platform/screen_font.h"
#include "platform/text_box.h"
#include "platform/twips.h"
#include "platform/view_controls.h"
#include "platform/write_failure.h"
#include "session/golfer_switch.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace golfers;

namespace {
// Positions and sizes are in twips, 1440 to the inch. An option ends at 420 + 3225 = 3645, which
// leaves 165 free before the labels begin at 3810.
constexpr int kOptionLeft = 420;
constexpr int kOptionWidth = 3225;
constexpr int kLabelLeft = 3810;
constexpr int kLabelWidth = 525;
constexpr int kLabelHeight = 315;
// A golfer's label stands this far below the top of his option, level with his name.
constexpr int kLabelOffset = GolferListGeometry{}.labelOffset;

QFont SansSerif()
{
    return ScreenFont(QStringLiteral("MS Sans Serif"), 8.25);
}

} // namespace

frmgolfer::frmgolfer()
{
    SetBorderStyle(BorderStyle::FixedDialog, false);
    SetClientSizeTwips(this, 4380, kDesignedClientHeight);
    HelpContextID = 422;
    setFont(SansSerif());

    pnl5 = MakeTwipsLabel(this, QStringLiteral("Type in Golfer's Name and Press Enter "), 90, 240, 4215, 285);
    pnl5->setIndent(3); // its first letter stands clear of the sunken frame drawn round it in add mode
    Panel3D1 = MakeTwipsLabel(this, QStringLiteral("Golfer's Name"), 30, 780, 1125, 225);
    Text1 = MakeTwipsTextBox(this, 1200, 750, 3045, 255);
    SetMaxLength(Text1, 25);
    HoldToStorableText(Text1);
    Text1->setStyleSheet(QStringLiteral("background-color: rgb(192,192,192);"));
    AttachKeyEvents(Text1, {nullptr, [this](int &k) { Text1_KeyPress(k); }, nullptr});

    // The owner's option and label are made here and kept for the life of the window, so other
    // methods can use element 0 without checking. Form_Load gives them their text and place.
    optbutton.append(MakeOption(0, 1200, QString(), true));
    m_optionTops.append(1200);
    pnlsex.append(MakeSexLabel(0, 1350, QString()));

    Command3D3 = MakeTwipsButton(this, QStringLiteral("&Delete"), 150, 5400, 1245, kButtonHeight);
    cmdapply = MakeTwipsButton(this, QStringLiteral("&Apply"), 1590, 5400, 1245, kButtonHeight);
    Command3D2 = MakeTwipsButton(this, QStringLiteral("&Cancel"), 3000, 5400, 1245, kButtonHeight);
    connect(Command3D3, &QPushButton::clicked, this, [this] { Command3D3_Click(); });
    connect(cmdapply, &QPushButton::clicked, this, [this] { cmdapply_click(); });
    connect(Command3D2, &QPushButton::clicked, this, [this] { Command3d2_Click(); });
}

// The index is bound into the click handler for good. An option must therefore be made anew, not
// reused, when its golfer moves to another place in the table.
QRadioButton *frmgolfer::MakeOption(int index, int top, const QString &caption, bool enabled)
{
    auto *option = new QRadioButton(caption, this);
    SetTwipsGeometry(option, kOptionLeft, top, kOptionWidth, kOptionHeight);
    option->setEnabled(enabled);
    // Radio buttons have no double-click signal of their own, so the window watches their events
    // in eventFilter.
    option->installEventFilter(this);
    connect(option, &QRadioButton::clicked, this, [this, index] { optbutton_Click(index); });
    // A child added to a window that is already on screen stays hidden until it is shown. This
    // matters for options added by AddGolfer and RebuildGolferOptions.
    option->setVisible(true);
    return option;
}

QLabel *frmgolfer::MakeSexLabel(int index, int top, const QString &text)
{
    (void)index;
    QLabel *label = MakeTwipsLabel(this, text, kLabelLeft, top, kLabelWidth, kLabelHeight);
    label->setVisible(true);
    return label;
}

// Fills the window for the mode in gFormMode: places the owner, appends an option and a label for
// each golfer in the table, marks the one in use and then sets the buttons below. It appends to
// the lists, so it expects them to hold only the owner.
void frmgolfer::Form_Load()
{
    const bool selectMode = gFormMode == kGolferSelectMode;
    const int n = gGolferCount;
    const GolferListGeometry geometry =
        LayoutGolferList(selectMode ? GolferWindowMode::Select : GolferWindowMode::Add, n);

    // The owner is not in gGolfers; his sex and holes type come from the first owner settings
    // record and his name from gOwnerName.
    const OwnerSettingsRecord &owner = gOwnerSettings[1];
    pnlsex[0]->setText(SexHolesText(owner.SexCode, owner.HolesMode));
    optbutton[0]->setText(gOwnerName);
    Forms::EnableMain(false);

    // In add mode the existing golfers are only shown, not chosen, so their options are disabled.
    // The mark on the golfer in use is still set by code.
    optbutton[0]->setEnabled(selectMode);
    pnlsex[0]->setEnabled(selectMode);
    SetTwipsGeometry(optbutton[0], kOptionLeft, geometry.ownerOptionTop, kOptionWidth, kOptionHeight);
    m_optionTops[0] = geometry.ownerOptionTop;
    SetTwipsGeometry(pnlsex[0], kLabelLeft, geometry.ownerLabelTop, kLabelWidth, kLabelHeight);
    // In add mode the window keeps the designed height that the constructor gave it.
    if (selectMode)
        SetClientSizeTwips(this, 4380, geometry.clientHeight());

    // The golfer in use is found by his number, whatever his place in the list.
    const int inUse = GolferInUseIndex();
    // Stays -1 if no golfer in the table is in use; the owner is then selected after the loop.
    int selected = -1;
    for (int i = 1; i <= n; ++i) {
        const GolferRecord &golfer = gGolfers[i];
        optbutton.append(MakeOption(i, geometry.optionTop(i), golfer.Name.str(), selectMode));
        m_optionTops.append(geometry.optionTop(i));
        pnlsex.append(MakeSexLabel(i, geometry.optionTop(i) + kLabelOffset,
                                   SexHolesText(golfer.SexCode.toInt(), golfer.HolesMode)));
        if (i == inUse) {
            // Comes after the append, because SelectOption ignores an index that is not yet in
            // optbutton.
            SelectOption(i);
            selected = i;
        }
    }

    // The buttons keep their own left edge, read back from pixels, and only move down to the row
    // that the length of the list calls for.
    for (QPushButton *button : {Command3D3, cmdapply, Command3D2})
        SetTwipsGeometry(button, PixelsToTwips(button->x()), geometry.buttonRowTop, 1245, kButtonHeight);
    // Must follow the loop above, which has just put Cancel in the common row. In add mode it is
    // the one button left visible and has a place of its own.
    if (!selectMode)
        SetTwipsGeometry(Command3D2, 3000, geometry.closeButtonTop, 1245, kButtonHeight);

    if (selected < 0)
        SelectOption(0);
    // Equal to the index of the last option, as the owner is element 0. AddGolfer counts on from
    // here.
    gGolferButtonCount = TaggedValue::Integer(static_cast<int16_t>(n));
}

// The stored top has to move with the option, because the places of later options are worked out
// from m_optionTops and not from the widgets.
void frmgolfer::MoveOwnerOption(int top)
{
    SetTwipsGeometry(optbutton[0], kOptionLeft, top, kOptionWidth, kOptionHeight);
    m_optionTops[0] = top;
}

// The name box is visible only in add mode. There it gets the focus whenever the window becomes
// active, so the next name can be typed at once.
void frmgolfer::Form_Activate()
{
    if (Text1->isVisible() && Text1->isEnabled())
        Text1->setFocus();
}

void frmgolfer::Form_Paint()
{
    Draw3DFrame(*this);
    Paint3DControls(*this);
}

void frmgolfer::TitleBarClose()
{
    Command3d2_Click();
}

// setChecked does not send the clicked signal, so the click handler is called directly. Without
// that the mark would move but gCurrentGolfer and the caption would not. An index outside the list
// changes nothing.
void frmgolfer::SelectOption(int index)
{
    if (index < 0 || index >= optbutton.size())
        return;
    optbutton[index]->setChecked(true);
    optbutton_Click(index);
}

// The caption is kept beside the index because SwitchGolfer is given both.
void frmgolfer::optbutton_Click(int index)
{
    gCurrentGolfer = static_cast<int16_t>(index);
    m_selectedCaption = optbutton[index]->text();
}

void frmgolfer::optbutton_DblClick(int index)
{
    // The first click of the double click has chosen the golfer; make sure, then apply him.
    if (optbutton[index]->isEnabled() && !optbutton[index]->isChecked())
        SelectOption(index);
    cmdapply_click();
}

// Finds the index of the option that was double-clicked. Returning true keeps the event from the
// button itself; disabled options and other events go on to the base class.
bool frmgolfer::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        for (int i = 0; i < optbutton.size(); ++i)
            if (watched == optbutton[i] && optbutton[i]->isEnabled()) {
                // Applying can unload the window, so the loop is left at once and the options are
                // not touched again.
                optbutton_DblClick(i);
                return true;
            }
    }
    return Form::eventFilter(watched, event);
}

void frmgolfer::Text1_KeyPress(int &KeyAscii)
{
    // 13 is the Enter key. It is set to 0 so that the box does not handle it as well.
    if (KeyAscii == 13) {
        KeyAscii = 0;
        AddGolfer();
    }
}

// Adds the golfer to the table in memory and to the screen, then leaves the questions about him to
// frmsex. No file is written here. The checks come first, so a refused name leaves the counts
// unchanged.
void frmgolfer::AddGolfer()
{
    const QString name = Trim(Text1->text());
    if (name.isEmpty())
        return; // an empty name, or one of blanks only, adds nothing
    // The owner is not part of gGolferCount; the nine in the message are he and eight others.
    if (gGolferCount + 1 > golfers::kMaxGolfers) {
        MsgBox(QStringLiteral("Only 9 Golfers allowed."), MsgStyle::OkOnly, QStringLiteral("Add a Golfer"));
        Panel3D1->setVisible(false);
        pnl5->setVisible(false);
        Text1->setVisible(false);
        Forms::EnableMain(true);
        Unload();
        return;
    }
    // A new golfer gets the next number whose files are not on disk, so that he never inherits files
    // left behind (for example by a restore).
    const int number = NextGolferNumber(gLastGolferNumber, GolferFilesExist);
    // 0 means that no number was found.
    if (number == 0) {
        MsgBox(QStringLiteral("No golfer number is free. A new golfer cannot be added."), MsgStyle::OkOnly,
               QStringLiteral("Add a Golfer"));
        return;
    }

    gGolferCount = static_cast<int16_t>(gGolferCount + 1);
    // m is the index of the new option. With two golfers listed the count is 2, so m is 3 and the
    // option goes one spacing below m_optionTops[2]. This holds only while the count matches the
    // last element of the lists.
    const int m = gGolferButtonCount.toInt() + 1;
    gGolferButtonCount = TaggedValue::Integer(static_cast<int16_t>(m));
    const int top = m_optionTops[m - 1] + kOptionSpacing;
    optbutton.append(MakeOption(m, top, name, false));
    m_optionTops.append(top);
    pnlsex.append(MakeSexLabel(m, top + kLabelOffset, QString()));

    // Kept so that the search for the next golfer's number is given this one.
    gLastGolferNumber = number;
    GolferRecord golfer; // a new record: entered index 0, unused bytes zero
    golfer.Name.set(name);
    golfer.Number = static_cast<int16_t>(number);
    golfer.HandicapEnabled = 0;
    golfer.EnteredIndex = 0;
    gGolfers[gGolferCount] = golfer;

    // Comes last, because the answers are shown through gGolferButtonCount and the new label,
    // which must both exist by then.
    Forms::Show<frmsex>();
}

// The newest golfer is the last option, so gGolferButtonCount points to his label. The name box is
// emptied for the next name.
void frmgolfer::ShowNewGolferSex(const QString &letter)
{
    const int m = gGolferButtonCount.toInt();
    if (m >= 0 && m < pnlsex.size())
        pnlsex[m]->setText(letter);
    Text1->clear();
}

// Adds to the text already on the label, so the sex letter must come first: "F" and then 9 give
// "F9". In the other order the letter would replace the number.
void frmgolfer::ShowNewGolferHoles(int holes)
{
    const int m = gGolferButtonCount.toInt();
    if (m >= 0 && m < pnlsex.size())
        pnlsex[m]->setText(pnlsex[m]->text() + QString::number(holes));
}

// Refuses the owner and the golfer in use, asks, and then removes the record before the files. The
// golfer's own files go only after the shortened list has been written, so a failed write leaves
// them in place.
void frmgolfer::Command3D3_Click()
{
    if (gCurrentGolfer == 0) {
        MsgBox(QStringLiteral("The owner of the program cannot be deleted."), MsgStyle::OkOnly,
               QStringLiteral("Delete a Golfer"));
        return;
    }
    if (gCurrentGolfer == GolferInUseIndex()) {
        MsgBox(QStringLiteral("Cannot Delete - Program is using this Golfer."), MsgStyle::OkOnly,
               QStringLiteral("Delete a Golfer"));
        return;
    }
    if (MsgBox(QStringLiteral("DELETE This Golfer and all his/her Records?"), MsgStyle::YesNo | MsgStyle::Critical,
               QStringLiteral("Delete")) != MsgAnswer::Yes)
        return;

    TableEdit edit(gGolfers, gGolferCount);
    const int k = gCurrentGolfer;
    // Read before the record is overwritten, because DeleteGolferFiles needs it afterwards.
    const int number = gGolfers[k].Number;
    gGolfers[k] = gGolfers[gGolferCount]; // the last golfer fills the gap
    gGolferCount = static_cast<int16_t>(gGolferCount - 1);
    // With five golfers and the second deleted, the fifth is now in slot 2 and the count is 4;
    // sorting puts the names in order again. Golfers may change their index by this, but not their
    // number.
    SortGolfersByName(gGolfers, gGolferCount);
    if (const FileResult written =
            ReplaceRecordFile(kGolferFileName, kGolferTempFileName, kGolferRecordLength, gGolfers, gGolferCount);
        !edit.Commit(written)) {
        ReportWriteFailure(written, QStringLiteral("Delete a Golfer"));
        return;
    }
    DeleteGolferFiles(number);
    RebuildGolferOptions();
}

// Makes all options but the owner's anew from the table, since sorting may have changed which
// golfer an index means. Each top is the one before plus the spacing, so golfer 3 stands three
// spacings below the owner.
void frmgolfer::RebuildGolferOptions()
{
    for (int i = static_cast<int>(optbutton.size()) - 1; i >= 1; --i) {
        delete optbutton[i];
        delete pnlsex[i];
    }
    optbutton.resize(1);
    pnlsex.resize(1);
    m_optionTops.resize(1);
    int top = m_optionTops[0];
    for (int i = 1; i <= gGolferCount; ++i) {
        top += kOptionSpacing;
        const GolferRecord &golfer = gGolfers[i];
        optbutton.append(MakeOption(i, top, golfer.Name.str(), true));
        m_optionTops.append(top);
        pnlsex.append(MakeSexLabel(i, top + kLabelOffset, SexHolesText(golfer.SexCode.toInt(), golfer.HolesMode)));
    }
    gGolferButtonCount = TaggedValue::Integer(gGolferCount);
    // Looked up again because sorting may have moved the golfer in use. It also replaces the index
    // of the deleted golfer in gCurrentGolfer.
    SelectOption(GolferInUseIndex());
}

// If the switch fails, the window stays open so that another golfer can be chosen. The switch must
// come before Unload, because Form_Unload sets gCurrentGolfer back to the golfer in use.
void frmgolfer::cmdapply_click()
{
    const GolferSwitchResult result = SwitchGolfer(gCurrentGolfer, m_selectedCaption);
    if (!result.ok) {
        ReportGolferFilesFailure(result.message);
        return;
    }
    Forms::EnableMain(true);
    Unload();
}

// Drops a choice that was not applied, through Form_Unload. Golfers already added or deleted stay
// so.
void frmgolfer::Command3d2_Click()
{
    Unload();
}

void frmgolfer::Form_Unload(int &cancel)
{
    (void)cancel;
    // Whatever option was clicked, the golfer in use stays the one whose files are loaded.
    gCurrentGolfer = static_cast<int16_t>(GolferInUseIndex());
    // While a new golfer's questions are still open, the last of them enables the main window.
    if (!Forms::IsLoaded<frmsex>() && !Forms::IsLoaded<h9or18>())
        Forms::EnableMain(true);
}

frmgolfer &PrepareGolfersWindowToAdd()
{
    gFormMode = kGolferAddMode;
    frmgolfer &window = Forms::Get<frmgolfer>();
    window.SetCaption(QStringLiteral("Add a Golfer"));
    window.Command3D3->setVisible(false);
    window.cmdapply->setVisible(false);
    window.Panel3D1->setVisible(true);
    window.pnl5->setVisible(true);
    window.Text1->setVisible(true);
    SetTag(window.cmdapply, QString());
    SetTag(window.Panel3D1, QString());
    SetTag(window.pnl5, QStringLiteral("3d"));
    SetTag(window.Text1, QStringLiteral("3d"));
    // Done after the window is loaded, because Form_Load sets the owner's place itself and would
    // undo an earlier move.
    window.MoveOwnerOption(1230);
    window.optbutton[0]->setText(gOwnerName);
    return window;
}

// As in add mode, gFormMode is set before Forms::Get. The owner's option is not moved here and
// stays where Form_Load put it.
frmgolfer &PrepareGolfersWindowToSelect()
{
    gFormMode = kGolferSelectMode;
    frmgolfer &window = Forms::Get<frmgolfer>();
    window.SetCaption(QStringLiteral("Select / Delete a Golfer"));
    window.Command3D3->setVisible(true);
    window.cmdapply->setVisible(true);
    window.Panel3D1->setVisible(false);
    window.pnl5->setVisible(false);
    window.Text1->setVisible(false);
    SetTag(window.Panel3D1, QString());
    // Takes back the mark that add mode sets on the prompt and the name box, which are hidden
    // here.
    SetTag(window.pnl5, QString());
    SetTag(window.Text1, QString());
    window.optbutton[0]->setText(gOwnerName);
    return window;
}
