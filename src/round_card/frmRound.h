// The round window: the score card of one round of the golfer in use. A new round is entered on it
// (mode 11), the stored rounds are viewed, browsed and edited on it (mode 12), and the rounds list may lie
// on top of it (mode 23). Its controls carry the names of the card: the hole columns are control arrays
// indexed by the hole grid (1-9 holes 1-9, 10 Out, 11-19 holes 10-18, 20 In, 21 Total; 0 the heading).
//
// What the card shows lives in one RoundCard (round_card/card_model.h): every handler reads the controls
// the user types into (ReadCard), runs the card logic and copies the whole card back (WriteCard). The
// window computes nothing a label shows.
//
// Openers set the hand-over globals and call OpenForNewRound (Add > Round), OpenOnStoredRounds (View and
// Edit > Round) or OpenOnRequestedRound (every window that asks for a stored round after setting
// gCurrentRound: the main window's calendar, the rounds list, the index window, the holes-in-one list).
#pragma once

#include "platform/form.h"
#include "platform/print_dialog.h"
#include "round_card/card_model.h"
#include "round_card/round_entry_keys.h"
#include "round_card/round_header_keys.h"

#include <QLabel>

#include <array>
#include <functional>
#include <optional>

class ComboBox;
class LineListBox;
class QFrame;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;

// A cell of the card that answers the mouse: Click when a press and its release fall on the cell, and
// MouseDown with the button (1 left, 2 right, 4 middle) when it is pressed.
class CardCell : public QLabel {
    Q_OBJECT
public:
    explicit CardCell(QWidget *parent) : QLabel(parent) {}
signals:
    void Click();
    void MouseDown(int button);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_pressed = false;
};

class frmRound : public Form {
    Q_OBJECT
public:
    frmRound();

    // Add > Round of the main window, after its own checks: a freshly loaded window in mode 11 with its
    // date label asking for the date, the course choice shown and the stored course name hidden.
    static void OpenForNewRound();
    // A stored round on the card in mode 12: gCurrentRound (1-based; 0 the newest) is shown at the
    // window's first activation. The opener has set gFormMode, gCurrentRound and gDataChanged.
    static void OpenOnStoredRounds();
    // Another window asked for round gCurrentRound: the cover goes over the card (also when the window is
    // already open, as under the rounds list's View), its timer starts, and the window shows in mode 12.
    static void OpenOnRequestedRound();
    // The cover over the card and its timer: the next activation puts gCurrentRound on the card beneath.
    void CoverWhileBuilding();

    // ---- Controls ----
    // Course and date band.
    ComboBox *cboCourse = nullptr;
    QLineEdit *tcname = nullptr;
    QLabel *txtrcname = nullptr, *Label16 = nullptr;
    QLabel *pnldate = nullptr, *Label15 = nullptr;
    QPushButton *command3d5 = nullptr;
    // Header values.
    QLineEdit *txtfee = nullptr, *txtRating = nullptr, *txtslope = nullptr;
    std::array<QLabel *, 3> Label6{};
    QLabel *Label5 = nullptr, *Label17 = nullptr, *Label18 = nullptr, *Label19 = nullptr;
    QLabel *pnltournament = nullptr;
    // Score grid.
    std::array<QLabel *, round_card::kGridItems> hole{}, hcp{}, yrd{}, par{}, srp{};
    std::array<QLineEdit *, round_card::kGridItems> st{}, putt{};
    QLabel *Label4 = nullptr, *Label1 = nullptr;
    // Details frame.
    QFrame *f1 = nullptr;
    std::array<QLabel *, round_card::kGridItems> hole2{};
    std::array<CardCell *, round_card::kGridItems> gr{}, fh{}, sand{}, save{}, pen{}, note{};
    QPushButton *Command3 = nullptr, *Command4 = nullptr;
    // Summary area.
    LineListBox *rndlst = nullptr; // one line per stored round, made when it is shown
    std::array<QLabel *, 3> Label2{};
    QLabel *pnlhandicap = nullptr, *pnldif = nullptr, *PnlPutavg = nullptr, *pfdog = nullptr, *PNLFHTOT = nullptr,
           *pfcat = nullptr, *pnlgregtot = nullptr, *pnlsand = nullptr, *pnlsave = nullptr, *pnlpen = nullptr,
           *pnlns = nullptr, *pnlag = nullptr;
    std::array<QLabel *, 2> Label3{};
    QLabel *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr, *Label10 = nullptr, *Label11 = nullptr,
           *Label12 = nullptr, *Label13 = nullptr;
    std::array<QLabel *, 3> Label14{};
    std::array<QLabel *, 16> pnlscore{}; // 0-7 the score distribution counts, 8-15 their captions
    QPlainTextEdit *txtnotes = nullptr;
    // Buttons.
    QPushButton *Command5 = nullptr, *Command1 = nullptr, *cmdrlist = nullptr, *cmdprint = nullptr, *cmdhelp = nullptr,
                *Command3d1 = nullptr, *cmdexit = nullptr, *cmdtournament = nullptr;
    // Hole-note editor, cover, timer, print dialog.
    QGroupBox *frnote = nullptr;
    QPlainTextEdit *Text1 = nullptr;
    QPushButton *Command2 = nullptr;
    QFrame *p1 = nullptr;
    QTimer *Timer1 = nullptr;
    PrintDialog dialprint;

    // ---- Window variables ----
    // The card: every text, mark and label colour it shows, with ShownListIndex, CardRoundDate,
    // CardCourseHandicap and FairwayHoleCount.
    const round_card::RoundCard &Card() const { return m_card; }
    int SuppressSavedNotice = 0; // 1 = the next Save shows no "Round Saved" notice
    int NoteHole = 0;            // hole 1-18 whose note the editor shows

