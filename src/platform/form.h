#pragma once
// Forms: the program's windows. Every window is a class derived from Form with one default instance,
// created the first time the program touches it (Forms::Get<T>()): touching a form that is not loaded
// builds it and runs its Form_Load, which reads the hand-over globals its opener has set. Unloading a
// form destroys that instance; the next touch builds a fresh one.
//
// Every form is a top-level window without a parent widget, so disabling one window (the main window
// while another window is open) leaves every other window usable. Every other window is transient for the
// main window (a hint to the window manager, not a parent): it stays in front of the main window. A
// disabled window cannot be activated: a click on it (or its task-bar entry) brings forward the window
// the user works in, restored when it was minimised.
#include <QMargins>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <typeindex>
#include <vector>

// Why a form is being unloaded: the mode its Form_QueryUnload receives.
namespace UnloadMode {
constexpr int FromTitleBar = 0; // the user closed the window by its title bar
constexpr int FromCode = 1;     // the program unloaded it
constexpr int FromSession = 2;  // the desktop session is ending
} // namespace UnloadMode

// Frame styles of a window.
enum class BorderStyle {
    None,        // no frame, no title bar (a splash window)
    FixedSingle, // title bar, fixed size
    Sizable,     // title bar, resizable
    FixedDialog, // title bar, fixed size, dialog frame
};

class Form : public QWidget {
    Q_OBJECT
public:
    Form();
    ~Form() override;

    // Help topic shown when F1 is pressed in the window and no control of it names its own.
    int HelpContextID = 0;

    // --- The events a form handles. The defaults do nothing. ---
    // Once, when the form is first touched (after its constructor has built the controls).
    virtual void Form_Load() {}
    // When the form becomes the active window of the program (not when the program itself regains the
    // focus from another program with the same window active).
    virtual void Form_Activate() {}
    // When another window of the program becomes active.
    virtual void Form_Deactivate() {}
    // While the window paints; a QPainter may be opened on the form here.
    virtual void Form_Paint() {}
    virtual void Form_Resize() {}
    // Before an unload: setting cancel to non-zero keeps the form loaded.
    virtual void Form_QueryUnload(int &cancel, int unloadMode)
    {
        (void)cancel;
        (void)unloadMode;
    }
    // During an unload: setting cancel to non-zero keeps the form loaded.
    virtual void Form_Unload(int &cancel) { (void)cancel; }

    // What closing the window by its title bar does. By default the form is unloaded (its
    // Form_QueryUnload sees UnloadMode::FromTitleBar and may refuse). A form with a Close button
    // overrides this to run that button's handler, so that both ways out ask and do the same; a form
    // that stays loaded simply stays open.
    virtual void TitleBarClose();
    // Whether the window holds work not yet saved, which its Close would ask about. The main window's
    // close leaves such a window to its own question first.
    virtual bool HoldsUnsavedWork() const { return false; }

    // --- Operations. ---
    // Runs Form_Load once (Forms::Get does this; a form made with new may call it itself).
    void Load();
    bool IsFormLoaded() const { return m_loaded && !m_unloaded; }
    // Shows the form modeless, in front, and makes it the active window.
    void Show();
    // Hides the form; it stays loaded.
    void Hide();
    // Unloads the form: Form_QueryUnload, then Form_Unload, then the window goes away and the instance
    // is destroyed as soon as control returns to the event loop. Returns false when the form refused.
    bool Unload(int unloadMode = UnloadMode::FromCode);

    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString &caption) { setWindowTitle(caption); }

    // Frame of the window; controlBox gives the title bar its close button (and system menu).
    void SetBorderStyle(BorderStyle style, bool controlBox = true, bool minButton = false, bool maxButton = false);
    // Places the window in the middle of the screen it is on.
    void CenterOnScreen();
    // Places the window in the middle of the main window's client area, under its menu bar (and on the
    // screen). A window that has no place of its own when it is first shown (nothing moved it) is placed
    // so; a window that a form places itself (CenterOnScreen, move) keeps its place.
    void CenterOverMain();
    // The frame (title bar and borders) the desktop gives the window, or the main window's when the
    // desktop has not told yet; none for a window without a frame.
    QMargins ExpectedFrameMargins() const;
    // The hourglass pointer over the window (true) or the normal pointer (false).
    void SetBusyPointer(bool busy);

    // Shows or hides the window. Every window but the main window is shown as a dialog of the main window:
    // the desktop keeps a transient window of that kind in front of the window it belongs to.
    void setVisible(bool visible) override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // The first showing of a window without a place of its own centres it over the main window.
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // F1: the help topic of the focused control, or of the form.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void WindowActivated();
    // Tells the window manager that this window belongs to the main window.
    void StayOverMain();
    // The main window is a window of its own; every other window a dialog, so that it can belong to it (a
    // window shown while there is no main window, such as the splash, stays a window of its own).
    void SetWindowKind();
    // This window is disabled and was activated: the window the user works in comes forward. False when
    // there is no such window.
    bool HandOnActivation();

    bool m_activationHeld = false; // activated while disabled; its Form_Activate runs once it is enabled

    bool m_loaded = false;
    bool m_unloading = false;
    bool m_unloaded = false;
};

