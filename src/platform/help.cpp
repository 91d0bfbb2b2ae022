/*
 * Keeps a registry of help topics by context number, builds their HTML pages and shows them in one
 * window with a history and a searchable index. A request comes in as a number, from F1, a link or
 * an index row, and ends in ShowTopic, which records the step and lets Display render it. F1
 * derives that number by climbing from the focused widget, or from the highlighted item when a
 * menu is open. The registry fills itself with the built-in topics on first access, so callers
 * need no setup call.
 */
#include "platform/help.h"

#include "platform/text_drag.h"

#include <QApplication>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <map>

namespace {

// SetHelpContext writes this dynamic property and both F1 paths read it. Qt does not check such
// names: a different spelling would simply read as 0, meaning no context.
const char *const kHelpContextProperty = "HelpContextID";

std::map<int, HelpTopic> &Topics()
{
    static std::map<int, HelpTopic> topics;
    static bool standard = false;
    if (!standard) {
        // Set before the call, because RegisterStandardHelpTopics comes back here through
        // RegisterHelpTopic; with the flag still false that would recurse without end.
        standard = true;
        RegisterStandardHelpTopics();
    }
    return topics;
}

} // namespace

void RegisterHelpTopic(int context, const QString &title, const QString &html)
{
    // Topics() loads the built-in topics before this assignment, so a window's own text for a
    // built-in number replaces the standard one.
    Topics()[context] = HelpTopic{context, title, html};
}

const HelpTopic *FindHelpTopic(int context)
{
    auto &topics = Topics();
    auto it = topics.find(context);
    // A map node stays put when other topics are added, so the pointer remains valid; registering
    // the same context again changes the topic it points to.
    return it == topics.end() ? nullptr : &it->second;
}

std::vector<HelpTopic> AllHelpTopics()
{
    std::vector<HelpTopic> all;
    for (const auto &[context, topic] : Topics())
        all.push_back(topic);
    return all;
}

QString HelpPageHtml(int context)
{
    QString page = QStringLiteral("<html><body>");
    if (const HelpTopic *topic = FindHelpTopic(context)) {
        page += QStringLiteral("<p><a href=\"help:contents\">Contents</a></p>");
        // The title is plain text and gets escaped, while the body below is markup and goes in as
        // it is.
        page += QStringLiteral("<h2>%1</h2>").arg(topic->title.toHtmlEscaped());
        page += topic->html;
    } else {
        page += QStringLiteral("<h2>The Parvane Help</h2><p>Choose a topic:</p><ul>");
        for (const auto &[number, entry] : Topics())
            page += QStringLiteral("<li><a href=\"help:%1\">%2</a></li>").arg(number).arg(entry.title.toHtmlEscaped());
        page += QStringLiteral("</ul>");
    }
    page += QStringLiteral("</body></html>");
    return page;
}

frmHelp::frmHelp()
{
    SetCaption(QStringLiteral("The Parvane Help"));
    cmdIndex = new QPushButton(QStringLiteral("&Index"), this);
    cmdBack = new QPushButton(QStringLiteral("&Back"), this);
    cmdForward = new QPushButton(QStringLiteral("&Forward"), this);
    connect(cmdIndex, &QPushButton::clicked, this, &frmHelp::cmdIndex_Click);
    connect(cmdBack, &QPushButton::clicked, this, &frmHelp::cmdBack_Click);
    connect(cmdForward, &QPushButton::clicked, this, &frmHelp::cmdForward_Click);

    fraIndex = new QWidget(this);
    txtFind = new QLineEdit(fraIndex);
    txtFind->setPlaceholderText(QStringLiteral("Type a word to find"));
    txtFind->installEventFilter(this);
    connect(txtFind, &QLineEdit::textChanged, this, &frmHelp::txtFind_Change);
    lstTopics = new QListWidget(fraIndex);
    // A click or Enter on a title, or a double click, shows its topic.
    connect(lstTopics, &QListWidget::itemClicked, this, &frmHelp::lstTopics_DblClick);
    connect(lstTopics, &QListWidget::itemActivated, this, &frmHelp::lstTopics_DblClick);
    auto *indexLayout = new QVBoxLayout(fraIndex);
    indexLayout->setContentsMargins(0, 0, 0, 0);
    indexLayout->addWidget(txtFind);
    indexLayout->addWidget(lstTopics);
    fraIndex->setFixedWidth(220);
    fraIndex->hide();

    txtTopic = new QTextBrowser(this);
    // With this off the browser does not follow links itself; it only reports them, and
    // txtTopic_AnchorClicked decides where they go.
    txtTopic->setOpenLinks(false);
    EndDragWithRelease(txtTopic);
    connect(txtTopic, &QTextBrowser::anchorClicked, this, [this](const QUrl &link) { txtTopic_AnchorClicked(link); });

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdIndex);
    buttons->addWidget(cmdBack);
    buttons->addWidget(cmdForward);
    buttons->addStretch(1);
    auto *panes = new QHBoxLayout;
    panes->addWidget(fraIndex);
    panes->addWidget(txtTopic, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(buttons);
    layout->addLayout(panes, 1);
    resize(720, 520);
    UpdateButtons();
}

