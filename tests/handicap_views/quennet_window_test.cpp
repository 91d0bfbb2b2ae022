// The enable-handicap form driven by keys and mouse: the Enter chain, the checks' messages, OK for the owner
// and for a golfer with the bytes written, a failed write, Exit, and the gate that opens the form.
#include "handicap_views/handicap_views_fixture.h"

#include "handicap_views/Notice.h"
#include "handicap_views/Quennet.h"
#include "handicap_views/enable_handicap.h"
#include "platform/help.h"
#include "platform/list_box.h"
#include "session/app_events.h"
#include "shell/ToolTips.h"
#include "shell/handicap_gate.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// The two messages differ in their last word. The table of refused entries shows which check gives
// which one.
const QString kExit =
    QStringLiteral("The information supplied was incomplete or invalid. Please correct or click on Exit.");
const QString kCancel =
    QStringLiteral("The information supplied was incomplete or invalid. Please correct or click on Cancel.");

// Drives the form through real key events, so the tab order and the typing filters are tested
// along with the checks behind OK.
class QuennetWindow : public HandicapViewsTest {
protected:
    // The owner with the handicap features off, as the gate finds him.
    form1 &ownerWithFeaturesOff()
    {
        form1 &m = mainWindow(18, 1, 0);
        // The flag and what the main window shows are separate, so both are switched off.
        // Otherwise a test could find the menus enabled from the start.
        gHandicapEnabled = 0;
        m.ShowHandicapFeatures(false);
        return m;
    }

    // Fills the form by keyboard alone: Tab from the address to the I.D., the country picked by typing.
    // The country is picked by typing the start of its name, then the Down key `down` times.
    static void typeEntries(Quennet &q, const char *country, const char *club, const char *index, const char *id,
                            int down = 0)
    {
        // Key focus needs an active window. After this, each text goes to whichever widget has the
        // focus, so a wrong tab order puts it into the wrong box and the test fails. The order is
        // address, city, state, zip code, country, club, index and I.D.
        QApplication::setActiveWindow(&q);
        q.t1[5]->setFocus();
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1 Fairway Road"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Clementon"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("NJ"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("08021"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), q.c1);
        QTest::keyClicks(q.c1, QString::fromLatin1(country));
        // Typing stops at the first name that fits, and Down then moves on from there. This
        // reaches entries that share their beginning with an earlier one.
        for (int i = 0; i < down; ++i)
            QTest::keyClick(q.c1, Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(club));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(index));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(id));
        EXPECT_EQ(QApplication::focusWidget(), q.t1[7]);
    }

    // Presses OK by keyboard: Tab to it and Enter.
    static void pressOk(Quennet &q)
    {
        // If the form accepts the entries, it is deleted by the FlushDeleted below, and q must not
        // be used after that. If it refuses them, q stays valid.
        q.t1[7]->setFocus();
        QTest::keyClick(q.t1[7], Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), q.cmdok);
        QTest::keyClick(q.cmdok, Qt::Key_Return);
        Forms::FlushDeleted();
    }
};

