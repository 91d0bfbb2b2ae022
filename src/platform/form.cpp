#include "platform/form.h"

#include "platform/help.h"
#include "platform/key_adapter.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <map>

namespace {

std::map<std::type_index, Form *> &DefaultInstances()
{
    static std::map<std::type_index, Form *> instances;
    return instances;
}

// Every live form that is loaded or being built, in the order they were made (a spare: when it was taken).
std::vector<Form *> &LiveForms()
{
    static std::vector<Form *> forms;
    return forms;
}

QPointer<Form> gMainForm;
// The form that was last the active window of the program. Activation events that only mean "the
// program got the focus back" leave it unchanged and raise nothing.
QPointer<Form> gLastActiveForm;
bool gQuitWhenLastUnloaded = false;

// The window the user works in while `disabled` cannot be used: the window that was active last, or else
// the newest visible enabled window.
Form *WorkingWindowBesides(const Form *disabled)
{
    if (Form *last = gLastActiveForm.data();
        last && last != disabled && last->IsFormLoaded() && last->isVisible() && last->isEnabled())
        return last;
    const std::vector<Form *> &live = LiveForms();
    for (auto it = live.rbegin(); it != live.rend(); ++it) {
        Form *form = *it;
        if (form != disabled && form->IsFormLoaded() && form->isVisible() && form->isEnabled())
            return form;
    }
    return nullptr;
}

void BringForward(Form *form)
{
    if (form->isMinimized())
        form->setWindowState(form->windowState() & ~Qt::WindowMinimized);
    form->show();
    form->raise();
    form->activateWindow();
}

void ForgetDefault(Form *form)
{
    auto &instances = DefaultInstances();
    for (auto it = instances.begin(); it != instances.end(); ++it) {
        if (it->second == form) {
            instances.erase(it);
            return;
        }
    }
}

} // namespace

Form::Form() : QWidget(nullptr, Qt::Window)
{
    LiveForms().push_back(this);
    InstallMenuHelpKey();
    InstallButtonEnterKey();
}

Form::~Form()
{
    auto &live = LiveForms();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    ForgetDefault(this);
}

void Form::Load()
{
    if (m_loaded)
        return;
    m_loaded = true;
    Form_Load();
}

void Form::TitleBarClose()
{
    Unload(UnloadMode::FromTitleBar);
}

void Form::Show()
{
    if (m_unloaded)
        return;
    Load();
    if (m_unloaded) // the load unloaded the form again
        return;
    show();
    raise();
    activateWindow();
}

void Form::Hide()
{
    hide();
}

bool Form::Unload(int unloadMode)
{
    if (m_unloaded)
        return true;
    if (m_unloading) // an unload handler that unloads its own form again
        return false;
    m_unloading = true;
    int cancel = 0;
    Form_QueryUnload(cancel, unloadMode);
    if (cancel == 0 && !m_unloaded)
        Form_Unload(cancel);
    m_unloading = false;
    if (cancel != 0)
        return false;
    m_unloaded = true;
    ForgetDefault(this);
    auto &live = LiveForms();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    if (gLastActiveForm == this)
        gLastActiveForm = nullptr;
    hide();
    deleteLater();
    if (gQuitWhenLastUnloaded && LiveForms().empty())
        QCoreApplication::quit();
    return true;
}

void Form::SetBorderStyle(BorderStyle style, bool controlBox, bool minButton, bool maxButton)
{
    Qt::WindowFlags flags = windowType() == Qt::Dialog ? Qt::Dialog : Qt::Window;
    if (style == BorderStyle::None) {
        flags |= Qt::FramelessWindowHint;
    } else {
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (controlBox)
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (minButton)
            flags |= Qt::WindowMinimizeButtonHint;
        if (maxButton)
            flags |= Qt::WindowMaximizeButtonHint;
    }
    const bool wasVisible = isVisible();
    setWindowFlags(flags);
    if (wasVisible)
        show();
}

void Form::CenterOnScreen()
{
    QScreen *where = screen();
    if (!where)
        return;
    const QRect area = where->availableGeometry();
    QRect frame = frameGeometry();
    frame.moveCenter(area.center());
    move(frame.topLeft());
}

QMargins Form::ExpectedFrameMargins() const
{
    if (windowFlags() & Qt::FramelessWindowHint)
        return {};
    if (const QWindow *own = windowHandle(); own && !own->frameMargins().isNull())
        return own->frameMargins();
    if (const Form *main = Forms::Main();
        main && main != this && main->windowHandle() && !main->windowHandle()->frameMargins().isNull())
        return main->windowHandle()->frameMargins();
    // The desktop has not framed a window yet: a title bar and thin borders.
    const int border = 4;
    return {border, style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this) + border, border, border};
}

