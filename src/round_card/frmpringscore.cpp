/*
 * Shows a score card on screen, blank or with the figures of a chosen course, and prints it. The
 * constructor builds the card from labels and disabled boxes, and Form_Load fills the course list.
 * Choosing an item copies that course's texts into the controls, and Print reads them back from
 * there, so the controls themselves hold the card's contents. The date arrives separately, from
 * the calendar window through AppEvents. The main window is disabled on loading and must be
 * enabled again on every way out.
 */
#include "round_card/frmpringscore.h"

#include "model/app_state.h"
#include "model/legacy_format.h"
#include "model/ole_date.h"
#include "pickers/calendar_picture.h"
#include "pickers/frmCal.h"
#include "platform/list_box.h"
#include "platform/printer.h"
#include "platform/screen_font.h"
#include "platform/twips.h"
#include "platform/view_controls.h"
#include "reports/report_services.h"
#include "round_card/score_card_layout.h"
#include "round_card/score_card_print.h"
#include "session/app_events.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

using namespace round_card;

namespace {

// Rows of the on-screen card: the headings, then grid items 1-21 one under the other.
constexpr int kHeadingTop = 1020;
constexpr int kCellHeight = 195;
constexpr int kBoxHeight = 210;
// Top of grid item k in twips of the window. Rows are 240 apart: item 1 is at 1230, item 2 at 1470
// and item 21 at 6030. A box of 210 leaves a gap of 30 before the next row.
constexpr int RowTop(int k)
{
    return 1230 + 240 * (k - 1);
}

// The card's background rectangle.
constexpr int kShapeLeft = 180, kShapeTop = 990, kShapeWidth = 3060, kShapeHeight = 5295;

// The values in these comments hold blue in the highest byte and red in the lowest, so C0FFFF is
// red 255, green 255, blue 192.
const QColor kCardYellow(255, 255, 192); // &HC0FFFF&
const QColor kGrey(192, 192, 192);       // &HC0C0C0&
const QColor kDarkGrey(128, 128, 128);

bool IsSumItem(int k)
{
    return k == kOut || k == kIn || k == kTotal;
}

QFont CardFont(bool bold = false)
{
    return ScreenFont(QStringLiteral("MS Sans Serif"), 8.25, bold);
}

QLabel *MakeLabel(QWidget *parent, const QString &caption, int l, int t, int w, int h, bool bold = false)
{
    QLabel *label = MakeTwipsLabel(parent, caption, l, t, w, h, CardFont(bold));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// A box for show only: disabled, it takes neither typing nor focus. The style sheet names the text
// colour for every state, so the text is not greyed as a disabled box's normally is.
QLineEdit *MakeCellBox(QWidget *parent, int l, int t, int w, bool red)
{
    QLineEdit *box = MakeTwipsTextBox(parent, l, t, w, kBoxHeight, CardFont());
    box->setAlignment(Qt::AlignCenter);
    box->setEnabled(false);
    box->setStyleSheet(QStringLiteral("QLineEdit { background-color: white; border: 1px solid rgb(128,128,128);"
                                      " padding: 0px; color: %1; }")
                           .arg(red ? QStringLiteral("red") : QStringLiteral("black")));
    return box;
}

QPushButton *MakeButton(QWidget *parent, const QString &caption, int l, int t, int w, int h)
{
    return MakeTwipsButton(parent, caption, l, t, w, h, CardFont());
}

// The card's light-yellow background with its lines: grey rules between the columns, dotted grey lines
// between the hole rows, darker lines around the Out and In rows, and the frames of the score and putts
// cells of each nine.
class CardBackground : public QWidget {
public:
    explicit CardBackground(QWidget *parent) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // Positions below are twips of the window; the widget starts at the shape's corner.
        auto px = [](int twipsX) { return TwipsToPixels(twipsX - kShapeLeft); };
        auto py = [](int twipsY) { return TwipsToPixels(twipsY - kShapeTop); };
        // The last pixel column and row. A one-pixel pen draws a rectangle one pixel larger than
        // the size given, so the full width would put the right border outside the widget.
        const int right = width() - 1;
        const int bottom = height() - 1;
        painter.fillRect(rect(), kCardYellow);

        // Between the rows: the rule under the headings, a dotted line between hole rows, a darker line
        // above and below the Out and In rows.
        const int top = RowTop(1) - 22;
        painter.setPen(QPen(kGrey, 1));
        painter.drawLine(0, py(top), right, py(top));
        for (int k = 1; k < kTotal; ++k) {
            // The line falls in the gap between two rows. Below item 1 it is at 1470 - 22 = 1448,
            // between the end of that row's boxes at 1440 and the next row at 1470. The last item
            // has no row after it, so the loop stops before it.
            const int y = py(RowTop(k + 1) - 22);
            // Line k lies below item k, so the line above a sum row is the one numbered a row
            // earlier.
            const bool framesSum = k == kOut - 1 || k == kOut || k == kIn - 1 || k == kIn;
            painter.setPen(framesSum ? QPen(kDarkGrey, 1) : QPen(kGrey, 1, Qt::DotLine));
            painter.drawLine(0, y, right, y);
        }

        // Between the columns.
        painter.setPen(QPen(kGrey, 1));
        for (int x : {840, 1230, 1665, 1980, 2460, 2865})
            painter.drawLine(px(x), 0, px(x), bottom);

        // The score and putts cells of the front and the back nine.
        painter.setPen(QPen(kDarkGrey, 1));
        // Each frame spans nine rows and leaves the sum rows out. For the front nine it runs from
        // 1230 - 15 = 1215 to 3150 + 210 + 15 = 3375, short of item 10 at 3390. Sideways it leaves
        // 30 twips before the score boxes at 2130 and after the putts boxes, which end at 2790.
        for (int first : {1, 11}) {
            const int y1 = py(RowTop(first) - 15);
            const int y2 = py(RowTop(first + 8) + kBoxHeight + 15);
            painter.drawRect(px(2100), y1, px(2820) - px(2100), y2 - y1);
        }

        // Drawn last, so that the border covers the ends of the rules that run to the edges.
        painter.setPen(QPen(kGrey, 1));
        painter.drawRect(0, 0, right, bottom);
    }
};

} // namespace

