// The score card of the round window as plain data: every text, caption and meaning-bearing colour the
// window shows, and the window's own variables. The logic of the card (card_figures.h, card_show.h,
// card_course.h, card_marks.h) reads and writes this model only; it includes no widget header.
//
// How the round window uses it:
//   - The window owns one RoundCard. Every handler reads the values of its controls that the user can
//     change (the stroke and putt cells, the rating, SLOPE, fee and notes boxes) into the card, calls the
//     logic, and then copies the whole card back into its controls: texts into the cells and labels,
//     `back` colours into the cells' background colours, the `...Colour` members into the text colours of
//     the four handicap labels, `caption` into the window title.
//   - A mark is its background colour, as on the card itself: a `gr` hole cell of kGreenInRegulation is a
//     green in regulation, an `fh` hole cell of kFairwayHit a fairway hit, `sand`/`save` cells of kSandMark
//     a bunker shot or a sand save, and kUnmarked is no mark. The window never keeps a mark anywhere else.
//   - The figures of the card are recomputed from the card alone (RecalculateCard and friends); nothing a
//     label shows is computed by the window.
//   - Hole notes and the score-type counts of the card on screen stay in the shared state (gHoleNotes,
//     gScoreTypeCounts), where Save reads them; the functions that change them take them as arguments and
//     the *FromState wrappers pass the shared arrays.
//   - Which call for which event (listIndex is the round list's selection, -1 for none):
//       filling the round list            RoundListLine for each stored round
//       Form_Load outside mode 11         TotalParAndYards, then empty every srp cell
//       a round chosen, Back, Next        ShowRoundFromState(card, index, listIndex, golfer's name)
//       the course combo clicked          CourseClick(card, listIndex, ask)
//       an accepted stroke or putt, Enter in rating or SLOPE, before Save and Delete read the card
//                                         RecalculateCardFromState(card, listIndex)
//       fh, sand, save, pen, note clicks  FairwayClick, BunkerClick, SandSaveClick, PenaltyMouseDown,
//                                         OpenHoleNote / CloseHoleNote (card_marks.h); the window sets
//                                         gDataChanged = 1 where their results say the card changed
#pragma once

#include "model/colours.h"
#include "model/indexed_array.h"

#include <QString>

#include <array>
#include <cstdint>

namespace round_card {

// Items of a card column: 0 the heading, 1-9 holes 1-9, 10 Out, 11-19 holes 10-18, 20 In, 21 Total.
inline constexpr int kGridItems = 22;
inline constexpr int kOut = 10;
inline constexpr int kIn = 20;
inline constexpr int kTotal = 21;

// True for the cells of a hole (1-9 and 11-19), false for the heading and the sum cells.
constexpr bool IsHoleCell(int g)
{
    return (g >= 1 && g <= 9) || (g >= 11 && g <= 19);
}
// Grid item of a hole number 1-18 and back.
constexpr int GridOfHole(int hole)
{
    return hole <= 9 ? hole : hole + 1;
}
constexpr int HoleOfGrid(int g)
{
    return g <= 9 ? g : g - 1;
}

// The colours that carry meaning on the card (&HBBGGRR& values).
inline constexpr uint32_t kUnmarked = kColourLightYellow;    // hole cell of gr, fh, sand, save without its mark
inline constexpr uint32_t kFairwayHit = kColourLightCyan;    // fh hole cell
inline constexpr uint32_t kGreenInRegulation = kColourGreen; // gr hole cell
inline constexpr uint32_t kSandMark = kColourLightGreen;     // sand (bunker shot) or save (sand save) hole cell
inline constexpr uint32_t kSumCellBack = kColourGrey;        // Out, In and Total cells of the details frame
inline constexpr uint32_t kTextBlack = kColourBlack;         // text colour of a handicap label in use
inline constexpr uint32_t kTextGrey = kColourGrey;           // text colour that hides a label on the grey card

using CellTexts = std::array<QString, kGridItems>;

// A column of the details frame whose hole cells carry a mark by colour and whose Out, In and Total cells
// carry a count as caption.
struct MarkColumn {
    std::array<uint32_t, kGridItems> back{};
    CellTexts caption;
    MarkColumn();
    bool marked(int g) const { return back[g] != kUnmarked; }
};

// Texts the card shows before anything is put on it.
inline const QString kChooseCourseText = QStringLiteral("Click Button to Select Course");
inline const QString kPickDateText = QStringLiteral("Click Button to Pick Round Date --->");
inline const QString kTournamentText = QStringLiteral("Tournament Round");

struct RoundCard {
    // Window title.
    QString caption = QStringLiteral("View/Edit Round");

    // Course and date band.
    QString tcname = kChooseCourseText; // the chosen course of a new round
    QString txtrcname;                  // the course of a stored round
    QString pnldate = QStringLiteral("date");

    // Header values.
    QString txtfee;
    QString txtRating;
    QString txtslope;
    QString pnltournament;
    QString txtnotes;

    // Score grid.
    CellTexts hcp, yrd, par; // course rows; Out, In and Total in items 10, 20, 21 (hcp has none)
    CellTexts st, putt;      // strokes and putts as typed; sums in 10, 20, 21
    CellTexts srp;           // score relative to par of each hole; sums in 10, 20, 21

    // Details frame.
    MarkColumn gr, fh, sand, save;
    CellTexts pen;  // penalty strokes "1" to "6" or empty; sums in 10, 20, 21
    CellTexts note; // "N" when the hole has a note

    // Summary labels.
    QString pnlhandicap;             // course handicap as shown
    QString pnldif;                  // handicap differential
    QString PnlPutavg;               // average putts per hole
    QString pfdog, PNLFHTOT;         // fairway hits and their percentage
    QString pfcat, pnlgregtot;       // greens in regulation and their percentage
    QString pnlsand, pnlsave;        // bunker holes and sand-save percentage
    QString pnlpen;                  // penalty strokes
    QString pnlns;                   // net score
    QString pnlag;                   // adjusted gross score
    std::array<QString, 8> pnlscore; // score distribution counts (items 0-7 of the label array)

    // Text colours of the handicap labels.
    uint32_t pnlnsColour = kTextBlack;
    uint32_t pnlhandicapColour = kTextBlack;
    uint32_t pnlagColour = kTextBlack;
    uint32_t pnldifColour = kTextBlack;

    // Window variables.
    int ShownListIndex = 0;     // list index of the stored round on the card
    double CardRoundDate = 0;   // its date (days since 30 December 1899)
    int CardCourseHandicap = 0; // course handicap of the round on the card; Save stores it
    int FairwayHoleCount = 0;   // holes of par 4 or more with strokes: the fairway percentage's denominator
};

// The shared arrays that belong to the card on screen.
using HoleNotes = IndexedArray<QString, 0, 18>;         // element g - 1 for grid item g
using ScoreTypeCounts = IndexedArray<int16_t, -20, 20>; // holes by strokes - par

// The number a cell, label or box text begins with (blanks skipped, a sign allowed; 0 when none).
double CellValue(const QString &text);
// The same as a whole number (exact halves to the even one); 0 when it does not fit 16 bits.
int CellInt(const QString &text);

} // namespace round_card
