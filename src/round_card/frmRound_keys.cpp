// The round window's strokes and putts cells: their keys, mouse and focus handed to the entry rules.
#include "round_card/frmRound.h"

#include "model/app_state.h"
#include "platform/list_box.h"
#include "round_card/frmRound_parts.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>

using namespace round_card;
using namespace frm_round_parts;

// ---- Strokes and putts ----

namespace {

// Gives the press codes the MouseDown handlers take: 1 left, 2 right, 4 middle. A button outside
// these three, such as a side button, becomes 0.
int MouseButtonOf(const QMouseEvent &event)
{
    switch (event.button()) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}

} // namespace

// Finds the control for a focus place of the entry rules. The range test comes before the casts to
// size_t, so a negative item can't become a huge index. Item 0, the heading, and places outside
// the two columns give nullptr, which ApplyEntry takes as no cell to move to.
QLineEdit *frmRound::EntryCellWidget(const round_entry::EntryFocus &focus) const
{
    using round_entry::FocusPlace;
    if (focus.item < 1 || focus.item >= kGridItems)
        return nullptr;
    if (focus.place == FocusPlace::Strokes)
        return st[size_t(focus.item)];
    if (focus.place == FocusPlace::Putts)
        return putt[size_t(focus.item)];
    return nullptr;
}

// Each key, press or focus change of a cell passes through here. The controls are read first,
// since the rules work on their own copy of the card and ApplyEntry writes the whole card back:
// text not read beforehand would be overwritten. The holes mode is a global, so it is handed over
// again each time.
void frmRound::RunEntry(const std::function<void()> &rule)
{
    ReadCard();
    m_keys.setHolesMode(gHolesMode);
    m_keys.ReadCard(m_card);
    rule();
    ApplyEntry();
}

void frmRound::ApplyEntry()
{
    using round_entry::CellColour;
    using round_entry::EntryColumn;
    // The rules' cells go into m_card first and from there to the controls. Colours and carets
    // follow the texts, because QLineEdit::setText drops the selection and puts the cursor at the
    // end.
    m_keys.WriteCard(m_card, gScoreTypeCounts);
    WriteCard();
    const QColor windowText = Bgr(0x000000);
    const QColor windowBack = Bgr(0xFFFFFF);
    for (int g = 1; g < kGridItems; ++g) {
        for (EntryColumn column : {EntryColumn::Strokes, EntryColumn::Putts}) {
            QLineEdit *e = column == EntryColumn::Strokes ? st[size_t(g)] : putt[size_t(g)];
            const round_entry::EntryCell &cell = m_keys.cell(column, g);
            const QColor design = IsSumCell(g) ? QColor(255, 0, 0) : windowText;
            // A hidden cell keeps its text and is only painted in white. WindowText makes even a
            // sum cell black; any other state leaves the design colour, red for sum cells.
            SetRole(e, QPalette::Text,
                    cell.colour == CellColour::Hidden       ? windowBack
                    : cell.colour == CellColour::WindowText ? windowText
                                                            : design);
            // With selStart 0 and selLength 2, a cell showing 12 has both digits selected; with
            // selLength 0 only the caret moves.
            if (cell.selLength > 0)
                e->setSelection(cell.selStart, cell.selLength);
            else
                e->setCursorPosition(cell.selStart);
        }
    }
    // The focus where the rules put it.
    const round_entry::EntryFocus focus = m_keys.focus();
    QWidget *target = focus.place == round_entry::FocusPlace::CourseCombo ? static_cast<QWidget *>(cboCourse)
                                                                          : EntryCellWidget(focus);
    // Without a target, or with one that is disabled or hidden, the focus stays where it is.
    if (target && QApplication::focusWidget() != target && target->isEnabled() && !target->isHidden()) {
        // setFocus raises the cells' focus events while it runs. The flag makes EntryEvent answer
        // them without running a rule, which would otherwise start a second RunEntry inside this
        // one.
        m_movingFocus = true;
        target->setFocus(Qt::OtherFocusReason);
        m_movingFocus = false;
    }
    // Comes last, because difcal and difcal9 work on the controls, which must already hold the new
    // values.
    if (m_keys.TakeRecalculation())
        Recalculate();
}

void frmRound::Recalculate()
{
    // Any mode other than 18 takes the nine-hole calculation.
    if (gHolesMode == 18)
        difcal();
    else
        difcal9();
}

