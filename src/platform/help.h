#pragma once
// Help: one help window that shows the topic of a context number. The topics are HTML texts compiled
// into the program and registered by context number; the windows of the program register theirs (the
// common ones are built in). F1 in any form opens the topic of the focused control, or of the form when
// the control names none (Form::HelpContextID); an unknown context shows the list of all topics.
#include "platform/form.h"

#include <QString>

#include <vector>

class QTextBrowser;
class QUrl;

struct HelpTopic {
    int context = 0;
    QString title;
    QString html; // the body of the topic
};

// Adds a topic, or replaces the topic of that context.
void RegisterHelpTopic(int context, const QString &title, const QString &html);
// The topic of a context, or nullptr.
const HelpTopic *FindHelpTopic(int context);
// Every topic, by context number.
std::vector<HelpTopic> AllHelpTopics();

// The whole page the help window shows for a context (the contents page for 0 or an unknown number).
QString HelpPageHtml(int context);

// Opens (or brings forward) the help window at the topic of context.
void ShowHelp(int context);
void ShowHelpContents();

// The help context of a control: its own (SetHelpContext), else that of the nearest container that has
// one, else its form's HelpContextID. 0 when none has one.
int HelpContextOf(const QWidget *control);
// Gives a control (or a menu item, a QAction) its own help context.
void SetHelpContext(QObject *control, int context);
// What F1 does, done on the user's behalf: the help of the focused control of the active window.
void PressHelpKey();

// The help window.
class frmHelp : public Form {
    Q_OBJECT
public:
    frmHelp();
    void ShowTopic(int context);
    int ShownContext() const { return m_shown; }
    QTextBrowser *txtTopic = nullptr;

private:
    void txtTopic_AnchorClicked(const QUrl &link);
    int m_shown = 0;
};

// Makes F1 in an open menu show the help of the highlighted item (forms install it).
void InstallMenuHelpKey();

// The built-in topics (registered on first use of the registry).
void RegisterStandardHelpTopics();
