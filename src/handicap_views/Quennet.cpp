/*
 * Collects a golfer's club details and, once they pass the checks, switches the handicap features
 * on. The constructor builds the form from top to bottom with a running y, and Form_Load fills in
 * the golfer's name, sex and the country list and disables the main window. OK checks the entries,
 * stores the index, announces the change and hands over to the Notice form, which enables the main
 * window later. Exit enables it directly, but only when the owner's sex is known. The tag "OL"
 * ties layout and painting together: Form_Paint frames the direct children that lack it.
 */
#include "handicap_views/Quennet.h"

#include "handicap/handicap_display.h"
#include "handicap_views/Notice.h"
#include "handicap_views/enable_handicap.h"
#include "handicap_views/view_controls.h"
#include "model/app_state.h"
#include "model/legacy_text.h"
#include "platform/help.h"
#include "platform/key_adapter.h"
#include "platform/list_box.h"
#include "platform/msgbox.h"
#include "platform/paint3d.h"
#include "platform/screen_font.h"
#include "platform/twips.h"
#include "platform/write_failure.h"
#include "reports/report_services.h"
#include "session/app_events.h"
#include "session/golfer_switch.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

using namespace handicap_views;

namespace {

// There is no matching height: the constructor derives it from where the last paragraph ends.
constexpr int kWidthTwips = 9600;
constexpr int kLabelLeft = 240;
constexpr int kLabelWidth = 1860;
constexpr int kFieldLeft = 2220;
constexpr int kRowHeight = 285;

// The paragraphs under the form: what the index is for, and whose marks its terms are.
const char *const kParagraphs[5] = {
    "The Tracking Handicap Index Feature included in this product is for use solely by golfers who seek to MONITOR "
    "their USGA Handicap issued by a golf club or golf association licensed by the USGA in accordance with the USGA "
    "Handicap System.  NOTE: This product will not produce a valid USGA Handicap or a USGA Handicap Index. If you "
    "are NOT a member of a club or association, please EXIT the Tracking Handicap Index Feature immediately.",
    "The USGA Handicap System requires subsequent review and revisions by a golf club\u2019s handicap committee "
    "where necessary, and therefore the numbers reflected in this program may vary from the USGA Handicap Index "
    "that you receive from your golf club or golf association. ",
    "To obtain further information on joining or forming a golf club, please contact the USGA Handicapping "
    "Department or the regional or state golf association in your area. ",
    "The terms USGA, USGA Handicap System, USGA Handicap, Handicap Index, SLOPE, Slope System, Course Rating, "
    "Course Handicaps, and Tracking Handicap Index are trademarks and service marks of the USGA.",
    "Neither The Parvane nor its maker is connected with or endorsed by the USGA.",
};
// Heights in twips, matched to kParagraphs by position. They are fixed, so a longer text needs a
// larger number here; the paragraphs below and the window's height then follow.
constexpr int kParagraphHeights[5] = {900, 660, 450, 450, 255};

// A right-aligned caption of one row's height, tagged so that Form_Paint draws no frame round it.
QLabel *FieldLabel(QWidget *parent, const QString &caption, int left, int top, int width)
{
    QLabel *label = MakeLabel(parent, caption, left, top, width, kRowHeight);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SetTag(label, QStringLiteral("OL"));
    return label;
}

} // namespace

