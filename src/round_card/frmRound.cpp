#include "round_card/frmRound.h"

#include "model/app_state.h"
#include "model/colours.h"
#include "model/legacy_text.h"
#include "platform/help.h"
#include "platform/key_adapter.h"
#include "platform/list_box.h"
#include "platform/msgbox.h"
#include "platform/screen_font.h"
#include "platform/text_box.h"
#include "platform/twips.h"
#include "round_card/card_figures.h"
#include "round_card/card_marks.h"
#include "round_card/card_show.h"
#include "round_card/frmRound_parts.h"
#include "round_list/frmRList.h"
#include "session/app_events.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHash>
#include <QIcon>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

#include <algorithm>

using namespace round_card;
using namespace frm_round_parts;

// ---- The layout, in twips ----
// The card reads as a paper score card does: one line per hole from hole 1 down to the Total line, with
// the course, the date and the round's rating, SLOPE and fee above it. The round list and the figures of
// the round lie to the right of the holes; the details of each hole (greens, fairways, bunkers, penalties,
// notes) take the place of the figures, line for line beside the holes; the buttons run down the right edge.
namespace {

constexpr int kMargin = 120;
constexpr int kGridTop = 1680; // the heading line of the hole columns
constexpr int kRowPitch = 300; // one hole line; cells are 15 twips (one pixel) apart
constexpr int kCellHeight = kRowPitch - 15;
constexpr int kGridHeight = kRowPitch * kGridItems - 15;
constexpr int kRightLeft = 4560; // the round list, the figures and the details frame
constexpr int kRightWidth = 6000;
constexpr int kButtonLeft = kRightLeft + kRightWidth + 180;
constexpr int kButtonWidth = 1380;
constexpr int kButtonHeight = 600;
constexpr int kClientWidth = kButtonLeft + kButtonWidth + kMargin;
constexpr int kClientHeight = kGridTop + kGridHeight + kMargin;

struct Column {
    int left, width;
};
// The hole columns of the score grid.
constexpr Column kHoleCol{kMargin, 600}, kHcpCol{735, 480}, kYrdCol{1230, 630}, kParCol{1875, 480}, kStCol{2370, 660},
    kPuttCol{3045, 660}, kSrpCol{3720, 660};
constexpr int kGridRight = 4380;
// The columns of the details frame, inside the frame.
constexpr Column kHole2Col{0, 540}, kGrCol{555, 450}, kFhCol{1020, 450}, kSandCol{1485, 510}, kSaveCol{2010, 510},
    kPenCol{2535, 615}, kNoteCol{3165, 555};
constexpr int kDetailsRight = 3720;

constexpr int RowTop(int g)
{
    return kGridTop + g * kRowPitch;
}

constexpr int kNoteTextLength = kHoleNoteMaxLength; // what a note record keeps
constexpr int kRoundNotesLength = 300;              // what a round record keeps

const char *const kHoleCaptions[kGridItems] = {"Hole", "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "Out",
                                               "10",   "11", "12", "13", "14", "15", "16", "17", "18", "In", "Total"};

QFont SansSerif(double points, bool bold = false)
{
    return ScreenFont(QStringLiteral("MS Sans Serif"), points, bold);
}

// Texts are written only when they change, so that a card shown again repaints little.
void SetText(QLabel *label, const QString &text)
{
    if (label->text() != text)
        label->setText(text);
}

void SetText(QLineEdit *edit, const QString &text)
{
    if (edit->text() != text)
        edit->setText(text);
}

void SetText(QPlainTextEdit *edit, const QString &text)
{
    if (edit->toPlainText() != text)
        edit->setPlainText(text);
}

// The style's picture for a button, read once for all the windows the program opens.
QIcon ButtonPicture(const QStyle *style, QStyle::StandardPixmap picture)
{
    static auto *pictures = new QHash<int, QIcon>; // kept to the end of the program
    auto it = pictures->find(int(picture));
    if (it == pictures->end())
        it = pictures->insert(int(picture), style->standardIcon(picture));
    return *it;
}

// The cells of the card come in a few kinds, each coloured alike. The first widget of a kind is coloured role
// by role; the others of its kind (the same class on the same parent) take its palette whole, so that
// building the card makes a few palettes rather than one or two for each of its cells.
class CellPalettes {
public:
    struct Role {
        QPalette::ColorGroup group; // All: written only when the widget shows another colour (SetRole)
        QPalette::ColorRole role;
        QColor colour;
        bool operator==(const Role &) const = default;
    };

    void Apply(QWidget *w, std::initializer_list<Role> roles)
    {
        const std::vector<Role> wanted(roles);
        for (const Kind &kind : m_kinds) {
            if (kind.parent == w->parentWidget() && kind.type == w->metaObject() && kind.roles == wanted) {
                if (kind.changed)
                    w->setPalette(kind.palette);
                return;
            }
        }
        for (const Role &r : wanted) {
            if (r.group == QPalette::All) {
                SetRole(w, r.role, r.colour);
            } else {
                QPalette p = w->palette();
                p.setColor(r.group, r.role, r.colour);
                w->setPalette(p);
            }
        }
        m_kinds.push_back(
            {w->parentWidget(), w->metaObject(), wanted, w->palette(), w->testAttribute(Qt::WA_SetPalette)});
    }

private:
    struct Kind {
        const QWidget *parent;
        const QMetaObject *type;
        std::vector<Role> roles;
        QPalette palette;
        bool changed; // the roles changed the palette the widget had from its parent
    };
    std::vector<Kind> m_kinds;
};

// A multi-line box held to what its record field keeps: its length and its characters, typed or pasted.
MultiLineTextBox *RecordTextBox(QWidget *parent, int length)
{
    auto *box = new MultiLineTextBox(parent);
    SetMaxLength(box, length);
    HoldToStorableText(box);
    return box;
}

} // namespace