    // The texts the user types (strokes, putts, rating, SLOPE, fee, round notes) into the card.
    void ReadCard();
    // The whole card into the controls.
    void WriteCard();

    // The day picked in the calendar for the round now on the card (a new round in mode 11, the stored
    // round shown in mode 12); nothing when no day was picked since that round was put on the card.
    std::optional<double> PickedDateForCard() const;

    // Where the round list lies in the window (the "Round Saved" notice is placed over it).
    QPoint RoundListPlace() const;

    // The card's own procedures, each on the controls as they stand.
    void difcal();
    void difcal9();
    void fair();
    void sandsave();
    void penalty();
    void fairway(); // the par-3 message of a fairway click

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Paint() override;
    void Form_Unload(int &cancel) override;
    void TitleBarClose() override;

public slots:
    void rndlst_Click();
    void Command3_Click();
    void Command4_Click();
    void cmdrlist_Click();
    void cmdtournament_Click();
    void Command1_Click();
    void Command3D5_Click();
    void cmdhelp_Click();
    void CMDEXIT_Click();
    void cboCourse_Click();
    void fh_Click(int index);
    void sand_Click(int index);
    void save_Click(int index);
    void pen_MouseDown(int index, int button);
    void note_Click(int index);
    void Command2_Click();
    void Timer1_Timer();

    // The strokes and putts cells (index: the grid item of the cell).
    void st_KeyDown(int index, int keyCode, int shift);
    void st_KeyPress(int index, int &keyAscii);
    void st_KeyUp(int index, int keyCode, int shift);
    void st_MouseDown(int index, int button);
    void putt_KeyDown(int index, int keyCode, int shift);
    void putt_KeyPress(int index, int &keyAscii);
    void putt_KeyUp(int index, int keyCode, int shift);
    void putt_MouseDown(int index, int button);
    // The header boxes and the white labels behind them.
    void txtRating_KeyPress(int &keyAscii);
    void txtSLOPE_KeyPress(int &keyAscii);
    void txtFee_KeyPress(int &keyAscii);
    void txtnotes_KeyPress(int &keyAscii);
    void txtfee_MouseDown(int button);
    void txtnotes_MouseDown(int button);
    void txtRating_MouseDown(int button);
    void txtslope_MouseDown(int button);
    void Label17_MouseDown(int button);
    void Label18_MouseDown(int button);
    void Label19_MouseDown(int button);

    // Save (the "&Save" button and the save prompts): true when the card was stored. A hole note still open
    // in its editor is first put on the card, as the editor's Ok does. A refused save or a failed write leaves
    // the card, the tables and the files as they were.
    bool Command5_Click();
    // Delete of the round selected in the list (nothing when none is), and Print of the round on the card.
    void Command3d1_Click();
    void cmdPrint_Click();

    // The save prompt of Close and R-List: true unless the user chose to save and the round was not saved,
    // or closed the question without an answer (the changes then stay, unsaved).
    bool exitchg();
    // Before another window puts a stored round on the card: a note open in its editor goes onto the round on
    // the card, then the card's save prompt when it has unsaved changes. True when the card may show another
    // round (nothing changed, saved, or dropped by No).
    bool AskBeforeAnotherRound();
    bool HoldsUnsavedWork() const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildControls();
    // After a save: an edited round selected again in the rebuilt list, or a new card for the next round.
    void AfterStoredRoundSaved();
    bool AfterNewRoundSaved();
    void SelectRound(int listIndex);
    void ConnectHandlers();
    void FillRoundList();
    // Puts round `index` of the list on the card.
    void ShowRound(int index);
    void AskSaveRoundChanges();
    // Selects the round on the card in the list, raising nothing.
    void SelectShownRound();
    void FocusNoteText();
    // The note editor's Ok without its move of the focus: an open editor closes, its text put on the card as
    // the note of its hole of the round shown. Save, and whatever shows another round, run it first, so that
    // a note always stays with the round it was opened on and the card's save question covers it.
    void PutNoteOnCard();
    void SetCardEnabledForNote(bool enabled);
    void SetNewRoundButtons();
    // A day picked in the calendar this window opened (modes 11 and 12).
    void DatePicked(int mode, double oleDate, int target);
    void CourseHandicapColourChanged(uint32_t colour);
    // True while the note editor shows (the focus rule applies).
    bool NoteEditorOpen() const;
    // One event of a strokes or putts cell: the card into the entry rules, the rule, the rules back into the
    // card and the controls (texts, colours, caret, focus), then the recalculation the rule asked for.
    void RunEntry(const std::function<void()> &rule);
    void ApplyEntry();
    QLineEdit *EntryCellWidget(const round_entry::EntryFocus &focus) const;
    // What a header rule decided, in its order: message, text, course handicap, recalculation, focus.
    void ApplyHeader(QLineEdit *box, const round_header::HeaderKeyOutcome &outcome);
    void HeaderFocusTo(round_header::HeaderFocus focus);
    void HeaderBoxPressed();
    // The card recalculation of the golfer's holes mode.
    void Recalculate();
    // Focus events and mouse presses of the strokes and putts cells, the header boxes and their labels.
    bool EntryEvent(QObject *watched, QEvent *event);

    round_card::RoundCard m_card;
    // The day picked for the card, and the round it was picked for (its id; 0 a new round).
    struct Pick {
        double date = 0;
        int roundId = 0;
    };
    std::optional<Pick> m_pick;
    bool m_quietList = false;   // the round list's selection is being put back: its click does nothing
    RoundEntryKeys m_keys;      // the key rules of the strokes and putts columns
    bool m_movingFocus = false; // the entry rules move the focus: the cells' focus events are theirs
    int m_courseRow = -1;       // the course choice the card works with (-1 none yet)
};