void frmHelp::ShowTopic(int context)
{
    // Unknown numbers become 0 before they reach the history, so two different unknown contexts
    // count as the same contents page.
    const int shown = FindHelpTopic(context) ? context : 0;
    // Asking for the page already shown adds no step, so a click and an activation for the same
    // row count once. With steps 405, 410, 415 and 410 shown, a request for 420 leaves 405, 410,
    // 420 and m_at at 2.
    if (m_history.empty() || m_history[m_at] != shown) {
        if (!m_history.empty())
            m_history.resize(m_at + 1); // a new step drops the ones Forward would have gone to
        m_history.push_back(shown);
        m_at = m_history.size() - 1;
    }
    Display(shown);
}

void frmHelp::Display(int context)
{
    m_shown = context;
    txtTopic->setHtml(HelpPageHtml(context));
    UpdateButtons();
}

void frmHelp::UpdateButtons()
{
    cmdBack->setEnabled(m_at > 0);
    // Adding 1 on the left keeps this right for an empty history, where subtracting 1 from the
    // unsigned size would wrap round.
    cmdForward->setEnabled(m_at + 1 < m_history.size());
}

void frmHelp::cmdBack_Click()
{
    // The slot is public and can be called while the button is disabled; going below 0 would wrap
    // the unsigned index.
    if (m_at == 0)
        return;
    --m_at;
    Display(m_history[m_at]);
}

void frmHelp::cmdForward_Click()
{
    if (m_at + 1 >= m_history.size())
        return;
    ++m_at;
    Display(m_history[m_at]);
}

void frmHelp::cmdIndex_Click()
{
    if (IndexShown())
        fraIndex->hide();
    else
        ShowIndex();
}

bool frmHelp::IndexShown() const
{
    // isHidden tells whether the pane itself was hidden; isVisible would also be false whenever
    // the help window is not on screen.
    return !fraIndex->isHidden();
}

void frmHelp::ShowIndex()
{
    // Filled anew at each opening, so topics registered since the last time are listed too.
    FillIndex();
    fraIndex->show();
    txtFind->clear();
    // Clearing a box that is already empty emits no textChanged, so the filter is run by hand to
    // select the first of the new rows.
    txtFind_Change();
    txtFind->setFocus();
}

void frmHelp::FillIndex()
{
    std::vector<HelpTopic> topics = AllHelpTopics();
    // Titles that differ only in case keep the context order in which AllHelpTopics delivers them.
    std::stable_sort(topics.begin(), topics.end(), [](const HelpTopic &a, const HelpTopic &b) {
        return a.title.compare(b.title, Qt::CaseInsensitive) < 0;
    });
    lstTopics->clear();
    for (const HelpTopic &topic : topics) {
        auto *item = new QListWidgetItem(topic.title, lstTopics);
        item->setData(Qt::UserRole, topic.context);
    }
}

void frmHelp::txtFind_Change()
{
    const QStringList words = txtFind->text().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QListWidgetItem *first = nullptr;
    for (int row = 0; row < lstTopics->count(); ++row) {
        QListWidgetItem *item = lstTopics->item(row);
        // Each word may match anywhere in the title, in any order: "list round" finds "The rounds
        // list". With no words typed all_of is true and every title shows.
        const bool matches = std::all_of(words.begin(), words.end(), [item](const QString &word) {
            return item->text().contains(word, Qt::CaseInsensitive);
        });
        item->setHidden(!matches);
        if (matches && !first)
            first = item;
    }
    // The first match becomes current, so Enter opens it straight away. Without a match this is
    // nullptr, and OpenSelectedTopic then does nothing.
    lstTopics->setCurrentItem(first);
}