// ---- Cells that answer the mouse ----

void CardCell::mousePressEvent(QMouseEvent *event)
{
    QLabel::mousePressEvent(event);
    m_pressed = event->button() == Qt::LeftButton;
    const int button = event->button() == Qt::LeftButton     ? 1
                       : event->button() == Qt::RightButton  ? 2
                       : event->button() == Qt::MiddleButton ? 4
                                                             : 0;
    if (button)
        emit MouseDown(button);
}

void CardCell::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click && isEnabled())
        emit Click();
}

// ---- Building the window ----

frmRound::frmRound()
{
    SetCaption(QStringLiteral("View/Edit Round"));
    SetBorderStyle(BorderStyle::FixedSingle, true, true);
    HelpContextID = 430;
    setFont(SansSerif(8.25));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Bgr(kColourGrey));
    pal.setColor(QPalette::Button, Bgr(kColourGrey));
    setPalette(pal);
    setAutoFillBackground(true);

    BuildControls();
    SetClientSizeTwips(this, kClientWidth, kClientHeight);
    ConnectHandlers();
    WriteCard();
}

void frmRound::BuildControls()
{
    const QColor grey = Bgr(kColourGrey);
    const QColor white = Bgr(0xFFFFFF);
    const QColor lightYellow = Bgr(kColourLightYellow);
    const QColor lineColour(96, 96, 96);
    const QColor red(255, 0, 0);
    const QColor highlight = palette().color(QPalette::Highlight);
    CellPalettes palettes;
    const auto paint = [&palettes](QWidget *w, QPalette::ColorRole role, const QColor &colour) {
        palettes.Apply(w, {{QPalette::All, role, colour}});
    };
    const QFont plainFont = SansSerif(8.25), boldFont = SansSerif(8.25, true), largeBoldFont = SansSerif(9.75, true);

    auto label = [](QWidget *parent, const QString &text, int l, int t, int w, int h,
                    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
        auto *lb = new QLabel(text, parent);
        lb->setAlignment(align);
        SetTwipsGeometry(lb, l, t, w, h);
        return lb;
    };
    // A filled box: the white boxes behind the header values, the cells of the m_card.
    auto box = [&paint](QLabel *lb, const QColor &back) {
        lb->setAutoFillBackground(true);
        paint(lb, QPalette::Window, back);
        return lb;
    };
    // A grey figure panel, sunk into the m_card.
    auto panel = [&](int l, int t, int w) {
        QLabel *lb = label(this, QString(), l, t, w, 300, Qt::AlignCenter);
        lb->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        lb->setFont(boldFont);
        return box(lb, grey);
    };
    auto lineBehind = [&](QWidget *parent, int l, int t, int w, int h) {
        auto *back = new QFrame(parent);
        back->setAutoFillBackground(true);
        paint(back, QPalette::Window, lineColour);
        SetTwipsGeometry(back, l, t, w, h);
        return back;
    };
    auto button = [this](const QString &caption, QStyle::StandardPixmap picture, int l, int t, int w, int h) {
        auto *b = new QPushButton(ButtonPicture(style(), picture), caption, this);
        b->setAutoDefault(false);
        SetTwipsGeometry(b, l, t, w, h);
        return b;
    };

    // Course and date band.
    cboCourse = new ComboBox(this, ComboBox::Style::DropdownList);
    SetTwipsGeometry(cboCourse, kMargin, 120, kGridRight - kMargin, 345);
    cboCourse->hide();
    tcname = new QLineEdit(kChooseCourseText, this);
    tcname->setReadOnly(true);
    tcname->setFocusPolicy(Qt::NoFocus); // the course is chosen in the combo beneath it
    tcname->setFont(largeBoldFont);
    SetTwipsGeometry(tcname, kMargin, 120, kGridRight - kMargin - 330, 345); // the combo's button shows beside it
    Label16 = box(label(this, QString(), kMargin, 120, kGridRight - kMargin, 345), white);
    Label16->setFrameStyle(QFrame::Box | QFrame::Plain);
    txtrcname = label(this, QString(), kMargin + 60, 150, kGridRight - kMargin - 120, 285, Qt::AlignCenter);
    txtrcname->setFont(largeBoldFont);
    box(txtrcname, white);

    Label15 = box(label(this, QString(), kMargin, 525, kGridRight - kMargin - 480, 345), white);
    Label15->setFrameStyle(QFrame::Box | QFrame::Plain);
    pnldate = box(label(this, QString(), kMargin + 60, 555, kGridRight - kMargin - 600, 285, Qt::AlignCenter), white);
    pnldate->setFont(boldFont);
    command3d5 = button(QString(), QStyle::SP_FileDialogDetailedView, kGridRight - 405, 510, 405, 375);
    command3d5->setToolTip(QStringLiteral("Calendar"));

    // Header values: the white boxes first, so that the text boxes lie on them.
    Label6[0] = label(this, QStringLiteral("Course"), kMargin, 975, 570, 255);
    Label6[1] = label(this, QStringLiteral("Rating"), 690, 975, 525, 255);
    Label19 = box(label(this, QString(), 1215, 930, 630, 345), white);
    Label19->setFrameStyle(QFrame::Box | QFrame::Plain);
    Label5 = label(this, QStringLiteral("SLOPE"), 1965, 975, 570, 255);
    Label17 = box(label(this, QString(), 2535, 930, 570, 345), white);
    Label17->setFrameStyle(QFrame::Box | QFrame::Plain);
    Label6[2] = label(this, QStringLiteral("Fee"), 3225, 975, 330, 255);
    Label18 = box(label(this, QString(), 3555, 930, kGridRight - 3555, 345), white);
    Label18->setFrameStyle(QFrame::Box | QFrame::Plain);
    auto headerBox = [this, white, &paint](int l, int w) {
        auto *e = new QLineEdit(this);
        e->setFrame(false);
        e->setAlignment(Qt::AlignCenter);
        paint(e, QPalette::Base, white);
        SetTwipsGeometry(e, l, 960, w, 285);
        return e;
    };
    txtRating = headerBox(1245, 570);
    txtslope = headerBox(2565, 510);
    txtfee = headerBox(3585, kGridRight - 3585 - 30);
    pnltournament = label(this, QString(), kMargin, 1335, kGridRight - kMargin, 285, Qt::AlignCenter);
    pnltournament->setFont(largeBoldFont);
    SetRole(pnltournament, QPalette::WindowText, Bgr(kColourDarkRed));

    // Score grid, over a dark backing whose one-pixel gaps between the cells rule the m_card.
    lineBehind(this, kMargin - 15, RowTop(1) - 15, kGridRight - kMargin + 30, kGridHeight - kRowPitch + 30);
    // The sums have no stroke index: the place of their hidden cell is left blank.
    for (int g : {kOut, kIn, kTotal})
        box(label(this, QString(), kHcpCol.left, RowTop(g), kHcpCol.width, kCellHeight), grey);
    auto gridLabel = [&](const Column &c, int g) {
        QLabel *lb = label(this, QString(), c.left, RowTop(g), c.width, kCellHeight, Qt::AlignCenter);
        if (g == 0)
            lb->setFont(boldFont);
        return lb;
    };
    auto gridBox = [&](const Column &c, int g) {
        auto *e = new QLineEdit(this);
        e->setFrame(false);
        e->setAlignment(Qt::AlignCenter);
        e->setContextMenuPolicy(Qt::NoContextMenu);
        e->setFont(boldFont);
        e->setTextMargins(0, 0, 0, 0);
        palettes.Apply(e, {{QPalette::All, QPalette::Base, white},
                           {QPalette::All, QPalette::Text, IsSumCell(g) ? red : QColor(Qt::black)}});
        SetTwipsGeometry(e, c.left, RowTop(g), c.width, kCellHeight);
        return e;
    };
    for (int g = 0; g < kGridItems; ++g) {
        hole[g] = box(gridLabel(kHoleCol, g), g == 0 ? grey : lightYellow);
        hole[g]->setText(QString::fromLatin1(kHoleCaptions[g]));
        if (IsSumCell(g))
            hole[g]->setFont(boldFont);
        hcp[g] = box(gridLabel(kHcpCol, g), g == 0 ? grey : lightYellow);
        yrd[g] = box(gridLabel(kYrdCol, g), g == 0 ? grey : lightYellow);
        par[g] = box(gridLabel(kParCol, g), g == 0 ? grey : lightYellow);
        if (IsSumCell(g)) {
            SetRole(yrd[g], QPalette::WindowText, highlight);
            SetRole(par[g], QPalette::WindowText, highlight);
            hcp[g]->hide();
        }
        st[g] = gridBox(kStCol, g);
        putt[g] = gridBox(kPuttCol, g);
        srp[g] = box(gridLabel(kSrpCol, g), g == 0 ? grey : white);
        if (IsSumCell(g))
            SetRole(srp[g], QPalette::WindowText, red);
    }
    hcp[0]->setText(QStringLiteral("Hcp"));
    yrd[0]->setText(QStringLiteral("Yards"));
    par[0]->setText(QStringLiteral("Par"));
    srp[0]->setText(QStringLiteral("SRP"));
    srp[0]->setToolTip(QStringLiteral("Score relative to par"));
    st[0]->hide();
    putt[0]->hide();
    Label4 = box(gridLabel(kStCol, 0), grey);
    Label4->setText(QStringLiteral("Score"));
    Label1 = box(gridLabel(kPuttCol, 0), grey);
    Label1->setText(QStringLiteral("Putts"));
    // The heading line has no rule of its own: the grey headings stand on the window.

    // Round list, with its column headings placed over the columns of its lines.
    rndlst = new LineListBox(this);
    rndlst->setFont(ScreenFont(QStringLiteral("Courier New"), 8.25));
    rndlst->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SetTwipsGeometry(rndlst, kRightLeft, 345, kRightWidth, 1215);
    {
        const int charWidth = QFontMetrics(rndlst->font()).horizontalAdvance(QLatin1Char('0'));
        const int textLeft = rndlst->x() + rndlst->frameWidth() + 2;
        const struct {
            const char *caption;
            int column;
        } headings[3] = {{"Date", 2}, {"SRP", 14}, {"Course", 23}};
        for (int i = 0; i < 3; ++i) {
            Label2[i] = label(this, QString::fromLatin1(headings[i].caption), 0, 120, 900, 225);
            Label2[i]->setFont(boldFont);
            Label2[i]->move(textLeft + headings[i].column * charWidth, Label2[i]->y());
        }
    }

    // Figures of the round (under the details frame).
    struct FigureLine {
        QLabel **caption;
        const char *text;
        QLabel **first;
        QLabel **second;
        QLabel **percent;
    };
    const FigureLine figures[] = {
        {&Label3[0], "Course handicap", &pnlhandicap, nullptr, nullptr},
        {&Label3[1], "Handicap Differential", &pnldif, nullptr, nullptr},
        {&Label12, "Net Score", &pnlns, nullptr, nullptr},
        {&Label13, "Adjusted Gross", &pnlag, nullptr, nullptr},
        {&Label7, "Average Putts", &PnlPutavg, nullptr, nullptr},
        {&Label8, "Fairway Hits", &pfdog, &PNLFHTOT, &Label14[0]},
        {&Label9, "Greens Reg.", &pfcat, &pnlgregtot, &Label14[1]},
        {&Label10, "Sand - Save%", &pnlsand, &pnlsave, &Label14[2]},
        {&Label11, "Penalty Strokes", &pnlpen, nullptr, nullptr},
    };
    int top = kGridTop;
    for (const FigureLine &line : figures) {
        *line.caption = label(this, QString::fromLatin1(line.text), kRightLeft, top, 1860, 300);
        *line.first = panel(kRightLeft + 1860, top, 720);
        if (line.second)
            *line.second = panel(kRightLeft + 2640, top, 720);
        if (line.percent)
            *line.percent = label(this, QStringLiteral("%"), kRightLeft + 3390, top, 180, 300);
        top += 375;
    }
    // The score distribution: each count beside its caption, from the best hole to the worst.
    const struct {
        int count, caption;
        const char *text;
    } distribution[8] = {{6, 15, "Holes in One"}, {7, 8, "Dbl. Eagle"}, {0, 14, "Eagles"},     {1, 13, "Birdies"},
                         {2, 12, "Pars"},         {3, 11, "Bogies"},    {4, 10, "DBl.Bogies"}, {5, 9, "Over 2+"}};
    top = kGridTop;
    for (const auto &d : distribution) {
        pnlscore[size_t(d.caption)] = label(this, QString::fromLatin1(d.text), kRightLeft + 3900, top, 1380, 300);
        pnlscore[size_t(d.count)] = panel(kRightLeft + 5280, top, 720);
        top += 375;
    }
    txtnotes = RecordTextBox(this, kRoundNotesLength);
    txtnotes->setTabChangesFocus(true);
    txtnotes->setPlaceholderText(QStringLiteral("Notes"));
    SetTwipsGeometry(txtnotes, kRightLeft, kGridTop + 9 * 375 + 60, kRightWidth,
                     kGridTop + kGridHeight - (kGridTop + 9 * 375 + 60));

    // Details frame: over the figures, line for line beside the holes.
    f1 = new QFrame(this);
    f1->setAutoFillBackground(true);
    SetTwipsGeometry(f1, kRightLeft, kGridTop, kRightWidth, kGridHeight);
    lineBehind(f1, 0, kRowPitch - 15, kDetailsRight, kGridHeight - kRowPitch + 15);
    for (int g : {kOut, kIn, kTotal})
        box(label(f1, QString(), kNoteCol.left, g * kRowPitch, kNoteCol.width, kCellHeight), grey);
    auto detailCell = [&](const Column &c, int g) {
        auto *cell = new CardCell(f1);
        cell->setAlignment(Qt::AlignCenter);
        cell->setAutoFillBackground(true);
        // While the note editor holds the card the cells stay readable.
        palettes.Apply(cell, {{QPalette::All, QPalette::Window, g == 0 || IsSumCell(g) ? grey : lightYellow},
                              {QPalette::Disabled, QPalette::WindowText, QColor(96, 96, 96)}});
        if (g == 0 || IsSumCell(g))
            cell->setFont(boldFont);
        SetTwipsGeometry(cell, c.left, g * kRowPitch, c.width, kCellHeight);
        return cell;
    };
    for (int g = 0; g < kGridItems; ++g) {
        hole2[g] = label(f1, QString::fromLatin1(kHoleCaptions[g]), kHole2Col.left, g * kRowPitch, kHole2Col.width,
                         kCellHeight, Qt::AlignCenter);
        box(hole2[g], g == 0 || IsSumCell(g) ? grey : lightYellow);
        if (g == 0 || IsSumCell(g))
            hole2[g]->setFont(boldFont);
        gr[g] = detailCell(kGrCol, g);
        fh[g] = detailCell(kFhCol, g);
        sand[g] = detailCell(kSandCol, g);
        save[g] = detailCell(kSaveCol, g);
        pen[g] = detailCell(kPenCol, g);
        note[g] = detailCell(kNoteCol, g);
        if (IsSumCell(g))
            note[g]->hide();
    }
    gr[0]->setText(QStringLiteral("GR"));
    fh[0]->setText(QStringLiteral("FH"));
    sand[0]->setText(QStringLiteral("Sand"));
    save[0]->setText(QStringLiteral("Save"));
    pen[0]->setText(QStringLiteral("Penalty"));
    note[0]->setText(QStringLiteral("Notes "));
    Command3 = new QPushButton(QStringLiteral("<<<Back"), f1);
    Command3->setAutoDefault(false);
    SetTwipsGeometry(Command3, kDetailsRight + 180, 0, 1005, 405);
    Command4 = new QPushButton(QStringLiteral("Next>>>"), f1);
    Command4->setAutoDefault(false);
    SetTwipsGeometry(Command4, kDetailsRight + 180 + 1095, 0, 1005, 405);
    f1->hide();

    // Buttons down the right edge; Tournament at the foot.
    int b = 120;
    auto nextButton = [&](const QString &caption, QStyle::StandardPixmap picture) {
        QPushButton *p = button(caption, picture, kButtonLeft, b, kButtonWidth, kButtonHeight);
        b += kButtonHeight + 90;
        return p;
    };
    Command5 = nextButton(QStringLiteral("&Save"), QStyle::SP_DialogSaveButton);
    Command1 = nextButton(QStringLiteral("&Details"), QStyle::SP_FileDialogContentsView);
    cmdrlist = nextButton(QStringLiteral("R-&List"), QStyle::SP_FileDialogListView);
    cmdprint = nextButton(QStringLiteral("&Print"), QStyle::SP_FileIcon);
    cmdhelp = nextButton(QStringLiteral("&Help"), QStyle::SP_DialogHelpButton);
    Command3d1 = nextButton(QStringLiteral("&Delete"), QStyle::SP_TrashIcon);
    cmdexit = nextButton(QStringLiteral("&Close"), QStyle::SP_DialogCloseButton);
    cmdtournament = button(QStringLiteral("&Tournament"), QStyle::SP_DialogYesButton, kButtonLeft,
                           kGridTop + kGridHeight - kButtonHeight, kButtonWidth, kButtonHeight);

    // Hole-note editor, over the free part of the details frame.
    frnote = new QGroupBox(this);
    frnote->setAutoFillBackground(true);
    frnote->setFont(boldFont);
    SetTwipsGeometry(frnote, kRightLeft + kDetailsRight + 120, kGridTop + 600, kRightWidth - kDetailsRight - 120, 3300);
    Text1 = RecordTextBox(frnote, kNoteTextLength);
    Text1->setFont(plainFont);
    Text1->setTabChangesFocus(true);
    SetTwipsGeometry(Text1, 90, 300, kRightWidth - kDetailsRight - 300, 2370);
    Command2 = new QPushButton(QStringLiteral("&Ok"), frnote);
    Command2->setAutoDefault(false);
    Command2->setFont(plainFont);
    SetTwipsGeometry(Command2, (kRightWidth - kDetailsRight - 120 - 900) / 2, 2760, 900, 405);
    frnote->hide();

    // The cover: grey over the whole card while it is being built.
    p1 = new QFrame(this);
    p1->setAutoFillBackground(true);
    SetTwipsGeometry(p1, 0, 0, kClientWidth, kClientHeight);
    p1->raise();
    p1->installEventFilter(this);
    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);

    // Tab order: the course, the date, the header values, strokes and putts hole by hole, the notes.
    QWidget *previous = cboCourse;
    auto chain = [&previous](QWidget *next) {
        setTabOrder(previous, next);
        previous = next;
    };
    chain(command3d5);
    chain(txtRating);
    chain(txtslope);
    chain(txtfee);
    for (int g = 1; g < kGridItems; ++g) {
        chain(st[g]);
        chain(putt[g]);
    }
    chain(txtnotes);
    chain(rndlst);
    for (QWidget *w :
         {static_cast<QWidget *>(Command5), static_cast<QWidget *>(Command1), static_cast<QWidget *>(cmdrlist),
          static_cast<QWidget *>(cmdprint), static_cast<QWidget *>(cmdhelp), static_cast<QWidget *>(Command3d1),
          static_cast<QWidget *>(cmdexit), static_cast<QWidget *>(cmdtournament)})
        chain(w);
}

