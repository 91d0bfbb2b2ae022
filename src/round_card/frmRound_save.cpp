// The round window's Save, Delete and Print.
#include "round_card/frmRound.h"

#include "handicap/handicap_display.h"
#include "handicap/handicap_procedures.h"
#include "model/app_state.h"
#include "model/record_files.h"
#include "model/table_edit.h"
#include "pickers/frmCal.h"
#include "platform/list_box.h"
#include "platform/msgbox.h"
#include "platform/write_failure.h"
#include "round_card/card_course.h"
#include "round_card/card_show.h"
#include "round_card/frmsaved.h"
#include "round_card/round_save.h"
#include "round_card/score_card_print.h"
#include "session/app_events.h"
#include "statistics/course_average.h"

#include <QLineEdit>
#include <QPlainTextEdit>

using namespace round_card;

namespace {

// The starting index an 18-hole golfer's first rounds carry, by sex code; nothing for another code.
std::optional<float> StartingIndex(int sexCode)
{
    if (sexCode == 2)
        return 36.4f;
    if (sexCode == 3)
        return 40.4f;
    return std::nullopt;
}

// The round history and the current index, once, by the golfer's holes mode.
void RebuildAndIndex()
{
    if (gHolesMode == 18) {
        RebuildRoundHistory18();
        CalcHandicapIndex18();
    } else if (gHolesMode == 9) {
        RebuildRoundHistory9();
        CalcHandicapIndex9();
    }
}

// The index again from the rounds as they are, after a failed write put them back.
void IndexAgain()
{
    if (gHolesMode == 18)
        CalcHandicapIndex18();
    else if (gHolesMode == 9)
        CalcHandicapIndex9();
}

const QString kSaveTitle = QStringLiteral("Save");
const QString kDeleteTitle = QStringLiteral("Delete");

} // namespace