namespace {

// The main window's client area under its menu bar, on the desktop; empty when there is no main window.
// Before the main window is shown, the area it will take: the screen when it opens maximised.
QRect MainClientArea(const Form *main)
{
    if (!main)
        return {};
    const QMenuBar *bar = main->findChild<QMenuBar *>(QString(), Qt::FindDirectChildrenOnly);
    const bool barShown = bar && !bar->isHidden();
    if (main->isVisible()) {
        const int top = barShown ? bar->geometry().bottom() + 1 : 0;
        return QRect(main->mapToGlobal(QPoint(0, top)), QSize(main->width(), main->height() - top));
    }
    QRect client = main->geometry();
    if (main->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
        if (const QScreen *screen = main->screen() ? main->screen() : QGuiApplication::primaryScreen())
            client = screen->availableGeometry().marginsRemoved(main->ExpectedFrameMargins());
    }
    if (barShown)
        client.setTop(client.top() + bar->sizeHint().height());
    return client;
}

} // namespace

void Form::CenterOverMain()
{
    const Form *main = Forms::Main();
    const QScreen *screen = main && main->screen() ? main->screen() : this->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect desk = screen->availableGeometry();
    QRect area = main && main != this ? MainClientArea(main) : QRect();
    if (area.isEmpty())
        area = desk;

    const QMargins frame = ExpectedFrameMargins();
    QRect outer = QRect(QPoint(0, 0), size()).marginsAdded(frame);
    outer.moveCenter(area.center());
    // On the screen, and never over the main window's menu bar (a window too large for the area starts
    // at its top left corner).
    if (outer.right() > desk.right())
        outer.moveRight(desk.right());
    if (outer.bottom() > desk.bottom())
        outer.moveBottom(desk.bottom());
    if (outer.left() < area.left())
        outer.moveLeft(area.left());
    if (outer.top() < area.top())
        outer.moveTop(area.top());
    // The client area is placed, so that the frame ends where it was reckoned, framed yet or not.
    setGeometry(QRect(outer.topLeft() + QPoint(frame.left(), frame.top()), size()));
}

void Form::showEvent(QShowEvent *event)
{
    if (!event->spontaneous() && !testAttribute(Qt::WA_Moved) && this != Forms::Main() &&
        !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        CenterOverMain();
    if (this == Forms::Main()) {
        // Windows shown before the main window (the owner's first-start questions) belong to it too.
        for (Form *form : LiveForms())
            if (form != this && form->isVisible())
                form->StayOverMain();
    } else {
        StayOverMain();
    }
    QWidget::showEvent(event);
}

void Form::setVisible(bool visible)
{
    if (visible)
        SetWindowKind();
    QWidget::setVisible(visible);
}

void Form::SetWindowKind()
{
    const Form *main = Forms::Main();
    const Qt::WindowType wanted = main && main != this ? Qt::Dialog : Qt::Window;
    Qt::WindowFlags flags = windowFlags();
    if ((flags & Qt::WindowType_Mask) == wanted || isVisible())
        return;
    // The frame a window has by default, kept when it becomes a dialog (which by default has no minimise
    // and maximise buttons).
    if (!(flags & (Qt::CustomizeWindowHint | Qt::FramelessWindowHint)))
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
    setWindowFlags((flags & ~Qt::WindowType_Mask) | wanted);
}

void Form::StayOverMain()
{
    // The native window exists by the time the window is shown; it is made anew when the frame style
    // changes, so the hint is given at every showing. Only a window manager reads it: the headless
    // platform has none (and a transient parent there would only make Qt count the main window active
    // whenever one of its windows is).
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        return;
    const Form *main = Forms::Main();
    QWindow *own = windowHandle();
    QWindow *mainWindow = main && main != this ? main->windowHandle() : nullptr;
    if (own && mainWindow && own->transientParent() != mainWindow)
        own->setTransientParent(mainWindow);
}

void Form::SetBusyPointer(bool busy)
{
    if (busy)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
}

bool Form::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::WindowActivate:
        // A disabled window is never the active one: the window manager activated it on a click.
        if (isEnabled() || !HandOnActivation())
            WindowActivated();
        break;
    case QEvent::WindowDeactivate:
        m_activationHeld = false;
        break;
    case QEvent::EnabledChange:
        if (isEnabled() && m_activationHeld) {
            m_activationHeld = false;
            if (isActiveWindow())
                WindowActivated();
        }
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

bool Form::HandOnActivation()
{
    Form *working = WorkingWindowBesides(this);
    if (!working)
        return false;
    m_activationHeld = true;
    // Once the window manager has finished activating this window.
    QTimer::singleShot(0, working, [working, self = QPointer<Form>(this)] {
        Form *disabled = self.data();
        if (disabled && !disabled->isEnabled() && working->IsFormLoaded() && working->isVisible())
            BringForward(working);
    });
    return true;
}

void Form::WindowActivated()
{
    if (!IsFormLoaded())
        return;
    QPointer<Form> previous = gLastActiveForm;
    if (previous == this) // the program regained the focus; this form was active all along
        return;
    gLastActiveForm = this;
    QPointer<Form> self(this);
    if (Form *form = previous.data(); form && form->IsFormLoaded())
        form->Form_Deactivate();
    if (Form *form = self.data(); form && form->IsFormLoaded()) // Form_Deactivate may have unloaded this form
        form->Form_Activate();
}

void Form::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    Form_Paint();
}

