/*
 * Lays out and paints marked text, and runs the window that pages through the tips. Form_Load
 * takes the position from gTipIndex, Next and Back move it, and Form_Unload stores it, so the next
 * opening starts at the tip last shown. Each move goes through ShowTip, which hands the text to
 * the TipBox; the box lays it out once and repaints from the stored runs. The main window is
 * disabled while the tips are open, and the check box saves its setting at once.
 */
#include "shell/ToolTips.h"

#include "model/app_state.h"
#include "model/colours.h"
#include "model/record_files.h"
#include "platform/msgbox.h"
#include "platform/screen_font.h"
#include "platform/twips.h"
#include "platform/view_controls.h"
#include "shell/form1.h"
#include "shell/pictures.h"
#include "shell/tip_texts.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

QFont sansSerif(bool bold)
{
    return ScreenFont(QStringLiteral("MS Sans Serif"), 8.25, bold);
}

} // namespace

TipBox::TipBox(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base); // the system window colour
}

// Sets all three attributes outright, so a plain run is not bold although the window's font is.
// Measuring and painting both use this font, which keeps the wrapping true to what is drawn.
QFont TipBox::RunFont(const TipStyle &style) const
{
    QFont f = font();
    f.setBold(style.bold);
    f.setItalic(style.italic);
    f.setUnderline(style.underline);
    return f;
}

// The plain font's height serves for every line, whatever styles its runs have.
int TipBox::LineHeight() const
{
    return QFontMetrics(RunFont({})).height();
}

void TipBox::PrintMarkedText(const QString &text)
{
    auto measure = [this](const QString &s, const TipStyle &style) {
        return QFontMetrics(RunFont(style)).horizontalAdvance(s);
    };
    // The colour goes in and comes back out: a text starts in the colour the one before ended
    // with. The width is read now, so a later resize would not wrap the text again.
    m_layout = LayoutMarkedText(text, width(), measure, m_colour);
    m_colour = m_layout.colour;
    update();
}

void TipBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const int lineHeight = LineHeight();
    for (const TipRun &run : m_layout.runs) {
        const QFont f = RunFont(run.style);
        p.setFont(f);
        p.setPen(run.colour < 0 ? palette().color(QPalette::Text) : QColor::fromRgb(ToArgb(QBColor(run.colour))));
        // drawText wants the baseline, hence the ascent. With a line height of 13 and an ascent of
        // 11, a run whose line is 2 is drawn at 2 * 13 + 11 = 37.
        p.drawText(run.x, run.line * lineHeight + QFontMetrics(f).ascent(), run.text);
    }
}