void frmRound::ConnectHandlers()
{
    connect(rndlst, &LineListBox::Click, this, &frmRound::rndlst_Click);
    connect(cboCourse, &ComboBox::Click, this, &frmRound::cboCourse_Click);
    connect(Command3, &QPushButton::clicked, this, &frmRound::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &frmRound::Command4_Click);
    connect(cmdrlist, &QPushButton::clicked, this, &frmRound::cmdrlist_Click);
    connect(cmdtournament, &QPushButton::clicked, this, &frmRound::cmdtournament_Click);
    connect(Command1, &QPushButton::clicked, this, &frmRound::Command1_Click);
    connect(command3d5, &QPushButton::clicked, this, &frmRound::Command3D5_Click);
    connect(cmdhelp, &QPushButton::clicked, this, &frmRound::cmdhelp_Click);
    connect(cmdexit, &QPushButton::clicked, this, &frmRound::CMDEXIT_Click);
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(Command3d1, &QPushButton::clicked, this, &frmRound::Command3d1_Click);
    connect(cmdprint, &QPushButton::clicked, this, &frmRound::cmdPrint_Click);
    connect(Command2, &QPushButton::clicked, this, &frmRound::Command2_Click);
    connect(Timer1, &QTimer::timeout, this, &frmRound::Timer1_Timer);
    for (int g = 0; g < kGridItems; ++g) {
        connect(fh[g], &CardCell::Click, this, [this, g] { fh_Click(g); });
        connect(sand[g], &CardCell::Click, this, [this, g] { sand_Click(g); });
        connect(save[g], &CardCell::Click, this, [this, g] { save_Click(g); });
        connect(pen[g], &CardCell::MouseDown, this, [this, g](int button) { pen_MouseDown(g, button); });
        connect(note[g], &CardCell::Click, this, [this, g] { note_Click(g); });
    }

    // The strokes and putts cells: their keys through the entry rules (the adapter lets nothing be pasted,
    // dropped or otherwise put into them).
    for (int g = 1; g < kGridItems; ++g) {
        AttachEntryCellKeyEvents(st[g], {[this, g](int k, int s) { st_KeyDown(g, k, s); },
                                         [this, g](int &c) { st_KeyPress(g, c); },
                                         [this, g](int k, int s) { st_KeyUp(g, k, s); }});
        AttachEntryCellKeyEvents(putt[g], {[this, g](int k, int s) { putt_KeyDown(g, k, s); },
                                           [this, g](int &c) { putt_KeyPress(g, c); },
                                           [this, g](int k, int s) { putt_KeyUp(g, k, s); }});
        for (QLineEdit *cell : {st[g], putt[g]})
            cell->installEventFilter(this);
    }
    m_keys.onMessage = [](const round_entry::EntryMessage &m) { MsgBox(m.text, m.style, m.title); };
    m_keys.onDataChanged = [](int value) { gDataChanged = int16_t(value); };

    // The header boxes.
    AttachKeyEvents(txtRating, {nullptr, [this](int &c) { txtRating_KeyPress(c); }, nullptr});
    AttachKeyEvents(txtslope, {nullptr, [this](int &c) { txtSLOPE_KeyPress(c); }, nullptr});
    AttachKeyEvents(txtfee, {nullptr, [this](int &c) { txtFee_KeyPress(c); }, nullptr});
    AttachKeyEvents(txtnotes, {nullptr, [this](int &c) { txtnotes_KeyPress(c); }, nullptr});
    for (QLineEdit *box : {txtRating, txtslope, txtfee})
        HoldToStorableText(box);
    // Every edit of a box whose text the round keeps marks the card changed, whichever way it comes (a key
    // typed, taken or refused, a paste, the middle button, a drop, an undo ...); what the card writes into
    // them itself does not.
    for (QWidget *box : std::initializer_list<QWidget *>{txtRating, txtslope, txtfee, txtnotes, Text1})
        WatchUserEdits(box, [] { gDataChanged = 1; });
    HoldToKeyRule(txtRating, round_header::RatingKeyTaken); // pasted or dropped text as their keys take it
    HoldToKeyRule(txtslope, round_header::SlopeKeyTaken);
    for (QWidget *w :
         {static_cast<QWidget *>(txtfee), static_cast<QWidget *>(txtRating), static_cast<QWidget *>(txtslope),
          static_cast<QWidget *>(txtnotes->viewport()), static_cast<QWidget *>(Label17),
          static_cast<QWidget *>(Label18), static_cast<QWidget *>(Label19)})
        w->installEventFilter(this);

    // The focus rule of the note editor: moving the mouse over these puts the focus back into the note.
    std::vector<QWidget *> watched = {cmdexit,  cmdprint,   cmdrlist, cmdtournament, Command1, Command2,  Command3,
                                      Command4, command3d5, Command5, cmdhelp,       txtfee,   txtRating, txtslope};
    for (int g = 0; g < kGridItems; ++g)
        for (QWidget *w :
             {static_cast<QWidget *>(gr[g]), static_cast<QWidget *>(putt[g]), static_cast<QWidget *>(sand[g]),
              static_cast<QWidget *>(save[g]), static_cast<QWidget *>(srp[g]), static_cast<QWidget *>(st[g]),
              static_cast<QWidget *>(yrd[g])})
            watched.push_back(w);
    for (QWidget *w : watched) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
}

