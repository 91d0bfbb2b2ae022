/*
 * Keeps a small grey window with a bar in step with a running report. Loading the window publishes
 * its full bar width in gPrintProgressWidth; a report scales its steps from that value through
 * PrintingWindowProgress, which passes them on to the window. Each update also runs the event
 * loop, so the window can repaint while the report holds the thread.
 */
#include "reports/frmprt.h"

#include "model/app_state.h"
#include "platform/paint3d.h"
#include "platform/screen_font.h"
#include "platform/twips.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>

frmprt::frmprt()
{
    SetCaption(QStringLiteral("Printing"));
    SetBorderStyle(BorderStyle::FixedSingle, false);
    SetClientSizeTwips(this, 4680, 675);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(pal);
    setAutoFillBackground(true);
    setFont(ScreenFont(QStringLiteral("MS Sans Serif"), 8.25, true));

    Label1 = new QLabel(this);
    Label1->setFrameStyle(QFrame::Box | QFrame::Plain);
    SetTwipsGeometry(Label1, 60, 180, 4545, 315);

    panel3d2 = new QFrame(this);
    panel3d2->setAutoFillBackground(true);
    QPalette bar = panel3d2->palette();
    bar.setColor(QPalette::Window, QColor(0, 0, 128));
    panel3d2->setPalette(bar);
    SetBarWidth(1);
}

double frmprt::FullBarWidth() const
{
    // The client width of 4680 twips alone would give 3744; the window's borders add to that.
    return PixelsToTwips(frameGeometry().width()) * 0.8;
}

void frmprt::Form_Load()
{
    gPrintProgressWidth = TaggedValue::Double(FullBarWidth());
    SetBarWidth(1);
}

void frmprt::Form_Paint()
{
    Draw3DFrame(*this);
}

void frmprt::SetBarWidth(double twips)
{
    // BarWidth() returns this unclamped request, while the drawn bar ends at 4545 - 60 = 4485
    // twips.
    barTwips_ = twips;
    // The bar stays inside its track.
    const int width = std::clamp(TwipsToPixels(static_cast<int>(twips)), 0, TwipsToPixels(4545 - 60));
    panel3d2->setGeometry(TwipsToPixels(90), TwipsToPixels(240), width, TwipsToPixels(195));
}

void PrintingWindowProgress::SetBar(double widthTwips)
{
    Forms::Get<frmprt>().SetBarWidth(widthTwips);
    // User input stays queued, so a click cannot start another command in the middle of a report.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void PrintingWindowProgress::Show()
{
    Forms::Get<frmprt>().Show();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

double PrintingWindowProgress::FullWidth() const
{
    // Loading the window runs Form_Load, which fills the empty width.
    if (gPrintProgressWidth.isEmpty())
        Forms::Get<frmprt>();
    return gPrintProgressWidth.toDouble();
}