ToolTips::ToolTips()
{
    SetCaption(QStringLiteral("The Parvane Tips and Trivia"));
    SetBorderStyle(BorderStyle::FixedDialog);
    SetClientSizeTwips(this, 4965, 2745);
    // Set before the children are made; they inherit the bold font, and the buttons and the check
    // box get the regular one below.
    setFont(sansSerif(true));
    SetGreyFace(this);

    Frame1 = new QFrame(this);
    Frame1->setFrameShape(QFrame::Box);
    Frame1->setFrameShadow(QFrame::Sunken);
    SetTwipsGeometry(Frame1, 150, 60, 3600, 2295);

    Picture2 = new QWidget(Frame1);
    Picture2->setAutoFillBackground(true);
    Picture2->setBackgroundRole(QPalette::Base);
    SetTwipsGeometry(Picture2, 60, 150, 3480, 2085);

    Picture3 = new QLabel(Picture2);
    Picture3->setAutoFillBackground(true);
    QPalette white = Picture3->palette();
    white.setColor(QPalette::Window, Qt::white);
    Picture3->setPalette(white);
    Picture3->setPixmap(TipIcon());
    Picture3->setAlignment(Qt::AlignCenter);
    SetTwipsGeometry(Picture3, 120, 0, 480, 555);

    Label2 = new QLabel(QStringLiteral("Did you know . . . "), Picture2);
    QPalette black = Label2->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    Label2->setPalette(black);
    SetTwipsGeometry(Label2, 630, 225, 2310, 195);

    Picture4 = new TipBox(Picture2);
    SetTwipsGeometry(Picture4, 90, 600, 3345, 1410);

    const QFont regular = sansSerif(false);
    Command1 = new QPushButton(QStringLiteral("&Ok"), this);
    Command2 = new QPushButton(QStringLiteral("&Next Tip >>"), this);
    Command3 = new QPushButton(QStringLiteral("    &Back  <<"), this);
    Check3D1 = new QCheckBox(QStringLiteral("&Show tips at start-up"), this);
    for (QWidget *w : {static_cast<QWidget *>(Command1), static_cast<QWidget *>(Command2),
                       static_cast<QWidget *>(Command3), static_cast<QWidget *>(Check3D1)})
        w->setFont(regular);
    SetTwipsGeometry(Command2, 3900, 150, 975, 375);
    SetTwipsGeometry(Command3, 3900, 570, 975, 375);
    SetTwipsGeometry(Command1, 3900, 1980, 975, 375);
    SetTwipsGeometry(Check3D1, 360, 2430, 2490, 195);
    SetTabChain({Command1, Command2, Command3, Check3D1});

    connect(Command2, &QPushButton::clicked, this, &ToolTips::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &ToolTips::Command3_Click);
    connect(Command1, &QPushButton::clicked, this, &ToolTips::Command1_Click);
    // The box's click runs whenever its value changes, also when the load sets it.
    connect(Check3D1, &QCheckBox::toggled, this, &ToolTips::Check3D1_Click);
}

void ToolTips::Form_Load()
{
    // The box is the inverse of HideTips. On a new window a value of 0 turns the box on, which
    // fires toggled and saves the unchanged setting; any other value leaves it off and saves
    // nothing.
    Check3D1->setChecked(gOwnerSettings[1].HideTips == 0);
    Forms::EnableMain(false);
    mTips = TipTexts();
    mTipIndex = gTipIndex;
    // The stored position may lie outside the list: kTipCount itself, one past the last tip,
    // starts again at 0.
    if (mTipIndex < 0 || mTipIndex >= kTipCount)
        mTipIndex = 0;
    ShowTip();
}

void ToolTips::Form_Activate()
{
    // Repeated at each activation because other code, such as Form2::Form_Unload, can enable the
    // main window after the load.
    Forms::EnableMain(false);
}

void ToolTips::Form_Unload(int &)
{
    gTipIndex = mTipIndex;
    Forms::EnableMain(true);
    // The main window may be gone already, so it is refreshed only if loaded.
    if (form1 *main = Forms::IfLoaded<form1>())
        main->ShowRoundsOnFile();
}

void ToolTips::Command2_Click()
{
    mTipIndex = static_cast<int16_t>(NextTipIndex(mTipIndex));
    ShowTip();
}

void ToolTips::Command3_Click()
{
    mTipIndex = static_cast<int16_t>(PreviousTipIndex(mTipIndex));
    ShowTip();
}

void ToolTips::Command1_Click()
{
    Unload();
}

void ToolTips::Check3D1_Click()
{
    const int16_t before = gOwnerSettings[1].HideTips;
    gOwnerSettings[1].HideTips = Check3D1->isChecked() ? 0 : 1;
    if (const FileResult saved = SaveSettings(); !saved) {
        // licence.dat keeps the old setting: so do memory and the box.
        gOwnerSettings[1].HideTips = before;
        // Without the blocker, setting the box back would fire toggled and run this method again,
        // with a second attempt to save.
        const QSignalBlocker quiet(Check3D1);
        Check3D1->setChecked(before == 0);
        MsgBox(WriteFailureMessage(saved), MsgStyle::OkOnly | MsgStyle::Exclamation, QString());
    }
}

void ToolTips::ShowTip()
{
    // value gives an empty string for an index outside the list, so the box would be blank.
    Picture4->PrintMarkedText(mTips.value(mTipIndex));
}