TEST_F(QuennetWindow, TheGateOpensItAndItShowsTheGolfer)
{
    form1 &m = ownerWithFeaturesOff();
    // The gate goes by the golfer's stored record, so switching off the global alone would not be
    // enough to open the form.
    gOwnerSettings[1].HandicapEnabled = 0;
    // Given a text first, so that the check for an empty label below means something.
    m.pnlindex->setText(QStringLiteral("12.5"));
    m.Command3D1_Click();
    Quennet *q = Forms::IfLoaded<Quennet>();
    ASSERT_NE(q, nullptr);
    EXPECT_TRUE(q->isVisible());
    EXPECT_FALSE(m.isEnabled());
    EXPECT_EQ(q->Caption(), QStringLiteral("Enable Handicap Calculations"));
    EXPECT_EQ(q->Label1->text(), gOwnerName.trimmed());
    EXPECT_EQ(q->Label4->text(), QStringLiteral("  Male"));
    EXPECT_EQ(m.pnlindex->text(), QStringLiteral("")) << "the index label is emptied";
    EXPECT_EQ(q->c1->ListCount(), 232);
    // No country is chosen at the start, so the user has to pick one before OK can succeed.
    EXPECT_EQ(q->c1->ListIndex(), -1);
    shoot(*q, QStringLiteral("quennet"));

    // The golfer gate opens it too, for a golfer whose features are off.
    Forms::Unload<Quennet>();
    Forms::FlushDeleted();
    gCurrentGolfer = 1;
    gGolferCount = 1;
    // A record with the features off opens the form for a golfer as well, and gCurrentGolfer says
    // whose record is read.
    gGolfers[1].HandicapEnabled = 0;
    CheckGolferHandicapFeature();
    EXPECT_TRUE(Forms::IsLoaded<Quennet>());
    // With his features on in his record the gate switches them on and enables the main window instead.
    Forms::Unload<Quennet>();
    Forms::FlushDeleted();
    // Disabled first, so that the check at the end shows that the gate enabled it.
    m.setEnabled(false);
    gGolfers[1].HandicapEnabled = 1;
    CheckGolferHandicapFeature();
    EXPECT_FALSE(Forms::IsLoaded<Quennet>());
    EXPECT_EQ(gHandicapEnabled, 1);
    EXPECT_TRUE(m.isEnabled());
}

TEST_F(QuennetWindow, EnterFollowsItsChain)
{
    ownerWithFeaturesOff();
    Quennet &q = Forms::Show<Quennet>();
    QApplication::setActiveWindow(&q);
    q.t1[5]->setFocus();
    // Address -> city -> state -> club -> index -> I.D.; Enter in the I.D. stays there.
    QWidget *chain[] = {q.t1[5], q.t1[0], q.t1[1], q.t1[4], q.t1[6], q.t1[7], q.t1[7]};
    // Seven entries make six presses. The last two entries are the same box, which checks that
    // Enter in the I.D. does not move on.
    for (std::size_t i = 0; i + 1 < std::size(chain); ++i) {
        ASSERT_EQ(QApplication::focusWidget(), chain[i]) << i;
        QTest::keyClick(chain[i], Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), chain[i + 1]) << i;
    }
    // From the zip code to the country.
    q.t1[2]->setFocus();
    // Enter goes from the state straight to the club, so the zip code is not on that chain and is
    // tried by itself. Tab, in contrast, visits both the zip code and the country.
    QTest::keyClick(q.t1[2], Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), q.c1);
    EXPECT_TRUE(Forms::IsLoaded<Quennet>()) << "Enter presses nothing";
    EXPECT_EQ(boxes.Count(), 0);
    for (int i : {0, 1, 2, 4, 5, 6, 7})
        EXPECT_EQ(q.t1[std::size_t(i)]->text(), QStringLiteral("")) << "Enter types nothing into box " << i;
}

