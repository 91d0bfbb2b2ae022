#include "shell/Orvo.h"

#include "platform/screen_font.h"
#include "platform/text_drag.h"
#include "platform/twips.h"
#include "platform/view_controls.h"
#include "shell/pictures.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>

namespace {

constexpr int kRuleRight = 6720; // the right end of the two rules above the Close button

QFrame *line(QWidget *parent, const QColor &colour)
{
    auto *l = new QFrame(parent);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, colour);
    l->setPalette(p);
    l->setAutoFillBackground(true);
    return l;
}

} // namespace

QString Orvo::NoticeText()
{
    return QStringLiteral(
        "The Parvane Pro 6.21, a diary of rounds, courses and range practice. Its Tracking Handicap Index follows "
        "the formulas of the USGA Handicap System; it only monitors, and does not replace, the Handicap Index "
        "issued by a golf club.");
}

Orvo::Orvo()
{
    SetCaption(QStringLiteral("About The Parvane"));
    SetBorderStyle(BorderStyle::FixedSingle);
    SetClientSizeTwips(this, 6900, 5100);
    SetGreyFace(this);
    const QFont sans = ScreenFont(QStringLiteral("MS Sans Serif"), 8.25);

    Image1 = new QLabel(this);
    Image1->setPixmap(ProductPicture());
    SetTwipsGeometry(Image1, 150, 180, 6645, 3555);

    Text1 = new QPlainTextEdit(NoticeText(), this);
    Text1->setReadOnly(true);
    EndDragWithRelease(Text1);
    Text1->setFont(sans);
    Text1->setFrameShape(QFrame::NoFrame);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setFocusPolicy(Qt::NoFocus);
    QPalette textPalette = Text1->palette();
    textPalette.setColor(QPalette::Base, QColor(192, 192, 192));
    Text1->setPalette(textPalette);
    // The notice ends where the rules under it end, inside the window, and its lines use the whole box.
    Text1->document()->setDocumentMargin(0);
    SetTwipsGeometry(Text1, 300, 3810, kRuleRight - 300, 645);

    // Two lines 30 twips apart: an etched rule above the Close button.
    Line1 = line(this, QColor(0, 0, 0));
    SetTwipsGeometry(Line1, 300, 4530, kRuleRight - 300, 15);
    Line2 = line(this, QColor(0xE0, 0xE0, 0xE0));
    SetTwipsGeometry(Line2, 300, 4560, kRuleRight - 300, 15);

    Command1 = new QPushButton(QStringLiteral("&Close"), this);
    Command1->setFont(sans);
    SetTwipsGeometry(Command1, 5520, 4680, 1245, 345);
    connect(Command1, &QPushButton::clicked, this, &Orvo::Command1_Click);
}

void Orvo::Form_Load()
{
    setWindowState(Qt::WindowNoState);
    // The picture sits a little left of the middle: (outer width - picture width) / 2.5.
    const int outerWidth = frameGeometry().width();
    QRect g = Image1->geometry();
    g.moveLeft(int((outerWidth - g.width()) / 2.5));
    Image1->setGeometry(g);
}

void Orvo::Command1_Click()
{
    Forms::EnableMain(true);
    Unload();
}

void Orvo::TitleBarClose()
{
    Command1_Click();
}
