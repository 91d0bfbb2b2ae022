#include "golfers_courses/h9or18.h"

#include "golfers_courses/frmgolfer.h"
#include "golfers_courses/golfer_logic.h"
#include "model/app_state.h"
#include "model/record_files.h"
#include "model/table_edit.h"
#include "platform/enter_as_tab.h"
#include "platform/screen_font.h"
#include "platform/twips.h"
#include "platform/view_controls.h"
#include "platform/write_failure.h"
#include "session/golfer_switch.h"

#include <QPushButton>

h9or18::h9or18()
{
    SetBorderStyle(BorderStyle::FixedSingle, false);
    SetCaption(QString());
    setFont(ScreenFont(QStringLiteral("MS Sans Serif"), 8.25));
    SetClientSizeTwips(this, 4110, 780);
    cmd = MakeTwipsButton(this, QString(), 30, 30, 105, 105);
    cmd->setFlat(true);
    cmd9 = MakeTwipsButton(this, QStringLiteral("&9-Hole Golfer?"), 240, 180, 1665, 435);
    cmd18 = MakeTwipsButton(this, QStringLiteral("&18-Hole Golfer?"), 2205, 180, 1665, 435);
    SetTabChain({cmd, cmd9, cmd18});
    // An Enter typed on an answer button becomes a Tab, so that it does not answer.
    EnterActsAsTab({cmd9, cmd18});
    connect(cmd18, &QPushButton::clicked, this, [this] { cmd18_Click(); });
    connect(cmd9, &QPushButton::clicked, this, [this] { cmd9_Click(); });
}

void h9or18::Form_Load()
{
    if (frmgolfer *golfers = Forms::IfLoaded<frmgolfer>())
        golfers->setEnabled(false);
    CenterOnScreen();
}

void h9or18::cmd18_Click()
{
    Answer(18);
}

void h9or18::cmd9_Click()
{
    Answer(9);
}

void h9or18::Answer(int holes)
{
    if (gGolferCount < 1)
        return;
    gGolfers[gGolferCount].HolesMode = static_cast<int16_t>(holes);
    if (frmgolfer *golfers = Forms::IfLoaded<frmgolfer>())
        golfers->ShowNewGolferHoles(holes);
    // The table without the new golfer, to be put back when Golfer.dat cannot be written.
    TableEdit edit(gGolfers, gGolferCount, static_cast<int16_t>(gGolferCount - 1));
    golfers::SortGolfersByName(gGolfers, gGolferCount);
    if (const FileResult written = RewriteRecordFile(kGolferFileName, kGolferRecordLength, gGolfers, gGolferCount);
        !edit.Commit(written)) {
        ReportWriteFailure(written, QStringLiteral("Add a Golfer"));
    }
    // The golfer in use keeps his files; after the sort his place in the list is found by his number.
    gCurrentGolfer = static_cast<int16_t>(GolferInUseIndex());
    m_answered = true;
    Unload();
}

void h9or18::Form_Unload(int &cancel)
{
    (void)cancel;
    Forms::Unload<frmgolfer>();
    Forms::EnableMain(true);
}