TEST_F(QuennetWindow, RefusedEntriesShowTheirMessageAndStoreNothing)
{
    form1 &m = ownerWithFeaturesOff();
    struct Case {
        const char *label;
        const char *country; // typed into the combo
        int down;            // then Down pressed so often
        const char *club;
        const char *index;
        const char *id;
        QString message;
    };
    // Each case has one bad entry among good ones, so the refusal can come from that entry alone.
    // 36.5 is a tenth above the men's maximum. The index ending in N takes another path and gets
    // the message that ends in Cancel.
    const Case cases[] = {
        {"United Kingdom", "United", 1, "Club", "12.3", "123456", kExit},
        {"the second France", "France", 1, "Club", "12.3", "123456", kExit},
        {"no club", "Canada", 0, "", "12.3", "123456", kExit},
        {"index with a letter typed", "Canada", 0, "Club", "12.3x", "123456", kExit},
        {"index above a man's maximum", "Canada", 0, "Club", "36.5", "123456", kExit},
        {"huge index", "Canada", 0, "Club", "99999999999999999999", "123456", kExit},
        {"two decimals before the letter", "Canada", 0, "Club", "1.23N", "123456", kCancel},
        {"I.D. of nines", "Canada", 0, "Club", "12.3", "9999", kExit},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        Quennet &q = Forms::Show<Quennet>();
        typeEntries(q, c.country, c.club, c.index, c.id, c.down);
        // Makes sure that the Down key landed on the intended entry, counted from 0: 217 for the
        // second name beginning with United and 71 for the second France. A refusal for a wrong
        // country would prove nothing.
        if (c.down) {
            EXPECT_EQ(q.c1->ListIndex(), c.country[0] == 'U' ? 217 : 71);
        }
        // The answer has to be ready before OK is pressed, because the message box comes up during
        // the key press.
        boxes.Answer(MsgAnswer::Ok);
        pressOk(q);
        ASSERT_EQ(boxes.Count(), 1);
        EXPECT_EQ(boxes.Last().text, c.message);
        EXPECT_EQ(boxes.Last().title, QStringLiteral("Enable Handicap Calculations"));
        EXPECT_EQ(boxes.Last().style, MsgStyle::OkOnly);
        EXPECT_TRUE(Forms::IsLoaded<Quennet>());
        EXPECT_EQ(QApplication::focusWidget(), q.cmdok);
        EXPECT_EQ(q.t1[6]->text(), QString::fromLatin1(c.index)) << "the fields stay as typed";
        EXPECT_EQ(gHandicapEnabled, 0);
        // The file begins with the HandicapEnabled field, so a first byte of 0 means that it is
        // still off on disk.
        EXPECT_EQ(fileBytes(QStringLiteral("licence.dat")).at(0), 0) << "nothing stored";
        EXPECT_FALSE(m.mnucrshandi->isEnabled());
        // A refused form stays open, so it is unloaded here to give the next case an empty one.
        Forms::Unload<Quennet>(UnloadMode::FromCode);
        Forms::FlushDeleted();
        boxes.Clear();
    }
}

TEST_F(QuennetWindow, PastedIndexIsCheckedAsTyped)
{
    ownerWithFeaturesOff();
    Quennet &q = Forms::Show<Quennet>();
    // All entries but the index are good, so the refusal below must come from the pasted text.
    typeEntries(q, "Canada", "Club", "", "123456");
    QApplication::clipboard()->setText(QStringLiteral("12.3\n4"));
    q.t1[6]->setFocus();
    QTest::keyClick(q.t1[6], Qt::Key_V, Qt::ControlModifier);
    // Shows that the paste put something into the box. If it were empty, the refusal would not
    // test the pasted text.
    EXPECT_FALSE(q.t1[6]->text().isEmpty());
    boxes.Answer(MsgAnswer::Ok);
    QTest::mouseClick(q.cmdok, Qt::LeftButton);
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().text, kExit);
    EXPECT_EQ(gHandicapEnabled, 0);
}