// True means the event was dealt with here. Focus events count only for strokes and putts cells,
// presses also for the header boxes and their labels.
bool frmRound::EntryEvent(QObject *watched, QEvent *event)
{
    using round_entry::EntryColumn;
    const QEvent::Type type = event->type();
    if (type != QEvent::FocusIn && type != QEvent::FocusOut && type != QEvent::MouseButtonPress)
        return false;
    // The position found is the grid item the handlers get, not the hole number: hole 10 arrives
    // as 11.
    for (int g = 1; g < kGridItems; ++g) {
        for (EntryColumn column : {EntryColumn::Strokes, EntryColumn::Putts}) {
            QLineEdit *cell = column == EntryColumn::Strokes ? st[size_t(g)] : putt[size_t(g)];
            if (watched != cell)
                continue;
            // Presses are handled before the cast to QFocusEvent below, which is valid only for
            // the two focus types.
            if (type == QEvent::MouseButtonPress) {
                const int button = MouseButtonOf(*static_cast<QMouseEvent *>(event));
                if (column == EntryColumn::Strokes)
                    st_MouseDown(g, button);
                else
                    putt_MouseDown(g, button);
                return true;
            }
            // A message box or another window taking the keyboard for a while moves no focus, nor do the
            // rules' own moves, which they already know.
            const auto reason = static_cast<QFocusEvent *>(event)->reason();
            if (m_movingFocus || reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
                return true;
            // Tabbing from one cell to another runs the rules twice: FocusLeft for the old cell,
            // then FocusArrived for the new one.
            if (type == QEvent::FocusIn)
                RunEntry([this, column, g] { m_keys.FocusArrived(column, g); });
            else
                RunEntry([this] { m_keys.FocusLeft(); });
            return true;
        }
    }
    if (type != QEvent::MouseButtonPress)
        return false;
    const int button = MouseButtonOf(*static_cast<QMouseEvent *>(event));
    if (watched == txtfee)
        txtfee_MouseDown(button);
    else if (watched == txtnotes->viewport())
        txtnotes_MouseDown(button);
    else if (watched == txtRating)
        txtRating_MouseDown(button);
    else if (watched == txtslope)
        txtslope_MouseDown(button);
    else if (watched == Label17)
        Label17_MouseDown(button);
    else if (watched == Label18)
        Label18_MouseDown(button);
    else if (watched == Label19)
        Label19_MouseDown(button);
    else
        return false;
    return true;
}

void frmRound::st_KeyDown(int index, int keyCode, int shift)
{
    // Both calls share one RunEntry, so the card is read and written back once for the key.
    RunEntry([&] {
        // The cell the key went down in has the focus, whatever the rules last heard.
        if (!(m_keys.focus() == round_entry::EntryFocus{round_entry::FocusPlace::Strokes, index}))
            m_keys.FocusArrived(round_entry::EntryColumn::Strokes, index);
        m_keys.StrokesKeyDown(index, keyCode, shift);
    });
}

void frmRound::st_KeyPress(int index, int &keyAscii)
{
    int ch = keyAscii;
    // The rule's answer replaces the typed character for the caller, after the card and the focus
    // have been updated.
    RunEntry([&] { ch = m_keys.StrokesKeyPress(index, ch); });
    keyAscii = ch;
}

void frmRound::st_KeyUp(int index, int keyCode, int shift)
{
    RunEntry([&] { m_keys.StrokesKeyUp(index, keyCode, shift); });
}

void frmRound::st_MouseDown(int index, int)
{
    // Worked out before the rules run, with the same test HeaderBoxPressed uses for the header
    // boxes. The button is ignored, so a right press acts like a left one.
    const bool guard = round_entry::CourseStillToPick(gFormMode, tcname->text(), cboCourse->Text());
    RunEntry([&] { m_keys.CellMouseDown(round_entry::EntryColumn::Strokes, index, guard); });
}

void frmRound::putt_KeyDown(int index, int keyCode, int shift)
{
    RunEntry([&] {
        // As for strokes, the rules are told of the arrival only when their focus is not already
        // on this putts cell.
        if (!(m_keys.focus() == round_entry::EntryFocus{round_entry::FocusPlace::Putts, index}))
            m_keys.FocusArrived(round_entry::EntryColumn::Putts, index);
        m_keys.PuttsKeyDown(index, keyCode, shift);
    });
}

void frmRound::putt_KeyPress(int index, int &keyAscii)
{
    int ch = keyAscii;
    RunEntry([&] { ch = m_keys.PuttsKeyPress(index, ch); });
    keyAscii = ch;
}

void frmRound::putt_KeyUp(int index, int keyCode, int shift)
{
    RunEntry([&] { m_keys.PuttsKeyUp(index, keyCode, shift); });
}

void frmRound::putt_MouseDown(int index, int)
{
    const bool guard = round_entry::CourseStillToPick(gFormMode, tcname->text(), cboCourse->Text());
    RunEntry([&] { m_keys.CellMouseDown(round_entry::EntryColumn::Putts, index, guard); });
}