bool frmRound::eventFilter(QObject *watched, QEvent *event)
{
    // The cover is what the window paints while it lies over the m_card.
    if (watched == p1) {
        if (event->type() == QEvent::Paint)
            Form_Paint();
        return false;
    }
    if (EntryEvent(watched, event))
        return false;
    if (!NoteEditorOpen())
        return false;
    // The SLOPE box returns the focus when a mouse button is released over it, the others when the mouse
    // moves over them.
    const bool slope = watched == txtslope;
    if ((slope && event->type() == QEvent::MouseButtonRelease) || (!slope && event->type() == QEvent::MouseMove))
        FocusNoteText();
    return false;
}

// ---- Opening ----

void frmRound::OpenForNewRound()
{
    gFormMode = kModeAddRound;
    frmRound &f = Forms::Get<frmRound>(); // its load prepares the card of a new round
    f.cmdrlist->setEnabled(false);
    f.m_card.pnldate = kPickDateText;
    gCalendarClosed = 0;
    gHoleNotes.fill(QString());
    f.txtrcname->hide();
    f.m_card.caption = QStringLiteral("Round Detail Entry");
    f.cboCourse->show();
    f.tcname->raise();
    f.WriteCard();
    f.Show();
}

void frmRound::OpenOnStoredRounds()
{
    Forms::Show<frmRound>();
}

