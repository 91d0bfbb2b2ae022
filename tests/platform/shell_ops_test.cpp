/*
 * Checks how web addresses are handed to the desktop and what the user sees when that fails. Each
 * test registers a Browser object as Qt's handler for a URL scheme, so an opened address ends up
 * in its list instead of a real browser. The tests then compare that list with the return value
 * and, for pages, with the scripted message boxes.
 */
#include "platform/shell_ops.h"
#include "support/msgbox_script.h"

#include <QDesktopServices>
#include <QObject>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// Stands in for the browser.
class Browser : public QObject {
    Q_OBJECT
public slots:
    void open(const QUrl &url) { opened.push_back(url.toString()); }

public:
    std::vector<QString> opened;
};

TEST(ShellOpsTest, WebAddressesGoToTheBrowserAndOthersAreRefused)
{
    Browser browser;
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &browser, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "open");
    struct Case {
        QString address;
        bool taken;
        QString opened;
    };
    const Case cases[] = {
        {QStringLiteral("https://www.parvane.org/"), true, QStringLiteral("https://www.parvane.org/")},
        {QStringLiteral("  www.parvane.org "), true, QStringLiteral("https://www.parvane.org")},
        {QStringLiteral("http://example.org/golf"), true, QStringLiteral("http://example.org/golf")},
        {QStringLiteral("file:///etc/passwd"), false, QString()},
        {QString(), false, QString()},
    };
    for (const Case &c : cases) {
        browser.opened.clear();
        EXPECT_EQ(OpenWebAddress(c.address), c.taken) << c.address.toStdString();
        if (c.taken) {
            ASSERT_EQ(browser.opened.size(), 1u);
            EXPECT_EQ(browser.opened[0], c.opened);
        } else {
            EXPECT_TRUE(browser.opened.empty());
        }
    }
    // Handlers are registered for the whole process and these point to a local object, so they are
    // taken off before the test ends.
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

TEST(ShellOpsTest, APageThatCannotBeOpenedIsToldInAMessage)
{
    TestMsgBoxes boxes;
    Browser browser;
    const QString https = QStringLiteral("https");
    QDesktopServices::setUrlHandler(https, &browser, "open");
    EXPECT_TRUE(OpenWebPage(QStringLiteral("https://www.parvane.org/")));
    EXPECT_EQ(browser.opened.size(), 1u);
    EXPECT_EQ(boxes.Count(), 0);

    // No browser takes the page (the handler has no such slot): the user is told, not left with nothing.
    QDesktopServices::setUrlHandler(https, &browser, "noSuchBrowser");
    boxes.Answer(MsgAnswer::Ok);
    EXPECT_FALSE(OpenWebPage(QStringLiteral("https://www.parvane.org/")));
    QDesktopServices::unsetUrlHandler(https);
    // Still the one page from the first call: the second never reached the list.
    EXPECT_EQ(browser.opened.size(), 1u);
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().text, QStringLiteral("The web page https://www.parvane.org/ could not be opened.\n"
                                                "Please check that a web browser is installed."));
    EXPECT_EQ(boxes.Last().style, MsgStyle::OkOnly | MsgStyle::Exclamation);
    EXPECT_EQ(boxes.Last().title, kAppTitle);
}

} // namespace

#include "shell_ops_test.moc"