Quennet::Quennet()
{
    SetCaption(kEnableHandicapTitle);
    SetBorderStyle(BorderStyle::FixedSingle);
    HelpContextID = 422;

    Label5 = MakeLabel(this, QStringLiteral("Please fill in the following information."), kLabelLeft, 150, 6000, 255,
                       9.75, true);
    SetTag(Label5, QStringLiteral("OL"));

    // The rows of the form; the labels are not framed ("OL"), the fields are.
    int y = 540;
    // Each row places its controls at y and then moves y on by 360, or by 390 after the taller
    // country box. The rows thus start at 540, 900, 1260, 1620, 1980, 2370, 2730 and 3090, and the
    // last ends at 3375, above the dividing line at 3660.
    l1[0] = FieldLabel(this, QStringLiteral("Name:"), kLabelLeft, y, kLabelWidth);
    // Both panels are left untagged on purpose of the painting rule: they only display text, yet
    // get the same sunken frame as the entry fields.
    Label1 = MakePanel(this, kFieldLeft, y, 3000, kRowHeight);
    Label4 = MakePanel(this, 5340, y, 1100, kRowHeight);
    y += 360;
    l1[1] = FieldLabel(this, QStringLiteral("Address:"), kLabelLeft, y, kLabelWidth);
    // The element numbers of t1 do not follow the rows: 5 is the address, 0 the city, 1 the state,
    // 2 the zip code, 4 the club, 6 the index and 7 the I.D. No element 3 is created, so a loop
    // over t1 has to leave it out.
    t1[5] = MakeTextBox(this, kFieldLeft, y, 4220, kRowHeight);
    y += 360;
    l1[2] = FieldLabel(this, QStringLiteral("City:"), kLabelLeft, y, kLabelWidth);
    t1[0] = MakeTextBox(this, kFieldLeft, y, 4220, kRowHeight);
    y += 360;
    l1[3] = FieldLabel(this, QStringLiteral("State:"), kLabelLeft, y, kLabelWidth);
    t1[1] = MakeTextBox(this, kFieldLeft, y, 1500, kRowHeight);
    l1[5] = FieldLabel(this, QStringLiteral("Zip Code:"), 3780, y, 1020);
    t1[2] = MakeTextBox(this, 4920, y, 1520, kRowHeight);
    y += 360;
    l1[4] = FieldLabel(this, QStringLiteral("Country:"), kLabelLeft, y, kLabelWidth);
    c1 = new ComboBox(this, ComboBox::Style::DropdownList);
    c1->setFont(ScreenFont(QStringLiteral("MS Sans Serif"), 8.25));
    c1->setMaxVisibleItems(16);
    // Starting 15 twips higher and being 30 taller than a row keeps the box centred on its label.
    SetTwipsGeometry(c1, kFieldLeft, y - 15, 3000, 315);
    y += 390;
    l1[6] = FieldLabel(this, QStringLiteral("Club or Association:"), kLabelLeft, y, kLabelWidth);
    t1[4] = MakeTextBox(this, kFieldLeft, y, 4220, kRowHeight);
    y += 360;
    l1[7] = FieldLabel(this, QStringLiteral("Handicap Index:"), kLabelLeft, y, kLabelWidth);
    t1[6] = MakeTextBox(this, kFieldLeft, y, 900, kRowHeight);
    y += 360;
    l1[8] = FieldLabel(this, QStringLiteral("I.D."), kLabelLeft, y, kLabelWidth);
    t1[7] = MakeTextBox(this, kFieldLeft, y, 1500, kRowHeight);
    l1[9] = MakeLabel(this,
                      QStringLiteral("Numbers/letters (excluding punctuation) given to you by your Golf Club or Golf "
                                     "Association."),
                      3840, y - 90, 3480, 480, 7.5);
    SetTag(l1[9], QStringLiteral("OL"));

    cmdok = MakeButton(this, QStringLiteral("&Ok"), 7200, 900, 1560, 420);
    cmdcancel = MakeButton(this, QStringLiteral("&Exit"), 7200, 1440, 1560, 420);
    Command3D1 = MakeButton(this, QStringLiteral("&Help"), 7200, 1980, 1560, 420);
    // Centres a square on each button: the first is 150 high from 1035 and the button 420 high
    // from 900, so both have their middle at 1110. The step of 540 is that of the buttons.
    for (int i = 0; i < 3; ++i)
        Label3[i] = MakeSquare(this, 6900, 1035 + 540 * i, 150);
    // An empty label that serves as the dividing line above the notice paragraphs.
    Label3[3] = MakeLabel(this, QString(), kLabelLeft, 3660, kWidthTwips - 2 * kLabelLeft, 30);
    Label3[3]->setFrameShape(QFrame::HLine);
    Label3[3]->setFrameShadow(QFrame::Sunken);
    for (QWidget *w :
         {static_cast<QWidget *>(cmdok), static_cast<QWidget *>(cmdcancel), static_cast<QWidget *>(Command3D1),
          static_cast<QWidget *>(Label3[0]), static_cast<QWidget *>(Label3[1]), static_cast<QWidget *>(Label3[2]),
          static_cast<QWidget *>(Label3[3])})
        SetTag(w, QStringLiteral("OL"));

    // The notice paragraphs, each with its picture.
    y = 3810;
    // Every paragraph starts 90 twips below the end of the one before: the first at 3810, the
    // second at 3810 + 900 + 90 = 4800.
    for (int i = 0; i < 5; ++i) {
        Image1[i] = MakeBullet(this, kLabelLeft, y, 240);
        Label2[i] = MakeLabel(this, QString::fromUtf8(kParagraphs[i]), 600, y, kWidthTwips - 600 - kLabelLeft,
                              kParagraphHeights[i]);
        SetTag(Image1[i], QStringLiteral("OL"));
        SetTag(Label2[i], QStringLiteral("OL"));
        y += kParagraphHeights[i] + 90;
    }
    // The five heights and gaps bring y to 6975, so the window becomes 7065 twips high.
    SetClientSizeTwips(this, kWidthTwips, y + 90);

    // Tab goes down the form; Enter follows its own chain (t1_KeyPress).
    QWidget *order[] = {t1[5], t1[0], t1[1], t1[2], c1, t1[4], t1[6], t1[7], cmdok, cmdcancel, Command3D1};
    // setTabOrder links two widgets at a time, so the loop stops one short of the end: eleven
    // controls make ten links.
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);
    // Element 3 is missing because there is no such box. The index is captured by value, since the
    // handler runs long after the loop variable is gone.
    for (int i : {0, 1, 2, 4, 5, 6, 7})
        AttachKeyEvents(t1[std::size_t(i)], {nullptr, [this, i](int &k) { t1_KeyPress(i, k); }, nullptr});

    connect(cmdok, &QPushButton::clicked, this, &Quennet::cmdok_Click);
    connect(cmdcancel, &QPushButton::clicked, this, &Quennet::cmdcancel_Click);
    connect(Command3D1, &QPushButton::clicked, this, &Quennet::Command3D1_Click);
}