bool frmRound::Command5_Click()
{
    // A hole note still being typed goes with the round, as the editor's Ok would have put it on the card:
    // the save prompts of Close, of the title bar and of the main window's close reach here with it open.
    PutNoteOnCard();
    if (gFormMode == kModeRoundsList)
        gFormMode = kModeStoredRound;
    const bool adding = gFormMode == kModeAddRound;
    if (!adding)
        gSaveIndex = int16_t(m_card.ShownListIndex + 1);
    gRefreshPending = 1;

    ReadCard();
    if (const std::optional<round_save::SaveRefusal> refusal = round_save::CheckCard(m_card, gFormMode, gHolesMode)) {
        MsgBox(refusal->message.text, refusal->message.style, refusal->message.title);
        if (refusal->focus == round_save::SaveFocus::Rating)
            txtRating->setFocus(Qt::OtherFocusReason);
        else if (refusal->focus == round_save::SaveFocus::Slope)
            txtslope->setFocus(Qt::OtherFocusReason);
        else if (refusal->focus == round_save::SaveFocus::Fee)
            txtfee->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // A stored round is saved only onto the round the card shows.
    if (!adding && (gSaveIndex < 1 || gSaveIndex > gRoundCount || gSaveIndex > gRounds.UBound()))
        return false;
    if (const auto limit =
            round_save::CheckLimits(gFormMode, gRoundCount, gLastRoundId, adding ? 0 : gRounds[gSaveIndex].Id,
                                    gHoleNoteRecords, gHoleNoteCount, gHoleNotes)) {
        MsgBox(limit->text, limit->style, limit->title);
        return false;
    }

    // Everything below is put back when a file cannot be written.
    const TaggedValue indexBefore = gHandicapIndex;
    const int16_t lastIdBefore = gLastRoundId;
    TableEdit roundsEdit(gRounds, gRoundCount);
    TableEdit notesEdit(gHoleNoteRecords, gHoleNoteCount);

    const std::optional<double> picked = PickedDateForCard();
    const double newDate = adding ? picked.value_or(gCalendarDate.toDouble()) : 0;
    // A date before the earliest round: the index of a golfer's first rounds.
    if (gRoundCount > 1) {
        const double earliest = gRounds[1].Date.toDouble();
        if (!adding && picked && *picked < earliest) {
            if (gHolesMode == 18)
                if (const std::optional<float> start = StartingIndex(gGolferSexCode)) {
                    const int selected = rndlst->ListIndex() + 1;
                    if (selected >= 1 && selected <= gRoundCount)
                        gRounds[selected].IndexAtRound = *start;
                    gHandicapIndex = *start;
                }
            Recalculate();
        } else if (adding && newDate < earliest) {
            gHandicapIndex = TaggedValue::Integer(100);
            Recalculate();
        }
        ReadCard();
    }

    int slot = gSaveIndex;
    if (!adding) {
        gSavedRoundId = gRounds[gSaveIndex].Id;
    } else {
        gLastRoundId = int16_t(gLastRoundId + 1);
        gRoundCount = int16_t(gRoundCount + 1);
        if (gRounds.UBound() < gRoundCount + 2)
            gRounds.RedimPreserve(gRoundCount + 2);
        slot = gRoundCount;
        gRounds[slot] = RoundRecord{}; // a new round starts from a zeroed record
    }
    RoundRecord &r = gRounds[slot];
    const bool courseKnown = gCurrentCourse >= 1 && gCurrentCourse <= gCourses.UBound();
    if (adding) {
        r.Id = gLastRoundId;
        r.CourseHoles = gCourseHoles;
        if (courseKnown)
            for (int g = 1; g <= 19; ++g) {
                r.Par[g] = gCourses[gCurrentCourse].Par[g];
                r.Yards[g] = gCourses[gCurrentCourse].Yards[g];
                r.HoleHandicap[g] = gCourses[gCurrentCourse].HoleHandicap[g];
            }
    }
    round_save::FillFromCard(r, m_card, {gFormMode, gHolesPlayed.toInt(), &gScoreTypeCounts});
    if (adding)
        r.Date = TaggedValue::Date(newDate);
    else if (picked)
        r.Date = TaggedValue::Date(*picked);
    if (r.Date.toDouble() > gRounds[1].Date.toDouble()) {
        r.CourseHandicap = float(m_card.CardCourseHandicap);
    } else if (gHolesMode == 18) {
        // The earliest round carries at most the starting index.
        const std::optional<float> start = StartingIndex(gGolferSexCode);
        if (start && gHandicapIndex.toDouble() > double(*start))
            gHandicapIndex = *start;
    }
    r.IndexAtRound = float(gHandicapIndex.toDouble());
    if (adding && courseKnown) {
        r.CourseName = gCourses[gCurrentCourse].Name;
        r.CourseHoles = gCourses[gCurrentCourse].HoleCount;
    }
    const int roundId = r.Id;

    round_save::MergeHoleNotes(gHoleNoteRecords, gHoleNoteCount, roundId, gHoleNotes);
    if (gHolesMode == 18 && gRoundCount >= 1)
        if (const std::optional<float> start = StartingIndex(gGolferSexCode))
            gRounds[1].IndexAtRound = *start;
    round_save::SortRoundsByDate(gRounds, gRoundCount);
    RebuildAndIndex();

    // The round file in place and the notes through their temporary file, committed together: both or
    // neither, whatever happens on the way.
    round_save::SortNotesByRound(gHoleNoteRecords, gHoleNoteCount);
    const RecordFileWrite writes[] = {
        RewriteRecordWrite(CurrentRoundFileName(), kRoundRecordLength, gRounds, gRoundCount),
        ReplaceRecordWrite(CurrentNoteFileName(), kNoteTempFileName, kHoleNoteRecordLength, gHoleNoteRecords,
                           gHoleNoteCount)};
    const FileResult written = CommitRecordFiles(writes);
    (void)notesEdit.Commit(written);
    if (!roundsEdit.Commit(written)) {
        gLastRoundId = lastIdBefore;
        gHandicapIndex = indexBefore;
        IndexAgain();
        ReportWriteFailure(written, kSaveTitle, QStringLiteral("The round was not saved."));
        return false;
    }

    if (adding) {
        gCalendarClosed = 0;
        return AfterNewRoundSaved();
    }
    gDataChanged = 0;
    AfterStoredRoundSaved();
    return true;
}

void frmRound::AfterStoredRoundSaved()
{
    if (!f1->isHidden())
        SuppressSavedNotice = 1;
    if (SuppressSavedNotice == 0)
        Forms::Show<frmsaved>();
    SuppressSavedNotice = 0;
    FillRoundList();
    int listIndex = -1;
    for (int k = 1; k <= gRoundCount; ++k)
        if (gRounds[k].Id == gSavedRoundId) {
            listIndex = k - 1;
            break;
        }
    gCalendarClosed = 0;
    m_pick.reset();
    SelectRound(listIndex);
    gDataChanged = 0;
}

void frmRound::SelectRound(int listIndex)
{
    if (listIndex < 0)
        return;
    rndlst->SetListIndex(listIndex); // its click puts the round on the card
}

bool frmRound::AfterNewRoundSaved()
{
    for (int k = 0; k <= 18; ++k)
        gHoleNotes[k].clear();
    m_pick.reset();
    AppEvents::instance().roundsChanged();

    const MsgAnswer answer =
        MsgBox(QStringLiteral("Current Round Saved...Add Another?"), MsgStyle::YesNo | MsgStyle::Question, kSaveTitle);
    if (answer != MsgAnswer::Yes) {
        gDataChanged = 0;
        Forms::EnableMain(true);
        Unload();
        gCalendarClosed = 0;
        return true;
    }
    // The card is made ready for the next round of the same course.
    ReadCard();
    m_card.pnltournament.clear();
    gDataChanged = 0;
    gCalendarClosed = 0;
    m_card.pnlsand.clear();
    m_card.pnlsave.clear();
    m_card.pnlpen.clear();
    m_card.pnldate = kPickDateText;
    m_card.pnlhandicap.clear();
    WriteCard();
    FillRoundList();
    if (cboCourse->isEnabled() && !cboCourse->isHidden())
        cboCourse->setFocus(Qt::OtherFocusReason);
    // The list's click titles the card in this mode: the number of the round to be added and the golfer.
    rndlst_Click();

    ReadCard();
    ClearRoundCard(m_card, gHoleNotes);
    for (QString *text :
         {&m_card.pnlhandicap, &m_card.pfdog, &m_card.pfcat, &m_card.pnlgregtot, &m_card.pnlag, &m_card.pnlns})
        text->clear();
    WriteCard();
    m_keys.ReadCard(m_card);
    m_keys.CardRewritten();
    PNLFHTOT->show();
    PnlPutavg->show();
    gDataChanged = 0;
    return true;
}

void frmRound::Command3d1_Click()
{
    // Delete acts on the round selected in the list, and on nothing when none is.
    const int selected = rndlst->ListIndex();
    if (gFormMode == kModeAddRound || selected < 0 || selected >= gRoundCount || selected + 1 > gRounds.UBound())
        return;
    if (MsgBox(QStringLiteral("DELETE Current Round ?"), MsgStyle::YesNo | MsgStyle::Critical, kDeleteTitle) !=
        MsgAnswer::Yes)
        return;
    const int16_t changedBefore = gDataChanged;
    gDataChanged = 0;

    TableEdit roundsEdit(gRounds, gRoundCount);
    TableEdit notesEdit(gHoleNoteRecords, gHoleNoteCount);
    gRounds[selected + 1] = gRounds[gRoundCount];
    gRoundCount = int16_t(gRoundCount - 1);
    round_save::SortRoundsByDate(gRounds, gRoundCount);
    // The course averages of the rounds left, written with the file.
    statistics::CalcCourseAverageSrp();
    RebuildAndIndex();
    std::vector<RecordFileWrite> writes{
        ReplaceRecordWrite(CurrentRoundFileName(), kRoundTempFileName, kRoundRecordLength, gRounds, gRoundCount)};
    // No round left: no note belongs to any round. Both files change together.
    if (gRoundCount == 0) {
        gHoleNoteCount = 0;
        writes.push_back(
            ReplaceRecordWrite(CurrentNoteFileName(), kNoteTempFileName, kHoleNoteRecordLength, gHoleNoteRecords, 0));
    }
    const FileResult written = CommitRecordFiles(writes);
    (void)notesEdit.Commit(written);
    if (!roundsEdit.Commit(written)) {
        IndexAgain();
        gDataChanged = changedBefore;
        ReportWriteFailure(written, kDeleteTitle, QStringLiteral("The round was not deleted."));
        return;
    }

    if (gRoundCount == 0) {
        ShowIndexLabelText(QString());
        AppEvents::instance().roundsChanged();
        Unload();
        Forms::Unload<frmCal>();
        Forms::Get<frmCal>();
        return;
    }

    FillRoundList();
    ShowRound(gRoundCount - 1);
    Recalculate();
    Forms::Unload<frmCal>();
    Forms::Get<frmCal>();
    AppEvents::instance().roundsChanged();
    if (gRoundCount < 5)
        ShowIndexLabelText(QString());
    rndlst->SetListIndex(rndlst->ListCount() - 1);
}

void frmRound::cmdPrint_Click()
{
    ReadCard();
    PrintRoundScoreCard(m_card, rndlst->ListIndex(), dialprint, this);
}
