/*
 * Lays out a list window for the golfer's index, fills it from the shared application state, and
 * leads on from it to a round or a printed report. The constructor only builds controls; Recompute
 * asks BuildIndexWindow for the content, and either closes with a message or keeps the result in
 * m_content. The double-click and the print button work from that kept content, so what they act
 * on matches the lines on screen. Both build a fresh IndexWindowState as well, for the round count
 * and the printed index line. Results leave through globals and AppEvents signals, set and emitted
 * before the window unloads.
 */
#include "handicap_views/FRMHANDICAP.h"

#include "handicap/handicap_display.h"
#include "handicap_views/index_report_print.h"
#include "handicap_views/view_controls.h"
#include "model/app_state.h"
#include "model/clock.h"
#include "model/colours.h"
#include "platform/list_box.h"
#include "platform/msgbox.h"
#include "platform/screen_font.h"
#include "platform/twips.h"
#include "platform/view_controls.h"
#include "reports/report_frame.h"
#include "session/app_events.h"
#include "session/golfer_switch.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

using namespace handicap_views;

namespace {

constexpr int kWidthTwips = 8820;
constexpr int kHeightTwips = 6750;
constexpr int kMarginTwips = 120;

// The colour arrives with blue in the high byte and red in the low one, so it is converted before
// Qt gets it. Only the WindowText role of a copied palette changes; the label's other colours stay
// as they are.
void SetTextColour(QLabel *label, uint32_t colour)
{
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, QColor::fromRgb(ToArgb(FromBgrValue(colour))));
    label->setPalette(p);
}

// The state the window is built from, with the 9-hole letter read from the main window's index label.
IndexWindowState StateNow()
{
    return IndexWindowStateFromApp(AppEvents::instance().indexLabelText());
}

} // namespace

FRMHANDICAP::FRMHANDICAP() : AnalysisWindow(UnfilteredFrame())
{
    SetUpFace(QStringLiteral("Tracking Handicap Index   "), kWidthTwips, kHeightTwips, 458);

    // 8820 less a margin of 120 on both sides leaves 8580 twips.
    const int inner = kWidthTwips - 2 * kMarginTwips;
    // The frame round the title and the index line, its caption set into its top edge.
    Frame1 = new QFrame(this);
    Frame1->setFrameShape(QFrame::Box);
    Frame1->setFrameShadow(QFrame::Sunken);
    SetTwipsGeometry(Frame1, kMarginTwips, 150, inner, 1080);
    // A child of the window, not of Frame1: it spans 45 to 270 twips and so straddles the frame's
    // top edge at 150. It is created after the frame to lie above it, and its filled background
    // hides the line behind the text.
    Label2 = MakeLabel(this, QStringLiteral("Handicap"), 300, 45, 900, 225, 8.25, true);
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setAutoFillBackground(true);
    // Panel3D2 and Panel3D4 are children of Frame1, so their positions count from the frame's
    // corner.
    Panel3D2 = MakeLabel(Frame1, QString(), 60, 240, inner - 120, 300);
    Panel3D2->setFont(ScreenFont(QStringLiteral("Arial"), 9, true));
    Panel3D2->setAlignment(Qt::AlignCenter);
    Panel3D4 = MakeLabel(Frame1, QString(), 60, 600, inner - 120, 300, 9.75, true);
    Panel3D4->setAlignment(Qt::AlignCenter);

    panel3d3 =
        MakeLabel(this,
                  QStringLiteral("Rnd   #        Date                    CourseName                                "
                                 "Tournament             SRP     Differential  Used"),
                  kMarginTwips + 60, 1335, inner - 60, 240);
    List1 = new ListBox(this);
    List1->setFont(ScreenFont(QStringLiteral("Courier New"), 9));
    SetTwipsGeometry(List1, kMarginTwips, 1590, inner, 4380); // twenty lines

    MakePrintAndCloseRow({.first = {2520, 6150, 1500, 420},
                          .step = 2280,
                          .font = ScreenFont(QStringLiteral("MS Sans Serif"), 8.25, true),
                          .onPrint = [this] { Command3d2_Click(); },
                          .accessKeys = false},
                         Command3d2, Command3d1);
    SetTabChain({List1, Command3d2, Command3d1});

    connect(List1, &ListBox::DblClick, this, &FRMHANDICAP::List1_DblClick);
    // Lets a colour announced elsewhere in the program reach the index line while this window is
    // open.
    connect(&AppEvents::instance(), &AppEvents::tournamentLabelColourChanged, this,
            &FRMHANDICAP::SetTournamentLabelColour);
}

