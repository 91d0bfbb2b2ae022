#pragma once
// Message boxes. Every message of the program goes through MsgBox, which shows a modal box and returns
// the button pressed. Tests install a MsgBoxScript: it answers the boxes from a queue and records each
// one, so that no test ever waits on a dialog.
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

// The program's own title, shown on message boxes that name no title of their own.
inline const QString kAppTitle = QStringLiteral("The Parvane");

// Style of a box: one button set, plus at most one icon, plus the default button. The numbers are the
// style codes the program's texts are written with (Yes/No + critical icon + second button = 276).
namespace MsgStyle {
constexpr int OkOnly = 0;
constexpr int OkCancel = 1;
constexpr int AbortRetryIgnore = 2;
constexpr int YesNoCancel = 3;
constexpr int YesNo = 4;
constexpr int RetryCancel = 5;

constexpr int Critical = 16;
constexpr int Question = 32;
constexpr int Exclamation = 48;
constexpr int Information = 64;

constexpr int DefaultButton1 = 0;
constexpr int DefaultButton2 = 256;
constexpr int DefaultButton3 = 512;

constexpr int ButtonsMask = 0x0F;
constexpr int IconMask = 0x70;
constexpr int DefaultMask = 0x300;
} // namespace MsgStyle

// The button that closed a box.
enum class MsgAnswer { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

// Shows text (lines separated by "\n") with the buttons and icon of style; an empty title shows
// kAppTitle. Returns the button pressed; closing the box without a button counts as its cancel button
// (Cancel, or No for a Yes/No box, or OK for an OK box).
MsgAnswer MsgBox(const QString &text, int style = MsgStyle::OkOnly, const QString &title = QString());

// A window's question before work not yet saved is dropped ("Save changes?"), with the buttons of style.
// Closing the box without pressing a button (Escape, the close button of its title bar) answers Cancel,
// also on a Yes/No box: only a pressed No drops the work.
MsgAnswer AskBeforeDroppingWork(const QString &text, int style, const QString &title);

// Lines of a message joined by a line feed (character 10) and nothing else.
QString MsgLines(const QStringList &lines);

// The answer a box gives when it is closed without pressing one of its buttons.
MsgAnswer MsgEscapeAnswer(int style);
// The answer of the box's default button.
MsgAnswer MsgDefaultAnswer(int style);

// One box as it was shown.
struct MsgBoxCall {
    QString text;
    int style = 0;
    QString title;          // as shown, so kAppTitle when the caller gave none
    bool keepsWork = false; // asked by AskBeforeDroppingWork: closed without a button, it answers Cancel
};

// The answer of a box closed without pressing one of its buttons.
MsgAnswer MsgEscapeAnswer(const MsgBoxCall &call);

class QMessageBox;

// The box MsgBox shows for a call, built but not shown: its icon, text, buttons, default and escape
// buttons (a box that keeps work has a hidden Cancel button for Escape), and at least as wide as
// MsgBoxWidthForTitle of its title.
std::unique_ptr<QMessageBox> BuildMsgBox(const MsgBoxCall &call);
// The width (pixels) a box needs for its whole title to be read in its title bar: the title in a bold
// title font, and room for the window's icon and its title-bar buttons.
int MsgBoxWidthForTitle(const QString &title);

// While an object of this class lives, MsgBox shows nothing: it records every box and returns the next
// queued answer. A box for which no answer is queued is reported to the unexpected-box handler (by
// default: a message on stderr and an abort, so that a test fails loudly instead of hanging) and then
// answered with the box's default button. Scripts nest: the newest one answers.
class MsgBoxScript {
public:
    MsgBoxScript();
    ~MsgBoxScript();
    MsgBoxScript(const MsgBoxScript &) = delete;
    MsgBoxScript &operator=(const MsgBoxScript &) = delete;

    // Queues answers for the next boxes, in order.
    MsgBoxScript &Answer(MsgAnswer answer);
    MsgBoxScript &Answer(std::initializer_list<MsgAnswer> answers);
    // Queues Escape for the next box: it answers what the shown box would (MsgEscapeAnswer of the call).
    MsgBoxScript &Escape();

    const std::vector<MsgBoxCall> &Calls() const { return m_calls; }
    int Count() const { return static_cast<int>(m_calls.size()); }
    const MsgBoxCall &Last() const { return m_calls.back(); }
    int PendingAnswers() const { return static_cast<int>(m_answers.size()); }
    void Clear()
    {
        m_calls.clear();
        m_answers.clear();
    }

    // Called for a box that finds no queued answer.
    void OnUnexpected(std::function<void(const MsgBoxCall &)> handler) { m_unexpected = std::move(handler); }

    // Used by MsgBox.
    MsgAnswer Respond(const MsgBoxCall &call);

private:
    std::vector<MsgBoxCall> m_calls;
    struct Queued {
        bool escape = false;
        MsgAnswer answer = MsgAnswer::Ok;
    };
    std::deque<Queued> m_answers;
    std::function<void(const MsgBoxCall &)> m_unexpected;
    MsgBoxScript *m_previous = nullptr;
};