TEST_F(QuennetWindow, OkForTheOwnerStoresTheIndexAndShowsTheNotice)
{
    // All five differentials are equal, so the index does not depend on which rounds are picked.
    // The 12.5 expected below agrees with 13.1 x 0.96 = 12.576 cut to one decimal.
    writeDifferentialRounds(5, 13.1f);
    form1 &m = ownerWithFeaturesOff();
    QSignalSpy switched(&AppEvents::instance(), &AppEvents::handicapFeaturesChanged);
    Quennet &q = Forms::Show<Quennet>();
    // The spaces around the index are accepted, and the plus sign turns it into a negative number,
    // so it is stored as -2.1.
    typeEntries(q, "Canada", "Pine Valley GC", " +2.1 ", "AB1234");
    pressOk(q);

    EXPECT_EQ(boxes.Count(), 0);
    EXPECT_FALSE(Forms::IsLoaded<Quennet>());
    EXPECT_EQ(gHandicapEnabled, 1);
    EXPECT_EQ(gEnteredIndex, -2.1f);
    EXPECT_EQ(gRounds[1].IndexAtRound, 36.4f);
    // HandicapEnabled 1, HideTips 1, SexCode 2, Reserved1 0, EnteredIndex -2.1f, HolesMode 18.
    EXPECT_EQ(fileBytes(QStringLiteral("licence.dat")), QByteArray::fromHex("0100"
                                                                            "0100"
                                                                            "0200"
                                                                            "0000"
                                                                            "666606c0"
                                                                            "1200"));
    ASSERT_EQ(switched.count(), 1);
    EXPECT_TRUE(switched.at(0).at(0).toBool());
    for (QAction *a : {m.mnuGDif, m.mnuHdicap, m.mnucrshandi, m.mnucalc})
        EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
    // Asks whether the panel would show if the main window did, so the result does not depend on
    // the state of the window itself.
    EXPECT_TRUE(m.pnlt->isVisibleTo(&m));
    EXPECT_EQ(m.pnlindex->text(), QStringLiteral(" 12.5")) << "the index computed again and shown";

    Notice *notice = Forms::IfLoaded<Notice>();
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(gNoticeFromEnable, 1);
    // The flag tells the notice that it was opened from here, and so its timer stays off.
    EXPECT_FALSE(notice->Timer1->isActive());
    EXPECT_FALSE(m.isEnabled()) << "the notice enables the main window when it closes";
    QTest::mouseClick(notice->Command3d1, Qt::LeftButton);
    Forms::FlushDeleted();
    EXPECT_FALSE(Forms::IsLoaded<Notice>());
    EXPECT_TRUE(m.isEnabled());
}

TEST_F(QuennetWindow, OkForAGolferRewritesTheGolferFile)
{
    // Bea (golfer 1, female) is in use; the owner is a man.
    GolferRecord ann, bea;
    ann.Name.set(QStringLiteral("Ann"));
    ann.Number = 2;
    ann.SexCode = TaggedValue::Integer(3);
    ann.HolesMode = 18;
    bea.Name.set(QStringLiteral("Bea"));
    bea.Number = 3;
    bea.SexCode = TaggedValue::Integer(3);
    bea.HolesMode = 9;
    // Both golfers are written before the main window is made, so the file is already there when
    // the form comes to rewrite it.
    writeFile(QStringLiteral("Golfer.dat"), encoded(std::vector<GolferRecord>{ann, bea}));
    ownerWithFeaturesOff();
    // Bea is the second record in the file, and her sex code and holes mode are put in use by
    // hand, as the golfer switch is not part of this test.
    gCurrentGolfer = 2;
    gGolferSexCode = 3;
    gHolesMode = 9;
    // Names are held padded to 25 characters, here 3 + 22, and the form's label has to show this
    // one trimmed.
    AppEvents::instance().setGolferName(QStringLiteral("Bea") + QString(22, QLatin1Char(' ')));
    // Read after the main window is set up, so the comparison at the end covers only what OK does.
    const QByteArray licenceBefore = fileBytes(QStringLiteral("licence.dat"));

    Quennet &q = Forms::Show<Quennet>();
    EXPECT_EQ(q.Label1->text(), QStringLiteral("Bea"));
    EXPECT_EQ(q.Label4->text(), QStringLiteral("  Female"));
    // 40.4 is above the 36.4 allowed to a man. It is accepted here, so the limit goes by the
    // golfer in use and not by the owner.
    typeEntries(q, "Mexico", "Club", "40.4", "7");
    pressOk(q);
    EXPECT_EQ(boxes.Count(), 0);
    EXPECT_FALSE(Forms::IsLoaded<Quennet>());

    // These two fields are the whole expected change. Comparing all the bytes also proves that
    // Ann's record came through the rewrite as it was.
    bea.HandicapEnabled = 1;
    bea.EnteredIndex = 40.4f;
    EXPECT_EQ(fileBytes(QStringLiteral("Golfer.dat")), encoded(std::vector<GolferRecord>{ann, bea}));
    EXPECT_EQ(fileBytes(QStringLiteral("licence.dat")), licenceBefore);
    EXPECT_EQ(gRoundCount, 0);
    EXPECT_TRUE(Forms::IsLoaded<Notice>());
}