void frmRound::OpenOnRequestedRound()
{
    frmRound &f = Forms::Get<frmRound>();
    f.CoverWhileBuilding();
    f.Show();
}

void frmRound::CoverWhileBuilding()
{
    p1->show();
    p1->raise();
    Timer1->start();
}

// ---- Life cycle ----

void frmRound::Form_Load()
{
    // Heard from the load on: the window may have been made ahead, while it belonged to nobody.
    AppEvents &events = AppEvents::instance();
    connect(&events, &AppEvents::datePicked, this, &frmRound::DatePicked);
    // Another golfer's data, or restored data: the card belonged to the golfer before.
    connect(&events, &AppEvents::golferDataReloaded, this, [this] { Unload(); });
    connect(&events, &AppEvents::courseHandicapColourChanged, this, &frmRound::CourseHandicapColourChanged);

    setWindowState(Qt::WindowNoState);
    CenterOnScreen();
    if (gFormMode == kModeAddRound) {
        HelpContextID = 410;
        Forms::EnableMain(false);
    } else {
        HelpContextID = 430;
    }
    gRoundFormLoading = 1;
    FillRoundList();

    if (gFormMode == kModeAddRound) {
        Label16->hide();
        Command3d1->setEnabled(false);
        cmdprint->setEnabled(false);
        tcname->show();
        Command3->hide();
        Command4->hide();
        const int courses = std::min<int>(gCourseCount, gCourses.UBound());
        cboCourse->SetRedraw(false);
        for (int i = 1; i <= courses; ++i)
            cboCourse->AddItem(LTrim(gCourses[i].Name.str()));
        cboCourse->SetRedraw(true);
        // Selecting the first course only ends the loading: the card stays empty until a course is chosen.
        if (courses >= 1)
            cboCourse->SetListIndex(0);
    } else {
        Command3->show();
        Command4->show();
        tcname->hide();
        cmdprint->setEnabled(true);
        Command3d1->setEnabled(true);
        Label16->show();
        TotalParAndYards(m_card);
        for (int g = 1; g < kGridItems; ++g)
            m_card.srp[g].clear();
        WriteCard();
    }
}