void frmHelp::lstTopics_DblClick()
{
    OpenSelectedTopic();
}

void frmHelp::OpenSelectedTopic()
{
    QListWidgetItem *item = lstTopics->currentItem();
    if (!item || item->isHidden())
        return;
    ShowTopic(item->data(Qt::UserRole).toInt());
}

bool frmHelp::eventFilter(QObject *watched, QEvent *event)
{
    // In the filter box, Up and Down move through the titles found and Enter shows the one marked.
    if (watched == txtFind && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            OpenSelectedTopic();
            return true;
        }
        if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
            // The list handles the key while the focus stays in the box, so typing can go on
            // between moves.
            QCoreApplication::sendEvent(lstTopics, event);
            return true;
        }
    }
    return Form::eventFilter(watched, event);
}

void frmHelp::txtTopic_AnchorClicked(const QUrl &link)
{
    if (link.scheme() == QLatin1String("help")) {
        ShowTopic(link.path().toInt()); // "help:contents" reads 0, the contents page
        return;
    }
    QDesktopServices::openUrl(link);
}

void ShowHelp(int context)
{
    frmHelp &help = Forms::Get<frmHelp>();
    help.ShowTopic(context);
    help.Show();
}

void ShowHelpIndex()
{
    frmHelp &help = Forms::Get<frmHelp>();
    // A topic already open stays beside the index. A new window also reports 0, and this call
    // gives it its first page.
    if (help.ShownContext() == 0)
        help.ShowTopic(0); // the contents beside the index, until a topic is chosen
    help.Show();
    help.ShowIndex();
}

int HelpContextOf(const QWidget *control)
{
    for (const QWidget *w = control; w; w = w->parentWidget()) {
        // A missing property reads as 0, so zero and negative values both mean "ask the parent".
        const int own = w->property(kHelpContextProperty).toInt();
        if (own > 0)
            return own;
        if (const Form *form = qobject_cast<const Form *>(w))
            return form->HelpContextID;
        // A window's parent widget can be another window, whose help would be the wrong one, so
        // the climb ends here.
        if (w->isWindow())
            break;
    }
    return 0;
}

void SetHelpContext(QObject *control, int context)
{
    control->setProperty(kHelpContextProperty, context);
}

void PressHelpKey()
{
    QWidget *focused = QApplication::focusWidget();
    // Without focus or an active window the main form decides; if that is null too, HelpContextOf
    // returns 0 and the contents open.
    if (!focused)
        focused = QApplication::activeWindow();
    if (!focused)
        focused = Forms::Main();
    ShowHelp(HelpContextOf(focused));
}

namespace {

// F1 while a menu is open: the help of the highlighted item (its "HelpContextID" property), else of the
// menu, else of the main window.
class MenuHelpKey : public QObject {
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_F1 || key->isAutoRepeat())
            return false;
        // The filter sits on the application and sees the events of all its objects; keys not sent
        // to a menu pass through untouched.
        auto *menu = qobject_cast<QMenu *>(watched);
        if (!menu)
            return false;
        int context = 0;
        if (QAction *item = menu->activeAction())
            context = item->property(kHelpContextProperty).toInt();
        if (context <= 0)
            context = menu->menuAction()->property(kHelpContextProperty).toInt();
        if (context <= 0 && Forms::Main())
            context = Forms::Main()->HelpContextID;
        // An open menu holds the keyboard and mouse as a popup, so it is closed before the help
        // window comes up.
        menu->close();
        ShowHelp(context);
        return true;
    }
};

} // namespace

void InstallMenuHelpKey()
{
    static MenuHelpKey *filter = nullptr;
    // Later calls find the filter in place, so F1 is not handled twice. Before the application
    // object exists nothing is installed, and a later call can still do it.
    if (!filter && qApp) {
        filter = new MenuHelpKey;
        qApp->installEventFilter(filter);
    }
}
