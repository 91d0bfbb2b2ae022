// The main window's Tracking Handicap Index commands: the menu's Current and the index button open the index
// window afresh on the index just computed, with the index and 9-hole letter that the main window shows.
#include "handicap_views_fixture.h"

#include "handicap_views/FRMHANDICAP.h"
#include "platform/list_box.h"
#include "round_card/frmRound.h"

#include <QDate>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

class IndexWindowMenu : public HandicapViewsTest {
protected:
    // The owner's round file: rounds from 1 March 2024, a day apart, with these differentials in tenths.
    void writeRounds(const std::vector<int> &tenths)
    {
        std::vector<RoundRecord> rounds(tenths.size());
        for (size_t i = 0; i < tenths.size(); ++i) {
            RoundRecord &r = rounds[i];
            r.Id = int16_t(101 + i);
            r.Date = TaggedValue::Date(double(QDate(1899, 12, 30).daysTo(QDate(2024, 3, 1))) + double(i));
            r.CourseName = QStringLiteral("Pine Valley");
            r.Slope = 113;
            r.Rating = 70.0f;
            r.Differential = float(tenths[i]) / 10.0f;
        }
        writeFile(QStringLiteral("round.dat"), encoded(rounds));
    }
};

TEST_F(IndexWindowMenu, CurrentAndTheButtonOpenTheWindowAfreshOnTheIndexJustComputed)
{
    writeRounds({150, 120, 160, 170, 130, 180});
    form1 &m = mainWindow(18);
    gHandicapIndex = 30.0; // the commands compute the index before the window reads it

    m.mnuchi_Click();
    QPointer<FRMHANDICAP> first = Forms::IfLoaded<FRMHANDICAP>();
    FRMHANDICAP *const firstWindow = first.data(); // the guard is kept to see below that the button closed it
    ASSERT_NE(firstWindow, nullptr);
    EXPECT_TRUE(firstWindow->isVisible());
    EXPECT_FALSE(m.isEnabled());
    EXPECT_EQ(firstWindow->List1->ListCount(), 6);
    EXPECT_EQ(m.pnlindex->text(), QStringLiteral(" 11.5"));
    EXPECT_EQ(firstWindow->Panel3D4->text(),
              QStringLiteral(" Tracking Handicap Index as of Wednesday, March 06, 2024:    11.5"));
    shoot(*firstWindow, QStringLiteral("FRMHANDICAP-menu"));

    // The button, with the window still open: the open one goes and a new one comes, on the rounds now held.
    gRounds[7] = gRounds[6];
    gRounds[7].Id = 107;
    gRounds[7].Date = TaggedValue::Date(gRounds[6].Date.toDouble() + 1);
    gRounds[7].Differential = 10.0f;
    gRoundCount = 7;
    m.Command3D1_Click();
    Forms::FlushDeleted();
    EXPECT_TRUE(first.isNull());
    FRMHANDICAP *second = Forms::IfLoaded<FRMHANDICAP>();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->List1->ListCount(), 7);
    EXPECT_EQ(second->Panel3D4->text(),
              QStringLiteral(" Tracking Handicap Index as of Thursday, March 07, 2024:    10.5"));
    EXPECT_FALSE(m.isEnabled());
    QTest::mouseClick(second->Command3d1, Qt::LeftButton);
    EXPECT_TRUE(m.isEnabled());
    EXPECT_EQ(boxes.Count(), 0);
}

TEST_F(IndexWindowMenu, NineHoleLetterAsTheMainWindowShowsIt)
{
    writeRounds({200, 210, 220, 230, 240, 250});
    form1 &m = mainWindow(9);
    m.mnuchi_Click();
    FRMHANDICAP *w = Forms::IfLoaded<FRMHANDICAP>();
    ASSERT_NE(w, nullptr);
    const QString label = m.pnlindex->text();
    ASSERT_TRUE(label.endsWith(QLatin1Char('J')) || label.endsWith(QLatin1Char('N'))) << label.toStdString();
    EXPECT_TRUE(w->Panel3D4->text().endsWith(label.right(1))) << w->Panel3D4->text().toStdString();
}

TEST_F(IndexWindowMenu, DoubleClickOpensTheRoundCardOnThatRoundWithTheMainWindowStillDisabled)
{
    writeRounds({150, 50000, 120, 160, 170, 130, 180}); // 5000.0: no differential
    form1 &m = mainWindow(18);
    m.mnuchi_Click();
    FRMHANDICAP *w = Forms::IfLoaded<FRMHANDICAP>();
    ASSERT_NE(w, nullptr);

    // The third line is round 4 (round 2 has no differential).
    const QPoint third = w->List1->visualItemRect(w->List1->item(2)).center();
    QTest::mouseClick(w->List1->viewport(), Qt::LeftButton, {}, third);
    QTest::mouseDClick(w->List1->viewport(), Qt::LeftButton, {}, third);
    EXPECT_FALSE(Forms::IsLoaded<FRMHANDICAP>());
    frmRound *card = Forms::IfLoaded<frmRound>();
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(card));
    EXPECT_EQ(gFormMode, kModeStoredRound);
    EXPECT_EQ(card->rndlst->ListIndex(), 3);
    EXPECT_FALSE(m.isEnabled()) << "the card is up";
    EXPECT_EQ(boxes.Count(), 0);
}

} // namespace