void frmRound::Form_Activate()
{
    gRListFromRound = 1; // a rounds list opened now belongs to the card
    if (gRoundFormLoading == 1) {
        if (gFormMode == kModeStoredRound)
            gRoundFormLoading = 0;
        HelpContextID = gFormMode == kModeAddRound ? 410 : 430;
        Forms::EnableMain(false);
        if (gFormMode == kModeStoredRound && gCurrentRound > 0) {
            rndlst->SetListIndex(gCurrentRound - 1);
            gCurrentRound = 0;
        } else {
            rndlst->SetListIndex(rndlst->ListCount() - 1);
        }
        if (gFormMode == kModeAddRound)
            FocusTo(st[1]);
    }
    // Without the handicap features the net score, course handicap and adjusted gross are grey on grey.
    if (gHandicapEnabled == 0) {
        m_card.pnlnsColour = m_card.pnlhandicapColour = m_card.pnlagColour = kTextGrey;
        WriteCard();
    }
}

void frmRound::Form_Paint()
{
    // The cover goes one second after the window is painted.
    if (!Timer1->isActive())
        Timer1->start();
    Forms::EnableMain(false);
}

void frmRound::Form_Unload(int &)
{
    // The rounds list, when it is open, belongs to the card and closes with it.
    Forms::Unload<frmRList>();
    gFormMode = kModeStoredRound;
    Forms::EnableMain(true);
}

