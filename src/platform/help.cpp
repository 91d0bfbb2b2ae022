#include "platform/help.h"

#include <QApplication>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QMenu>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <map>

namespace {

const char *const kHelpContextProperty = "HelpContextID";

std::map<int, HelpTopic> &Topics()
{
    static std::map<int, HelpTopic> topics;
    static bool standard = false;
    if (!standard) {
        standard = true;
        RegisterStandardHelpTopics();
    }
    return topics;
}

} // namespace

void RegisterHelpTopic(int context, const QString &title, const QString &html)
{
    Topics()[context] = HelpTopic{context, title, html};
}

const HelpTopic *FindHelpTopic(int context)
{
    auto &topics = Topics();
    auto it = topics.find(context);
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
        page += QStringLiteral("<h2>%1</h2>").arg(topic->title.toHtmlEscaped());
        page += topic->html;
    } else {
        page += QStringLiteral("<h2>The Parvane Help</h2><p>Choose a topic:</p><ul>");
        for (const auto &[number, topic] : Topics())
            page += QStringLiteral("<li><a href=\"help:%1\">%2</a></li>").arg(number).arg(topic.title.toHtmlEscaped());
        page += QStringLiteral("</ul>");
    }
    page += QStringLiteral("</body></html>");
    return page;
}

frmHelp::frmHelp()
{
    SetCaption(QStringLiteral("The Parvane Help"));
    txtTopic = new QTextBrowser(this);
    txtTopic->setOpenLinks(false);
    connect(txtTopic, &QTextBrowser::anchorClicked, this, [this](const QUrl &link) { txtTopic_AnchorClicked(link); });
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(txtTopic);
    resize(640, 480);
}

void frmHelp::ShowTopic(int context)
{
    m_shown = FindHelpTopic(context) ? context : 0;
    txtTopic->setHtml(HelpPageHtml(m_shown));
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

void ShowHelpContents()
{
    ShowHelp(0);
}

int HelpContextOf(const QWidget *control)
{
    for (const QWidget *w = control; w; w = w->parentWidget()) {
        const int own = w->property(kHelpContextProperty).toInt();
        if (own > 0)
            return own;
        if (const Form *form = qobject_cast<const Form *>(w))
            return form->HelpContextID;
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
        menu->close();
        ShowHelp(context);
        return true;
    }
};

} // namespace

void InstallMenuHelpKey()
{
    static MenuHelpKey *filter = nullptr;
    if (!filter && qApp) {
        filter = new MenuHelpKey;
        qApp->installEventFilter(filter);
    }
}