frmpringscore::frmpringscore()
{
    SetCaption(QStringLiteral("Print Score Card"));
    SetBorderStyle(BorderStyle::FixedSingle);
    SetClientSizeTwips(this, 3435, 6915);
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral("frmpringscore { background-color: rgb(192,192,192); }"
                                 "QPushButton { background-color: rgb(192,192,192); }"));
    HelpContextID = 515;

    CBOCNAME = new ComboBox(this, ComboBox::Style::DropdownCombo);
    CBOCNAME->setFont(CardFont());
    SetTwipsGeometry(CBOCNAME, 150, 60, 3105, 315);

    // Label2 is only the white box behind the date. Label3 is made after it and so lies on top, 60
    // twips inside it on each side.
    Label2 = MakeLabel(this, QString(), 150, 450, 2565, 315);
    Label2->setFrameShape(QFrame::Box);
    Label2->setAutoFillBackground(true);
    Label2->setStyleSheet(QStringLiteral("background-color: white; border: 1px solid black;"));
    Label3 = MakeLabel(this, kSelectDateText, 210, 510, 2445, 195);
    Command3 = MakeButton(this, QString(), 2910, 450, 345, 345);
    Command3->setIcon(CalendarButtonPicture());
    // This needs the button's size in pixels, so it comes after MakeButton has placed the button.
    Command3->setIconSize(Command3->size() - QSize(4, 4));
    Command3->setToolTip(QStringLiteral("Calendar"));

    // The card: its background first, so that the cells lie on top of it.
    Shape1 = new CardBackground(this);
    SetTwipsGeometry(Shape1, kShapeLeft, kShapeTop, kShapeWidth, kShapeHeight);

    const CellTexts &labels = CardHoleLabels();
    hole[0] = MakeLabel(this, labels[0], 210, kHeadingTop, 600, kCellHeight);
    hcp[0] = MakeLabel(this, QStringLiteral("Hcp"), 840, kHeadingTop, 405, kCellHeight);
    yrd[0] = MakeLabel(this, QStringLiteral("Yards"), 1245, kHeadingTop, 405, kCellHeight);
    par[0] = MakeLabel(this, QStringLiteral("Par"), 1680, kHeadingTop, 285, kCellHeight);
    Label4 = MakeLabel(this, QStringLiteral("Score"), 1995, kHeadingTop, 450, kCellHeight);
    Label1 = MakeLabel(this, QStringLiteral("Putts"), 2460, kHeadingTop, 420, kCellHeight);
    srp[0] = MakeLabel(this, QStringLiteral("SRP"), 2880, kHeadingTop, 330, kCellHeight);
    srp[0]->setToolTip(QStringLiteral("Score relative to par"));
    const QString red = QStringLiteral("color: red;");
    // Item 0 of each column is its heading, so the cells start at 1. Sum rows differ from hole
    // rows: a bold label, red figures and wider boxes.
    for (int k = 1; k < kGridItems; ++k) {
        const int top = RowTop(k);
        const bool sum = IsSumItem(k);
        hole[k] = MakeLabel(this, labels[k], 210, top, 600, kCellHeight, sum);
        hcp[k] = MakeLabel(this, QString(), 870, top, 345, kCellHeight);
        yrd[k] = k == kOut ? MakeLabel(this, QString(), 1200, top, 495, kCellHeight)
                           : MakeLabel(this, QString(), 1245, top, 405, kCellHeight);
        par[k] = MakeLabel(this, QString(), 1680, top, k == kOut ? 285 : 255, kCellHeight);
        if (sum) {
            yrd[k]->setStyleSheet(red);
            par[k]->setStyleSheet(red);
        }
        st[k] = sum ? MakeCellBox(this, k == kTotal ? 1980 : 2070, top, 360, true)
                    : MakeCellBox(this, 2130, top, 225, false);
        putt[k] = sum ? MakeCellBox(this, 2520, top, 360, true) : MakeCellBox(this, 2565, top, 225, false);
        srp[k] = MakeLabel(this, QString(), 2880, top, 330, kCellHeight);
    }

    Command1 = MakeButton(this, QStringLiteral("&Print"), 180, 6420, 1245, 425);
    Command2 = MakeButton(this, QStringLiteral("&Close"), 2010, 6420, 1245, 425);

    // Hidden members.
    for (QLineEdit **box : {&txtCNAME, &txtRating, &txtfee, &txtslope}) {
        *box = new QLineEdit(this);
        (*box)->hide();
    }
    f1 = new QFrame(this);
    f1->hide();
    // These columns are never seen, as their labels are children of the hidden f1. Print still
    // takes its GR, FH, Sand, Save and Penalty columns from them, headings included, so they
    // cannot simply be removed.
    const std::pair<std::array<QLabel *, kGridItems> *, const char *> frameColumns[] = {
        {&gr, "GR"},       {&fh, "FH"},      {&sand, "Sand"},  {&save, "Save"},
        {&note, "Notes "}, {&hole2, "Hole"}, {&pen, "Penalty"}};
    for (const auto &[column, heading] : frameColumns)
        for (int k = 0; k < kGridItems; ++k)
            (*column)[static_cast<size_t>(k)] = new QLabel(k == 0 ? QString::fromLatin1(heading) : QString(), f1);

    SetTabChain({CBOCNAME, Command3, Command1, Command2});

    connect(CBOCNAME, &ComboBox::Click, this, &frmpringscore::CBOCNAME_Click);
    connect(Command1, &QPushButton::clicked, this, &frmpringscore::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmpringscore::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &frmpringscore::Command3_Click);
    // The signal reaches every window connected to it; DatePicked sorts out by mode which picks
    // are meant for this one.
    connect(&AppEvents::instance(), &AppEvents::datePicked, this, &frmpringscore::DatePicked);
}