TEST_F(QuennetWindow, AFailedWriteIsToldAndSwitchesNothingOn)
{
    form1 &m = ownerWithFeaturesOff();
    // A directory now has the name of the new file that the write needs, so the write fails
    // whatever rights the user running the test has.
    QDir(dir.path()).mkdir(QStringLiteral(".licence.dat.new")); // the settings cannot be written
    QSignalSpy switched(&AppEvents::instance(), &AppEvents::handicapFeaturesChanged);
    Quennet &q = Forms::Show<Quennet>();
    typeEntries(q, "Canada", "Club", "12.3", "123456");
    boxes.Answer(MsgAnswer::Ok);
    pressOk(q);
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_TRUE(boxes.Last().text.contains(QStringLiteral("licence.dat")));
    EXPECT_EQ(boxes.Last().style, MsgStyle::OkOnly | MsgStyle::Critical);
    EXPECT_EQ(boxes.Last().title, QStringLiteral("Enable Handicap Calculations"));
    EXPECT_TRUE(Forms::IsLoaded<Quennet>()) << "the form stays for another try or Exit";
    EXPECT_FALSE(Forms::IsLoaded<Notice>());
    EXPECT_EQ(switched.count(), 0);
    // The flag in use and the owner's record must both stay off. If either were switched on before
    // the write succeeded, memory and file would disagree.
    EXPECT_EQ(gHandicapEnabled, 0);
    EXPECT_EQ(gOwnerSettings[1].HandicapEnabled, 0);
    EXPECT_FALSE(m.mnucrshandi->isEnabled());
    EXPECT_FALSE(m.isEnabled());
}

TEST_F(QuennetWindow, ExitWaitsForTheOwnersSex)
{
    form1 &m = ownerWithFeaturesOff();
    // A code of 0 means that the sex is not known yet, and the form cannot be left until it is.
    gOwnerSettings[1].SexCode = 0;
    Quennet &q = Forms::Show<Quennet>();
    QTest::mouseClick(q.cmdcancel, Qt::LeftButton);
    EXPECT_TRUE(Forms::IsLoaded<Quennet>());
    q.close(); // the title bar's close does what Exit does
    EXPECT_TRUE(Forms::IsLoaded<Quennet>());
    EXPECT_FALSE(m.isEnabled());

    // Known: Exit leaves; for a golfer his own sex code stays.
    gOwnerSettings[1].SexCode = 2;
    gCurrentGolfer = 1;
    gGolferCount = 1;
    // The golfer's code differs from the owner's 2, so it would show if Exit wrote the owner's
    // code over it.
    gGolferSexCode = 3;
    q.close();
    Forms::FlushDeleted();
    EXPECT_FALSE(Forms::IsLoaded<Quennet>());
    EXPECT_TRUE(m.isEnabled());
    EXPECT_EQ(gGolferSexCode, 3);
    EXPECT_EQ(gHandicapEnabled, 0);

    // For the owner, Exit takes his stored sex code.
    gCurrentGolfer = 0;
    // Cleared first, so the 2 checked at the end can come only from the owner's record.
    gGolferSexCode = 0;
    Quennet &again = Forms::Show<Quennet>();
    QApplication::setActiveWindow(&again);
    again.cmdcancel->setFocus();
    QTest::keyClick(again.cmdcancel, Qt::Key_Return);
    Forms::FlushDeleted();
    EXPECT_FALSE(Forms::IsLoaded<Quennet>());
    EXPECT_EQ(gGolferSexCode, 2);
}

TEST_F(QuennetWindow, HelpButtonOpensItsTopic)
{
    ownerWithFeaturesOff();
    Quennet &q = Forms::Show<Quennet>();
    QApplication::setActiveWindow(&q);
    QTest::mouseClick(q.Command3D1, Qt::LeftButton);
    frmHelp *help = Forms::IfLoaded<frmHelp>();
    ASSERT_NE(help, nullptr);
    // The number is the help topic of this form, so a changed topic number has to be changed here
    // as well.
    EXPECT_EQ(help->ShownContext(), 422);
}

} // namespace