// Content becomes m_content only when there is no refusal. On either refusal the member stays
// empty and the window unloads after its message.
void FRMHANDICAP::Recompute()
{
    m_content = {};
    List1->Clear();

    IndexWindowContent content = BuildIndexWindow(StateNow());
    if (content.refusal == IndexWindowRefusal::TooFewRounds) {
        MsgBox(kIndexTooFewRoundsText, MsgStyle::OkOnly, kIndexWindowMessageTitle);
        Forms::EnableMain(true);
        Unload();
        return;
    }

    // Repainting is held back while the lines go in, so a long list is not redrawn for each one.
    List1->SetRedraw(false);
    for (const IndexListLine &line : content.lines)
        List1->AddItem(line.text);
    List1->SetRedraw(true);
    // Tested after the list is filled, so the lines can be seen behind the message; the test for
    // too few rounds comes before it and leaves the list empty.
    if (content.refusal == IndexWindowRefusal::NoHandicapRounds) {
        MsgBox(kIndexNoHandicapRoundsText, MsgStyle::OkOnly, kIndexWindowMessageTitle);
        Unload();
        return;
    }

    // The local content is moved from here on; read m_content instead.
    m_content = std::move(content);
    gIndexFromTournaments = int16_t(m_content.indexFromTournaments); // cleared for a 9-hole golfer
    Panel3D2->setText(m_content.Panel3D2);
    Panel3D4->setText(m_content.Panel3D4);
    if (m_content.indexFromTournaments == 1) {
        // The reduced index keeps the reduction's colour.
        SetTournamentLabelColour(kHandicapLightRed);
    } else {
        // Without a tournament reduction the main window's index label goes back to black too,
        // along with both lines here.
        emit AppEvents::instance().indexLabelColourChanged(kHandicapBlack);
        SetTournamentLabelColour(kHandicapBlack);
        SetTextColour(Panel3D2, kHandicapBlack);
    }
}

void FRMHANDICAP::SetTournamentLabelColour(uint32_t colour)
{
    SetTextColour(Panel3D4, colour);
}

void FRMHANDICAP::List1_DblClick()
{
    const IndexWindowState state = StateNow();
    // Turns the selected line into a round position, checked against the current number of rounds;
    // a line that stands for no round gives nothing and the window stays open.
    const std::optional<int> position = RoundOfListLine(m_content, List1->ListIndex(), state.rounds);
    if (!position)
        return; // no line selected
    // The round, the form mode and the cleared change flag must be in place before the signal,
    // because directly connected slots run inside the emit.
    gCurrentRound = int16_t(*position);
    gFormMode = kModeStoredRound;
    gDataChanged = 0;
    emit AppEvents::instance().roundWindowRequested();
    Unload();
}

void FRMHANDICAP::Command3d2_Click()
{
    // The lambda below holds this local by reference, so the report has to be finished with it
    // when RunFramedReport returns.
    IndexReportPage page;
    page.now = Clock::Now();
    page.panel3d2 = Panel3D2->text();
    for (const IndexListLine &line : m_content.lines)
        page.lines << line.text;
    page.indexLine = IndexReportIndexLine(StateNow());
    page.tournament = gIndexFromTournaments == 1;
    // The index is recomputed only when the report returns true.
    if (RunFramedReport(dialPrint, this, [&page](ReportProgress &progress) { PrintIndexReport(page, progress); }))
        RecomputeIndexForHolesMode();
}