void frmpringscore::Form_Load()
{
    Forms::EnableMain(false);
    HelpContextID = 515;
    for (const QString &item : ScoreCardCourseItems(gCourses, gCourseCount))
        CBOCNAME->AddItem(item);
    // The text is the blank card's item, which the list shows as the current one (the first key down goes
    // to the first course); nothing is chosen yet, so the card keeps its design contents.
    CBOCNAME->setCurrentIndex(0);
    CBOCNAME->SetText(kBlankScoreCardItem);
}

void frmpringscore::Form_QueryUnload(int &, int)
{
    // Covers an unload that does not come through Command2_Click, which would otherwise leave the
    // main window disabled.
    Forms::EnableMain(true);
}

void frmpringscore::TitleBarClose()
{
    Command2_Click();
}

void frmpringscore::CBOCNAME_Click()
{
    ShowScoreCardCourse();
}

void frmpringscore::ShowScoreCardCourse()
{
    // Here gCurrentCourse is the list position counted from 1, with the blank card first, so it is
    // one more than the course's number. Index 0 gives 1, the blank card; index 3 gives 4 and
    // reads gCourses[3]. With nothing selected, index -1 gives 0.
    gCurrentCourse = static_cast<int16_t>(CBOCNAME->ListIndex() + 1);
    const CourseRecord *course = nullptr;
    // The course stays null for the blank card, for no selection and for a position beyond the
    // course table, so the table is never read outside its bounds.
    if (gCurrentCourse > 1 && gCurrentCourse - 1 <= gCourseCount && gCurrentCourse - 1 <= gCourses.UBound())
        course = &gCourses[gCurrentCourse - 1];
    const ScoreCardCourse shown = ScoreCardCourseTexts(course);
    txtCNAME->setText(shown.name);
    txtRating->setText(shown.rating);
    txtfee->setText(shown.fee);
    txtslope->setText(shown.slope);
    for (int k = 1; k < kGridItems; ++k) {
        const auto i = static_cast<size_t>(k);
        par[i]->setText(shown.par[i]);
        yrd[i]->setText(shown.yrd[i]);
        // The handicap cells of the sum rows are left as the constructor made them, empty.
        if (!IsSumItem(k))
            hcp[i]->setText(shown.hcp[i]);
    }
    // Filling the card is not an edit. The flag is shared with the round window, where a value of
    // 1 makes the round list ask about saving.
    gDataChanged = 0;
    gAskSaveOnSwitch = 0;
}

