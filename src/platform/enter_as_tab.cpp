/*
 * One shared event filter replaces a Return or keypad Enter press with a Tab press on the same
 * control.
 */
#include "platform/enter_as_tab.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

class EnterAsTabFilter : public QObject {
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        // Delivered before the call returns, so a stack event suffices; it passes this filter
        // again, which lets Tab through.
        QCoreApplication::sendEvent(watched, &tab);
        return true;
    }
};

EnterAsTabFilter &Filter()
{
    static auto *filter = new EnterAsTabFilter; // lives as long as the program
    return *filter;
}

} // namespace

void EnterActsAsTab(std::initializer_list<QWidget *> controls)
{
    // Pointers must not be null; a control listed twice is still filtered once.
    for (QWidget *control : controls)
        control->installEventFilter(&Filter());
}