void Quennet::Form_Load()
{
    Label1->setText(Trim(ReportGolferName()));
    ShowIndexLabelText(QString());
    // Only code 3 shows as Female; any other value shows as Male.
    Label4->setText(gGolferSexCode == 3 ? QStringLiteral("  Female") : QStringLiteral("  Male"));
    Forms::EnableMain(false);
    c1->SetRedraw(false);
    for (const QString &country : CountryList())
        c1->AddItem(country);
    c1->SetRedraw(true);
    // No country is preselected; until one is chosen, cmdok_Click passes -1 to the check.
    c1->SetListIndex(-1);
}

// Moves the focus on when Enter (13) is pressed; other keys go through unchanged. The index is the
// element number in t1, not the row.
void Quennet::t1_KeyPress(int index, int &keyAscii)
{
    if (keyAscii != 13)
        return;
    // The caller's key is set to 0 through the reference, so the box does not go on to handle
    // Enter itself.
    keyAscii = 0;
    // Address, city, state, club, index, I.D.; from the zip code on to the country.
    QWidget *next = nullptr;
    switch (index) {
    case 5:
        next = t1[0];
        break;
    case 0:
        next = t1[1];
        break;
    case 1:
        // From the state Enter goes straight to the club, past the zip code and the country, where
        // Tab would stop.
        next = t1[4];
        break;
    case 2:
        next = c1;
        break;
    case 4:
        next = t1[6];
        break;
    case 6:
        next = t1[7];
        break;
    // The I.D. field, element 7, ends here: its Enter is used up and the focus stays.
    default:
        break;
    }
    if (next)
        next->setFocus(Qt::OtherFocusReason);
}