void frmpringscore::Command1_Click()
{
    // The page is drawn from the card as the window shows it.
    BlankCardPrintout page;
    auto captions = [](const std::array<QLabel *, kGridItems> &labels) {
        CellTexts texts;
        for (size_t k = 0; k < labels.size(); ++k)
            texts[k] = labels[k]->text();
        return texts;
    };
    // The score and putts columns have no item 0 of their own: the constructor makes their boxes
    // from 1 and keeps the headings in Label4 and Label1. The loop must therefore start at 1, with
    // the heading passed in.
    auto boxTexts = [](const std::array<QLineEdit *, kGridItems> &boxes, QLabel *heading) {
        CellTexts texts;
        texts[0] = heading->text();
        for (size_t k = 1; k < boxes.size(); ++k)
            texts[k] = boxes[k]->text();
        return texts;
    };
    page.columns = {captions(hole),       captions(hcp),          captions(yrd),  captions(par),
                    boxTexts(st, Label4), boxTexts(putt, Label1), captions(srp),  captions(gr),
                    captions(fh),         captions(sand),         captions(save), captions(pen)};
    page.comboText = CBOCNAME->Text();
    page.dateCaption = Label3->text();
    // False only for 1, the value ShowScoreCardCourse sets for the blank card's item.
    page.courseFigures = gCurrentCourse != 1;
    // The hidden boxes carry fee, rating and slope here from the course last shown.
    page.fee = txtfee->text();
    page.rating = txtRating->text();
    page.slope = txtslope->text();
    page.ownerName = gOwnerName;
    page.golferName = ReportGolferName();
    // The callback holds page by reference, so it must not be kept or run after this method
    // returns.
    RunReportPrint(
        dialprint, this, [&page](ReportProgress &progress) { PrintBlankCardCopy(Printer(), page, progress); }, true,
        PrintFailureMessage::HighResolution);
}

void frmpringscore::Command2_Click()
{
    // Enabled before the unload, so that the main window can take the focus when this one goes.
    Forms::EnableMain(true);
    Unload();
}

void frmpringscore::Command3_Click()
{
    // gFormMode is still the code the menu command set, so the picked day comes back to this window.
    Forms::Show<frmCal>();
}

void frmpringscore::DatePicked(int mode, double oleDate, int)
{
    // A day picked for another window, such as a round's date, must not change the date on this
    // card.
    if (mode != kModePrintScorecard)
        return;
    // Print copies this caption as it stands, so the format chosen here is also the one handed to
    // the page.
    Label3->setText(Format(FromOleDate(oleDate), QStringLiteral("dddddd")));
}
