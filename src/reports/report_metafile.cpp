#include "reports/report_metafile.h"

#include "platform/graph.h"
#include "platform/msgbox.h"
#include "platform/printer.h"

#include <QApplication>
#include <QPainter>

#include <exception>
#include <new>

namespace {

// Error numbers of failures that are not the printer's own.
constexpr int kErrOutOfMemory = 7;
constexpr int kErrAutomation = 440; // the graph failed while it drew

// Keeps the device context's state for the duration of a drawing: whatever the graph changes, and however
// it ends, the painter is as it was for the text printed after it.
class PainterStateGuard {
public:
    explicit PainterStateGuard(QPainter &painter) : m_painter(painter) { m_painter.save(); }
    ~PainterStateGuard() { m_painter.restore(); }
    PainterStateGuard(const PainterStateGuard &) = delete;
    PainterStateGuard &operator=(const PainterStateGuard &) = delete;

private:
    QPainter &m_painter;
};

int ErrorNumberOf(const std::exception_ptr &failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const PrinterError &e) {
        return e.number();
    } catch (const std::bad_alloc &) {
        return kErrOutOfMemory;
    } catch (...) {
        return kErrAutomation;
    }
}

} // namespace

int16_t PrintMetafile(const GraphRenderer &graph, int16_t &left, int16_t &top, int16_t &right, int16_t &height)
{
    std::exception_ptr failure;
    try {
        PrinterObject &p = Printer();
        p.Print(QStringLiteral(" "));
        p.SetScaleMode(3);
        const int width = int(right) - int(left);
        if (width < -32768 || width > 32767)
            throw PrinterError(kErrOverflow);
        const QRectF target(left, top, width * 0.8, height);
        QPainter *dc = p.hDC(target);
        const PainterStateGuard keep(*dc);
        if (graph)
            graph(*dc, target);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        MsgBox(QStringLiteral("Function PrintMetafile has failed with error number ") +
                   QString::number(ErrorNumberOf(failure)) + QStringLiteral(" - recheck your parameters"),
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