void Form::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Form_Resize();
}

void Form::closeEvent(QCloseEvent *event)
{
    // The window system asks the window to close (title bar, window menu, keyboard). The form decides
    // through its own close path; the window itself goes away only through Unload.
    event->ignore();
    if (m_unloaded || m_unloading)
        return;
    TitleBarClose();
}

void Form::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_F1 && mods == Qt::NoModifier) {
        if (!event->isAutoRepeat()) {
            QWidget *focused = focusWidget();
            ShowHelp(HelpContextOf(focused && isAncestorOf(focused) ? focused : this));
        }
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

namespace Forms {
namespace detail {

Form *FindDefault(std::type_index type)
{
    auto &instances = DefaultInstances();
    auto it = instances.find(type);
    return it == instances.end() ? nullptr : it->second;
}

void RegisterDefault(std::type_index type, Form *form)
{
    DefaultInstances()[type] = form;
}

namespace {
// A class kept warm: how to build it, and its spare when one is made.
struct WarmClass {
    std::function<Form *()> make;
    QPointer<Form> spare;
    bool pending = false; // a spare is to be made at the next idle moment
};
std::map<std::type_index, WarmClass> &WarmClasses()
{
    static std::map<std::type_index, WarmClass> classes;
    return classes;
}

void MakeSpareWhenIdle(std::type_index type)
{
    WarmClass &warm = WarmClasses()[type];
    if (warm.pending || warm.spare)
        return;
    warm.pending = true;
    QTimer::singleShot(0, qApp, [type] {
        auto it = WarmClasses().find(type);
        if (it == WarmClasses().end() || !it->second.pending)
            return; // dropped meanwhile
        it->second.pending = false;
        Form *form = it->second.make();
        // Not a live form until it is taken.
        auto &live = LiveForms();
        live.erase(std::remove(live.begin(), live.end(), form), live.end());
        it->second.spare = form;
    });
}
} // namespace

Form *TakeSpare(std::type_index type)
{
    auto it = WarmClasses().find(type);
    if (it == WarmClasses().end())
        return nullptr;
    Form *form = it->second.spare;
    it->second.spare = nullptr;
    if (form)
        LiveForms().push_back(form);
    MakeSpareWhenIdle(type);
    return form;
}

void AddWarmClass(std::type_index type, std::function<Form *()> make)
{
    WarmClasses()[type].make = std::move(make);
    MakeSpareWhenIdle(type);
}

} // namespace detail

std::vector<Form *> AllLoaded()
{
    return LiveForms();
}

void UnloadAll(Form *except, int unloadMode)
{
    std::vector<QPointer<Form>> forms;
    for (Form *form : LiveForms())
        forms.emplace_back(form);
    for (const QPointer<Form> &form : forms)
        if (form && form != except)
            form->Unload(unloadMode);
}

void SetMain(Form *form)
{
    gMainForm = form;
}

Form *Main()
{
    return gMainForm.data();
}

void EnableMain(bool enabled)
{
    if (gMainForm)
        gMainForm->setEnabled(enabled);
}

bool MainEnabled()
{
    const Form *form = gMainForm.data();
    return form && form->isEnabled();
}

void SetQuitWhenLastUnloaded(bool quit)
{
    gQuitWhenLastUnloaded = quit;
}

void DropSpares()
{
    for (auto &[type, warm] : detail::WarmClasses())
        delete warm.spare.data();
    detail::WarmClasses().clear();
}

Form *Spare(std::type_index type)
{
    const auto it = detail::WarmClasses().find(type);
    return it == detail::WarmClasses().end() ? nullptr : it->second.spare.data();
}

void FlushDeleted()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace Forms