namespace Forms {
namespace detail {
Form *FindDefault(std::type_index type);
// A spare instance of the class made ahead (KeepWarm), which the caller now owns as a live form; nullptr
// when there is none. A new spare is made when the program is next idle.
Form *TakeSpare(std::type_index type);
void AddWarmClass(std::type_index type, std::function<Form *()> make);
void RegisterDefault(std::type_index type, Form *form);
} // namespace detail

// The default instance of T, loaded first when it is not loaded.
template <class T>
T &Get()
{
    static_assert(std::is_base_of_v<Form, T>, "a form class derives from Form");
    if (Form *existing = detail::FindDefault(typeid(T)))
        return static_cast<T &>(*existing);
    Form *spare = detail::TakeSpare(typeid(T));
    T *form = spare ? static_cast<T *>(spare) : new T();
    // Registered before its load, so that code run by the load that touches the form finds this one.
    detail::RegisterDefault(typeid(T), form);
    form->Load();
    return *form;
}

// The default instance of T when it is loaded, else nullptr; never loads it.
template <class T>
T *IfLoaded()
{
    return static_cast<T *>(detail::FindDefault(typeid(T)));
}

template <class T>
bool IsLoaded()
{
    return detail::FindDefault(typeid(T)) != nullptr;
}

// A window that is opened often and has many controls can be made ahead, when the program is idle, so that
// opening it costs only its load: after KeepWarm<T>() a spare instance of T is built at the next idle
// moment, Get<T>() takes it in place of building one, and the next spare is built at the idle moment after.
// A spare is built but not loaded: it is not among the loaded forms and is never shown. The class must read
// no hand-over global while it is built and must not act on the program's events before its Form_Load
// (it connects to them there).
template <class T>
void KeepWarm()
{
    static_assert(std::is_base_of_v<Form, T>, "a form class derives from Form");
    detail::AddWarmClass(typeid(T), [] { return new T(); });
}
// Destroys the spares and makes no more (the program's end; before the application object goes).
void DropSpares();
// The spare of T built and waiting, or nullptr.
Form *Spare(std::type_index type);
template <class T>
T *Spare()
{
    return static_cast<T *>(Spare(typeid(T)));
}

// Loads T when needed and shows it modeless.
template <class T>
T &Show()
{
    T &form = Get<T>();
    form.Show();
    return form;
}

// Unloads T's default instance when it is loaded; true when it is not loaded afterwards.
template <class T>
bool Unload(int unloadMode = UnloadMode::FromCode)
{
    if (T *form = IfLoaded<T>())
        return form->Unload(unloadMode);
    return true;
}

// Every loaded form, oldest first.
std::vector<Form *> AllLoaded();

// Unloads every loaded form except `except`, each with its own unload handling (shut-down).
void UnloadAll(Form *except = nullptr, int unloadMode = UnloadMode::FromCode);

// The main window: any form may be registered as it. EnableMain switches its Enabled state (and does
// nothing while no main window is registered); other windows stay usable whatever it is.
void SetMain(Form *form);
Form *Main();
void EnableMain(bool enabled);
bool MainEnabled();

// When set, the program ends as soon as its last form is unloaded (the start-up sets this).
void SetQuitWhenLastUnloaded(bool quit);

// Destroys the unloaded forms that are still waiting for the event loop (tests call this).
void FlushDeleted();
} // namespace Forms

// The default instance of a form class: Forms::Get<T>().
template <class T>
T &DefaultInstance()
{
    return Forms::Get<T>();
}