// The order matters: check, store, announce, recompute, notice. A failure in either of the first
// two steps returns with the form still open and the entries kept, so the golfer can correct them
// or press OK again.
void Quennet::cmdok_Click()
{
    // Of the address part only the country's list position is passed on; address, city, state and
    // zip code are neither checked nor stored in this method.
    const EnableEntries entries{c1->ListIndex(), t1[4]->text(), t1[6]->text(), t1[7]->text()};
    // Reports the first failure alone; the next one shows at the next press of OK.
    if (const EnableCheck failed = FirstFailedCheck(entries, gGolferSexCode); failed != EnableCheck::Passed) {
        MsgBox(EnableCheckMessage(failed), MsgStyle::OkOnly, kEnableHandicapTitle);
        cmdok->setFocus();
        return;
    }

    // The index and the flag are stored first; nothing is switched on when they cannot be written.
    if (const FileResult written = StoreHandicapEnabled(EnteredIndexOf(t1[6]->text())); !written) {
        ReportWriteFailure(written, kEnableHandicapTitle);
        cmdok->setFocus();
        return;
    }
    // The index labels and the handicap menus of the main window.
    emit AppEvents::instance().handicapFeaturesChanged(true);
    // Runs after the index and flag are stored and the main window has been told, so it works with
    // the features already on.
    RecomputeIndexForHolesMode();

    // The notice follows; it enables the main window when it closes.
    gNoticeFromEnable = 1;
    // The flag is set above because Notice reads it when it loads and again when it closes. This
    // form unloads without enabling the main window, leaving that to the notice.
    Forms::Get<Notice>().ShowFromEnable();
    Unload();
}

void Quennet::cmdcancel_Click()
{
    ShowIndexLabelText(QString());
    // Until the owner has answered the first-start questions there is no way back to the main window.
    const int16_t ownerSex = gOwnerSettings[1].SexCode;
    if (ownerSex == 0)
        return;
    // The owner's sex is his; a further golfer keeps his own.
    if (gCurrentGolfer == 0)
        gGolferSexCode = ownerSex;
    // Undoes the EnableMain(false) of Form_Load; it is not reached while the owner's sex code is
    // 0, when the form stays open.
    Forms::EnableMain(true);
    Unload();
}

void Quennet::TitleBarClose()
{
    // Closing from the frame takes the same path as Exit, so it cannot get round the test of the
    // owner's sex.
    cmdcancel_Click();
}

void Quennet::Command3D1_Click()
{
    PressHelpKey();
}

void Quennet::Form_Paint()
{
    // A sunken frame round every field (the labels, pictures and buttons are tagged "OL").
    QPainter painter(this);
    const QColor grey(128, 128, 128);
    const QColor white(255, 255, 255);
    // Direct children only: their geometry is in the form's own coordinates, and the inner parts
    // of a control such as the drop-down list get no frame of their own.
    for (QWidget *control : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (TagWantsOutline(Tag(control)))
            continue;
        const QRect g = control->geometry();
        // The frame lies one pixel outside the control: a field with x 10 and width 100 covers
        // pixels 10 to 109, and its lines run at 9 and 110. Drawn closer, they would be hidden
        // under the control, which paints over its parent.
        const int x1 = g.x() - 1, y1 = g.y() - 1, x2 = g.x() + g.width(), y2 = g.y() + g.height();
        painter.setPen(grey);
        painter.drawLine(x1, y1, x2, y1);
        painter.drawLine(x1, y1, x1, y2);
        // Grey above and to the left with white below and to the right gives the sunken look.
        // White comes second and so takes the two corners that the lines share.
        painter.setPen(white);
        painter.drawLine(x1, y2, x2, y2);
        painter.drawLine(x2, y1, x2, y2);
    }
}
