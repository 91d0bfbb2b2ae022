#include "round_card/frmsaved.h"

#include "platform/paint3d.h"
#include "platform/screen_font.h"
#include "platform/twips.h"
#include "round_card/frmRound.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QTimer>

namespace {
const QColor kGrey(0xC0, 0xC0, 0xC0);
} // namespace

frmsaved::frmsaved()
{
    // A fixed dialog frame without a title bar: the window system draws no frame of that kind, so the notice
    // draws its own (Form_Paint).
    SetCaption(QString());
    SetBorderStyle(BorderStyle::None, false);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kGrey);
    setPalette(pal);
    setAutoFillBackground(true);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);

    pmlsave = new QLabel(QStringLiteral("Round Saved"), this);
    pmlsave->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    pmlsave->setFont(ScreenFont(QStringLiteral("Times New Roman"), 27.75, true));
    pmlsave->setAutoFillBackground(true);
    pmlsave->setPalette(pal);
    SetTwipsGeometry(pmlsave, 420, 540, 3315, 705);
    // The words take the mouse themselves: moving over them does not close the notice.
    pmlsave->setMouseTracking(true);
    pmlsave->installEventFilter(this);
    SetClientSizeTwips(this, 4080, 1710);

    Timer1 = new QTimer(this);
    Timer1->setInterval(2000);
    connect(Timer1, &QTimer::timeout, this, &frmsaved::Timer1_Timer);
    Timer1->start(); // runs from the moment the notice is loaded
}

void frmsaved::Form_Load()
{
    // Over the round list of the round window.
    if (frmRound *round = Forms::IfLoaded<frmRound>()) {
        const QRect outer = round->frameGeometry();
        const QPoint list = round->RoundListPlace();
        move(outer.left() + list.x() + TwipsToPixels(50), outer.top() + list.y() + outer.height() / 22);
    }
}

void frmsaved::Form_Paint()
{
    QPainter painter(this);
    for (const PaintLine &line : WindowFrameLines(width(), height(), palette())) {
        painter.setPen(line.colour);
        painter.drawLine(line.line);
    }
}

void frmsaved::Form_Activate()
{
    setWindowState(Qt::WindowNoState);
    if (frmRound *round = Forms::IfLoaded<frmRound>())
        round->setEnabled(false);
    Timer1->start();
    setFocus(Qt::ActiveWindowFocusReason);
}

void frmsaved::Timer1_Timer()
{
    CloseNotice();
}
void frmsaved::Form_KeyDown()
{
    CloseNotice();
}
void frmsaved::Form_MouseMove()
{
    CloseNotice();
}

void frmsaved::keyPressEvent(QKeyEvent *)
{
    Form_KeyDown();
}

void frmsaved::mouseMoveEvent(QMouseEvent *)
{
    Form_MouseMove();
}

bool frmsaved::eventFilter(QObject *watched, QEvent *event)
{
    return watched == pmlsave && event->type() == QEvent::MouseMove;
}

void frmsaved::CloseNotice()
{
    if (m_closing)
        return;
    m_closing = true;
    Timer1->stop();
    if (frmRound *round = Forms::IfLoaded<frmRound>()) {
        round->setEnabled(true);
        round->activateWindow();
    }
    Unload();
}
