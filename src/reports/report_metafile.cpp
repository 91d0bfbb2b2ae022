#include "reports/report_metafile.h"

#include "platform/graph.h"
#include "platform/msgbox.h"
#include "platform/printer.h"

#include <QApplication>
#include <QPainter>

int16_t PrintMetafile(const GraphRenderer &graph, int16_t &left, int16_t &top, int16_t &right, int16_t &height)
{
    try {
        PrinterObject &p = Printer();
        p.Print(QStringLiteral(" "));
        p.SetScaleMode(3);
        const int width = int(right) - int(left);
        if (width < -32768 || width > 32767)
            throw PrinterError(kErrOverflow);
        const QRectF target(left, top, width * 0.8, height);
        QPainter *dc = p.hDC(target);
        dc->save();
        if (graph)
            graph(*dc, target);
        dc->restore();
    } catch (const PrinterError &e) {
        MsgBox(QStringLiteral("Function PrintMetafile has failed with error number ") + QString::number(e.number()) +
                   QStringLiteral(" - recheck your parameters"),
               MsgStyle::OkOnly);
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    }
    return 0;
}

int16_t PrintMetafile(Graph &graph, int16_t &left, int16_t &top, int16_t &right, int16_t &height)
{
    return PrintMetafile(GraphRenderer(graph.PagePrinter()), left, top, right, height);
}