void frmRound::TitleBarClose()
{
    CMDEXIT_Click();
}

void frmRound::Timer1_Timer()
{
    p1->hide();
    Timer1->stop();
}

// ---- The card and its controls ----

void frmRound::ReadCard()
{
    for (int g = 1; g < kGridItems; ++g) {
        m_card.st[g] = st[g]->text();
        m_card.putt[g] = putt[g]->text();
    }
    m_card.txtRating = txtRating->text();
    m_card.txtslope = txtslope->text();
    m_card.txtfee = txtfee->text();
    m_card.txtnotes = txtnotes->toPlainText();
}

void frmRound::WriteCard()
{
    if (Caption() != m_card.caption)
        SetCaption(m_card.caption);
    SetText(tcname, m_card.tcname);
    SetText(txtrcname, m_card.txtrcname);
    SetText(pnldate, m_card.pnldate);
    SetText(txtfee, m_card.txtfee);
    SetText(txtRating, m_card.txtRating);
    SetText(txtslope, m_card.txtslope);
    SetText(pnltournament, m_card.pnltournament);
    SetText(txtnotes, m_card.txtnotes);

    for (int g = 1; g < kGridItems; ++g) {
        SetText(hcp[g], m_card.hcp[g]);
        SetText(yrd[g], m_card.yrd[g]);
        SetText(par[g], m_card.par[g]);
        SetText(st[g], m_card.st[g]);
        SetText(putt[g], m_card.putt[g]);
        SetText(srp[g], m_card.srp[g]);
        const struct {
            std::array<CardCell *, kGridItems> &cells;
            const MarkColumn &column;
        } marks[4] = {{gr, m_card.gr}, {fh, m_card.fh}, {sand, m_card.sand}, {save, m_card.save}};
        for (const auto &m : marks) {
            SetRole(m.cells[g], QPalette::Window, Bgr(m.column.back[g]));
            SetText(m.cells[g], m.column.caption[g]);
        }
        SetText(pen[g], m_card.pen[g]);
        SetText(note[g], m_card.note[g]);
    }

    const struct {
        QLabel *label;
        const QString &text;
    } labels[] = {{pnlhandicap, m_card.pnlhandicap},
                  {pnldif, m_card.pnldif},
                  {PnlPutavg, m_card.PnlPutavg},
                  {pfdog, m_card.pfdog},
                  {PNLFHTOT, m_card.PNLFHTOT},
                  {pfcat, m_card.pfcat},
                  {pnlgregtot, m_card.pnlgregtot},
                  {pnlsand, m_card.pnlsand},
                  {pnlsave, m_card.pnlsave},
                  {pnlpen, m_card.pnlpen},
                  {pnlns, m_card.pnlns},
                  {pnlag, m_card.pnlag}};
    for (const auto &l : labels)
        SetText(l.label, l.text);
    for (int i = 0; i < 8; ++i)
        SetText(pnlscore[size_t(i)], m_card.pnlscore[size_t(i)]);

    SetRole(pnlns, QPalette::WindowText, Bgr(m_card.pnlnsColour));
    SetRole(pnlhandicap, QPalette::WindowText, Bgr(m_card.pnlhandicapColour));
    SetRole(pnlag, QPalette::WindowText, Bgr(m_card.pnlagColour));
    SetRole(pnldif, QPalette::WindowText, Bgr(m_card.pnldifColour));
}

