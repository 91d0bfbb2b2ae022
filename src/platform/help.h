#pragma once
// Help: one help window that shows the topic of a context number. The topics are HTML texts compiled
// into the program and registered by context number; the windows of the program register theirs (the
// common ones are built in). F1 in any form opens the topic of the focused control, or of the form when
// the control names none (Form::HelpContextID); an unknown context shows the list of all topics.
#include "platform/form.h"

#include <QString>

#include <cstddef>
#include <vector>

class QLineEdit;
class QListWidget;
class QPushButton;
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
// Opens (or brings forward) the help window with its index: every topic by title, and a box that
// narrows the list to the titles holding the words typed into it.
void ShowHelpIndex();

// The help context of a control: its own (SetHelpContext), else that of the nearest container that has
// one, else its form's HelpContextID. 0 when none has one.
int HelpContextOf(const QWidget *control);
// Gives a control (or a menu item, a QAction) its own help context.
void SetHelpContext(QObject *control, int context);
// What F1 does, done on the user's behalf: the help of the focused control of the active window.
void PressHelpKey();

// The help window: the topic shown, Back and Forward through the topics shown before, and the index.
class frmHelp : public Form {
    Q_OBJECT
public:
    frmHelp();
    // Shows the topic of context (the contents for 0 or an unknown one); it becomes the newest step of
    // the window's history, and the steps that Forward would have gone to are dropped.
    void ShowTopic(int context);
    int ShownContext() const { return m_shown; }
    // The index: shown with its filter box emptied and focused.
    void ShowIndex();
    bool IndexShown() const;

    QPushButton *cmdBack = nullptr;
    QPushButton *cmdForward = nullptr;
    QPushButton *cmdIndex = nullptr; // shows and hides the index
    QWidget *fraIndex = nullptr;     // the index: the filter box over the list of topics
    QLineEdit *txtFind = nullptr;
    QListWidget *lstTopics = nullptr; // each item's data is its topic's context
    QTextBrowser *txtTopic = nullptr;

public slots:
    void cmdBack_Click();
    void cmdForward_Click();
    void cmdIndex_Click();
    void txtFind_Change();
    void lstTopics_DblClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void txtTopic_AnchorClicked(const QUrl &link);
    void Display(int context);
    void FillIndex();
    void OpenSelectedTopic();
    void UpdateButtons();

    int m_shown = 0;
    std::vector<int> m_history; // the contexts shown, oldest first
    std::size_t m_at = 0;       // the step of m_history shown now
};

// Makes F1 in an open menu show the help of the highlighted item (forms install it).
void InstallMenuHelpKey();

// The built-in topics (registered on first use of the registry).
void RegisterStandardHelpTopics();
