#include "platform/text_drag.h"

#include <QAbstractScrollArea>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>

namespace {

// Hands an event of the viewport to the view's handler, as the view's own filter on its viewport does.
class ViewportHandler : public QAbstractScrollArea {
public:
    static void Handle(QAbstractScrollArea *view, QEvent *event) { (view->*&ViewportHandler::viewportEvent)(event); }
};

// Watches the viewport's moves and the view's timer (its scrolling) for a drag that takes the release.
class DragReleaseWatch : public QObject {
public:
    explicit DragReleaseWatch(QAbstractScrollArea *view) : QObject(view), m_view(view), m_viewport(view->viewport()) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragLeave:
        case QEvent::Drop:
            if (watched == m_viewport)
                m_dragOver = event->type() == QEvent::DragEnter;
            return false;
        case QEvent::MouseMove:
            if (watched != m_viewport)
                return false;
            break;
        case QEvent::Timer:
            if (watched != m_view)
                return false;
            break;
        default:
            return false;
        }
        // While a drag runs from the view, its moves are dropped, and so are the steps of its scrolling but
        // over the view (where they scroll it to show the drop): elsewhere each would make a move that starts
        // another drag.
        if (m_handling)
            return watched == m_viewport || !m_dragOver;
        if (!(QGuiApplication::mouseButtons() & Qt::LeftButton))
            return false;

        const QPointer<DragReleaseWatch> alive(this);
        m_handling = true;
        m_dragOver = false;
        if (watched == m_viewport)
            ViewportHandler::Handle(m_view, event);
        else
            static_cast<QObject *>(m_view)->event(event); // the step of the scrolling, by the view's handler
        if (!alive)
            return true;
        m_handling = false;
        if (QGuiApplication::mouseButtons() & Qt::LeftButton)
            return true;
        // A drag took the release. A release of no button ends the press without a click.
        const QPoint global = QCursor::pos();
        QMouseEvent release(QEvent::MouseButtonRelease, m_viewport->mapFromGlobal(global), global, Qt::NoButton,
                            Qt::NoButton, QGuiApplication::keyboardModifiers());
        ViewportHandler::Handle(m_view, &release);
        return true;
    }

private:
    QAbstractScrollArea *m_view;
    QWidget *m_viewport;
    bool m_handling = false; // a move or a step of the scrolling, with the button held, is being handled
    bool m_dragOver = false; // a drag is over the view
};

} // namespace

void EndDragWithRelease(QAbstractScrollArea *view)
{
    auto *watch = new DragReleaseWatch(view);
    view->installEventFilter(watch);
    view->viewport()->installEventFilter(watch);
}