void frmRound::difcal()
{
    ReadCard();
    StoreCardFigures(round_card::difcal(m_card, CardContextFromState(rndlst->ListIndex())));
    WriteCard();
}

void frmRound::difcal9()
{
    ReadCard();
    StoreCardFigures(round_card::difcal9(m_card, CardContextFromState(rndlst->ListIndex())));
    WriteCard();
}

void frmRound::fair()
{
    ReadCard();
    round_card::fair(m_card);
    WriteCard();
}

void frmRound::sandsave()
{
    ReadCard();
    round_card::sandsave(m_card);
    WriteCard();
}

void frmRound::penalty()
{
    ReadCard();
    round_card::penalty(m_card);
    WriteCard();
}

// ---- Buttons ----

void frmRound::cmdtournament_Click()
{
    const MsgAnswer answer = MsgBox(QStringLiteral("Is this a Tournament Round?\n"),
                                    MsgStyle::YesNo | MsgStyle::Exclamation, QStringLiteral("Tournament"));
    if (answer == MsgAnswer::Yes) {
        if (m_card.pnltournament != kTournamentText)
            gDataChanged = 1;
        m_card.pnltournament = kTournamentText;
    } else if (answer == MsgAnswer::No) {
        if (m_card.pnltournament == kTournamentText)
            gDataChanged = 1;
        m_card.pnltournament.clear();
    }
    WriteCard();
}

void frmRound::Command1_Click()
{
    if (!f1->isHidden()) {
        if (!frnote->isHidden())
            frnote->hide();
        f1->hide();
        Command1->setText(QStringLiteral("Details"));
    } else {
        f1->show();
        Command1->setText(QStringLiteral("Summary"));
    }
}

void frmRound::cmdhelp_Click()
{
    PressHelpKey();
}

void frmRound::CMDEXIT_Click()
{
    if (gDataChanged == 1 && CardShowsStoredRound()) {
        SuppressSavedNotice = 1;
        if (!exitchg()) {
            // Not saved, or the question closed without an answer: the window stays open with its edits.
            SuppressSavedNotice = 0;
            return;
        }
    }
    if (gDataChanged == 1 && gFormMode == kModeAddRound) {
        const MsgAnswer answer =
            AskBeforeDroppingWork(QStringLiteral("   Save  Record Changes?"),
                                  MsgStyle::YesNoCancel | MsgStyle::Exclamation, QStringLiteral("Record Change"));
        if (answer == MsgAnswer::Yes) {
            Command5_Click(); // a new round saved asks whether to add another
            gCalendarClosed = 0;
            return;
        }
        if (answer == MsgAnswer::No) {
            gDataChanged = 0;
            gCalendarClosed = 0;
            CMDEXIT_Click();
        }
        return;
    }
    gDataChanged = 0;
    SuppressSavedNotice = 0;
    Unload();
}

bool frmRound::exitchg()
{
    if (gDataChanged == 1)
        gChangePromptDone = 0;
    if (gChangePromptDone.toInt() != 1) {
        const MsgAnswer answer = AskBeforeDroppingWork(
            MsgLines({QStringLiteral("The Round Record has Changed."), QStringLiteral("Do you want to Save Changes?")}),
            MsgStyle::YesNo | MsgStyle::Exclamation, QStringLiteral("Warning"));
        if (answer == MsgAnswer::Yes)
            return Command5_Click();
        if (answer != MsgAnswer::No)
            return false; // closed without an answer: the changes stay, unsaved
        gChangePromptDone = 1;
        gDataChanged = 0;
    }
    return true;
}

bool frmRound::AskBeforeAnotherRound()
{
    PutNoteOnCard(); // the note goes with the round on the card, under its question
    if (gDataChanged != 1)
        return true;
    exitchg();
    return gDataChanged != 1;
}

bool frmRound::HoldsUnsavedWork() const
{
    return isVisible() && gDataChanged == 1;
}

// ---- Marks and notes ----
