#include "platform/msgbox.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

MsgBoxScript *gActiveScript = nullptr;

struct ButtonSet {
    std::vector<MsgAnswer> answers; // in display order
};

ButtonSet ButtonsOf(int style)
{
    switch (style & MsgStyle::ButtonsMask) {
    case MsgStyle::OkCancel:
        return {{MsgAnswer::Ok, MsgAnswer::Cancel}};
    case MsgStyle::AbortRetryIgnore:
        return {{MsgAnswer::Abort, MsgAnswer::Retry, MsgAnswer::Ignore}};
    case MsgStyle::YesNoCancel:
        return {{MsgAnswer::Yes, MsgAnswer::No, MsgAnswer::Cancel}};
    case MsgStyle::YesNo:
        return {{MsgAnswer::Yes, MsgAnswer::No}};
    case MsgStyle::RetryCancel:
        return {{MsgAnswer::Retry, MsgAnswer::Cancel}};
    default:
        return {{MsgAnswer::Ok}};
    }
}

QMessageBox::StandardButton StandardButtonOf(MsgAnswer answer)
{
    switch (answer) {
    case MsgAnswer::Ok:
        return QMessageBox::Ok;
    case MsgAnswer::Cancel:
        return QMessageBox::Cancel;
    case MsgAnswer::Abort:
        return QMessageBox::Abort;
    case MsgAnswer::Retry:
        return QMessageBox::Retry;
    case MsgAnswer::Ignore:
        return QMessageBox::Ignore;
    case MsgAnswer::Yes:
        return QMessageBox::Yes;
    case MsgAnswer::No:
        return QMessageBox::No;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon IconOf(int style)
{
    switch (style & MsgStyle::IconMask) {
    case MsgStyle::Critical:
        return QMessageBox::Critical;
    case MsgStyle::Question:
        return QMessageBox::Question;
    case MsgStyle::Exclamation:
        return QMessageBox::Warning;
    case MsgStyle::Information:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// The answers a call's box can give: its buttons, and Cancel for a box that keeps work.
std::vector<MsgAnswer> AnswersOf(const MsgBoxCall &call)
{
    std::vector<MsgAnswer> answers = ButtonsOf(call.style).answers;
    if (call.keepsWork && std::find(answers.begin(), answers.end(), MsgAnswer::Cancel) == answers.end())
        answers.push_back(MsgAnswer::Cancel);
    return answers;
}

void ReportAndAbort(const MsgBoxCall &call, const char *why)
{
    std::fprintf(stderr, "%s\n  title: %s\n  text: %s\n  style: %d\n", why, qPrintable(call.title),
                 qPrintable(call.text), call.style);
    std::fflush(stderr);
    std::abort();
}

} // namespace

QString MsgLines(const QStringList &lines)
{
    return lines.join(QChar(10));
}

MsgAnswer MsgDefaultAnswer(int style)
{
    const ButtonSet set = ButtonsOf(style);
    std::size_t index = 0;
    if ((style & MsgStyle::DefaultMask) == MsgStyle::DefaultButton2)
        index = 1;
    else if ((style & MsgStyle::DefaultMask) == MsgStyle::DefaultButton3)
        index = 2;
    return index < set.answers.size() ? set.answers[index] : set.answers.front();
}

MsgAnswer MsgEscapeAnswer(int style)
{
    switch (style & MsgStyle::ButtonsMask) {
    case MsgStyle::OkCancel:
    case MsgStyle::YesNoCancel:
    case MsgStyle::RetryCancel:
        return MsgAnswer::Cancel;
    case MsgStyle::YesNo:
        return MsgAnswer::No;
    case MsgStyle::AbortRetryIgnore:
        return MsgAnswer::Abort;
    default:
        return MsgAnswer::Ok;
    }
}

MsgAnswer MsgEscapeAnswer(const MsgBoxCall &call)
{
    return call.keepsWork ? MsgAnswer::Cancel : MsgEscapeAnswer(call.style);
}

int MsgBoxWidthForTitle(const QString &title)
{
    // Title bars draw their text bold and often larger than the windows' text; the window's icon and the
    // close (and often minimise and maximise) buttons stand beside it.
    QFont font = QApplication::font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.25);
    constexpr int kIconAndButtons = 4 * 28;
    constexpr int kMargins = 24;
    return QFontMetrics(font).horizontalAdvance(title) + kIconAndButtons + kMargins;
}

std::unique_ptr<QMessageBox> BuildMsgBox(const MsgBoxCall &call)
{
    // No parent window: the box must not depend on the enabled state of any form.
    auto box = std::make_unique<QMessageBox>(IconOf(call.style), call.title, call.text);
    box->setWindowModality(Qt::ApplicationModal);
    const ButtonSet set = ButtonsOf(call.style);
    for (MsgAnswer answer : set.answers)
        box->addButton(StandardButtonOf(answer));
    box->setDefaultButton(StandardButtonOf(MsgDefaultAnswer(call.style)));
    // Escape and the title bar's close press the escape button; a box that keeps work has a Cancel button
    // for them, unseen when its style has none.
    if (call.keepsWork && !box->button(QMessageBox::Cancel))
        box->addButton(QMessageBox::Cancel)->hide();
    box->setEscapeButton(box->button(StandardButtonOf(MsgEscapeAnswer(call))));
    // The box sizes itself to its text and buttons when it is shown; a row as wide as the title needs keeps
    // a short message from cutting its title ("Save a Course" must not become "Sa... se").
    if (auto *grid = qobject_cast<QGridLayout *>(box->layout()))
        grid->addItem(new QSpacerItem(MsgBoxWidthForTitle(call.title), 0, QSizePolicy::Fixed, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    return box;
}

namespace {

MsgAnswer ShowMsgBox(const MsgBoxCall &call)
{
    if (gActiveScript)
        return gActiveScript->Respond(call);

    // Under the headless test platform nobody could ever press a button: a box there without a script
    // is a fault of the test, reported at once rather than waiting forever.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        ReportAndAbort(call, "A message box was shown without a MsgBoxScript:");

    const std::unique_ptr<QMessageBox> box = BuildMsgBox(call);
    // Kept above (and centred on) the window the user works in, without becoming its child.
    if (QWidget *active = QApplication::activeWindow()) {
        box->winId();
        if (box->windowHandle() && active->windowHandle())
            box->windowHandle()->setTransientParent(active->windowHandle());
    }
    box->exec();
    QAbstractButton *clicked = box->clickedButton();
    if (!clicked)
        return MsgEscapeAnswer(call);
    for (MsgAnswer answer : AnswersOf(call))
        if (box->button(StandardButtonOf(answer)) == clicked)
            return answer;
    return MsgEscapeAnswer(call);
}

} // namespace

MsgAnswer MsgBox(const QString &text, int style, const QString &title)
{
    return ShowMsgBox(MsgBoxCall{text, style, title.isEmpty() ? kAppTitle : title});
}

MsgAnswer AskBeforeDroppingWork(const QString &text, int style, const QString &title)
{
    return ShowMsgBox(MsgBoxCall{text, style, title.isEmpty() ? kAppTitle : title, true});
}

MsgBoxScript::MsgBoxScript() : m_previous(gActiveScript)
{
    gActiveScript = this;
}

MsgBoxScript::~MsgBoxScript()
{
    gActiveScript = m_previous;
}

MsgBoxScript &MsgBoxScript::Answer(MsgAnswer answer)
{
    m_answers.push_back({false, answer});
    return *this;
}

MsgBoxScript &MsgBoxScript::Answer(std::initializer_list<MsgAnswer> answers)
{
    for (MsgAnswer answer : answers)
        m_answers.push_back({false, answer});
    return *this;
}

MsgBoxScript &MsgBoxScript::Escape()
{
    m_answers.push_back({true, MsgAnswer::Ok});
    return *this;
}

MsgAnswer MsgBoxScript::Respond(const MsgBoxCall &call)
{
    m_calls.push_back(call);
    if (m_answers.empty()) {
        if (m_unexpected)
            m_unexpected(call);
        else
            ReportAndAbort(call, "A message box was shown with no answer queued:");
        return MsgDefaultAnswer(call.style);
    }
    const Queued queued = m_answers.front();
    m_answers.pop_front();
    if (queued.escape)
        return MsgEscapeAnswer(call);
    const MsgAnswer answer = queued.answer;
    const ButtonSet set = ButtonsOf(call.style);
    if (std::find(set.answers.begin(), set.answers.end(), answer) == set.answers.end()) {
        // The script answers with a button this box does not have: the test expected another box.
        MsgBoxCall wrong = call;
        wrong.text = QStringLiteral("[queued answer is not a button of this box] ") + call.text;
        if (m_unexpected)
            m_unexpected(wrong);
        else
            ReportAndAbort(wrong, "A message box was answered with a button it does not have:");
        return MsgDefaultAnswer(call.style);
    }
    return answer;
}
