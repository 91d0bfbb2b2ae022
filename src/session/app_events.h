// The one place windows learn of changes made elsewhere in the program. Whoever makes a change emits the
// signal where the change happens; a window that shows the changed data connects to it in its constructor
// and updates its own controls. Connections are direct, so a signal's receivers have run when emit returns,
// and steps keep the order in which they are emitted.
#pragma once

#include <QObject>
#include <QString>

#include <cstdint>

class AppEvents : public QObject {
    Q_OBJECT

public:
    // The one notifier of the program.
    static AppEvents &instance();

    // The name of the golfer in use, as the main window shows it (reports print it in their header).
    QString golferName() const { return m_golferName; }
    // The Tracking Handicap Index text the main window's index label shows now (the last one sent).
    QString indexLabelText() const { return m_indexLabelText; }

    // Senders call these; each emits its signal (and keeps what later windows read).
    void setGolferName(const QString &name);
    void setHolesMode(int holesMode);
    void setIndexLabelText(const QString &text);

signals:
    // The golfer in use is now the one with this name.
    void golferChanged(const QString &name);
    // The holes mode of the golfer in use (9 or 18, 0 while not asked yet).
    void holesModeChanged(int holesMode);
    // The Tracking Handicap Index text and its colour (&HBBGGRR&), as the main window's index label shows them.
    void indexLabelTextChanged(const QString &text);
    void indexLabelColourChanged(uint32_t colour);
    // The colour of the index line of the Tracking Handicap Index window.
    void tournamentLabelColourChanged(uint32_t colour);
    // The text colour of the round window's course-handicap label.
    void courseHandicapColourChanged(uint32_t colour);
    // The handicap features were switched on or off: the index labels and the handicap menus follow.
    void handicapFeaturesChanged(bool on);
    // The index was computed anew for this holes mode.
    void indexRecomputed(int holesMode);
    // Another golfer's data (a golfer switch) or restored data is now loaded: windows that show data of the
    // previous golfer close or load again. Emitted once the new data is in memory.
    void golferDataReloaded();
    // A day was picked in the calendar opened in this mode (gFormMode), as an OLE date. Only the window that
    // opened the calendar in that mode acts on it; the filter dialog puts it into the field `target` names
    // (1 from, 2 to; 0 in the other modes).
    void datePicked(int mode, double oleDate, int target);
    // The calendar opened from the main window picked a day with rounds: the round window is to show round
    // gCurrentRound in mode 12.
    void roundWindowRequested();
    // The tips window is to be shown (the notice that follows the switching on of the handicap features closes
    // into it when the tips are on).
    void tipsWindowRequested();
    // The golfer's rounds changed: a round was saved as a new round or deleted, and gRounds holds the new
    // list. Emitted once the round and note files are written. The round filter reloads with the whole
    // history and the rounds list closes (the rounds it lists are no longer the golfer's).
    void roundsChanged();

private:
    AppEvents() = default;
    QString m_golferName;
    QString m_indexLabelText;
};
