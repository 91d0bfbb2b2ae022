/*
 * Shows a borderless picture, keeps a second copy from starting on the same data folder, and hands
 * over to form1. Form_Load takes the lock first and starts the timer only when it got it. The
 * timer then shows the main window and unloads the splash, and Form_Unload decides whether the
 * main window is enabled or frmsex2 comes first. The lock is a function's static, so it outlasts
 * the window.
 */
#include "shell/Form2.h"

#include "handicap_views/frmsex2.h"
#include "model/app_state.h"
#include "platform/data_folder.h"
#include "platform/twips.h"
#include "shell/form1.h"
#include "shell/pictures.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTimer>

#include <memory>

namespace {

// Held from the splash's load to the end of the program.
std::unique_ptr<SingleInstanceLock> &programLock()
{
    static std::unique_ptr<SingleInstanceLock> lock;
    return lock;
}

} // namespace

void ReleaseProgramLock()
{
    programLock().reset();
}

Form2::Form2()
{
    SetBorderStyle(BorderStyle::None);
    Image1 = new QLabel(this);
    Image1->setPixmap(ProductPicture());
    Image1->setGeometry(QRect(QPoint(0, 0), Image1->pixmap().size()));
    Timer1 = new QTimer(this);
    Timer1->setSingleShot(true);
    Timer1->setInterval(4000);
    connect(Timer1, &QTimer::timeout, this, &Form2::Timer1_Timer);
}

void Form2::Form_Load()
{
    // A lock this process already holds is kept, so loading the splash again does not compete with
    // itself.
    if (!programLock())
        programLock() = std::make_unique<SingleInstanceLock>(gDataFolder);
    if (!programLock()->Acquired()) {
        programLock().reset();
        m_firstCopy = false;
        return;
    }
    // The window is the picture and 7 twips more each way.
    const int w = PixelsToTwips(Image1->width()) + 7;
    const int h = PixelsToTwips(Image1->height()) + 7;
    SetClientSizeTwips(this, w, h);
    CenterOnScreen();
    Timer1->start();
}

void Form2::Timer1_Timer()
{
    Timer1->stop();
    form1 &main = Forms::Get<form1>();
    if (main.StartupFailed()) {
        // The corrupted-file message has been shown: the program ends, with no main window left.
        Forms::UnloadAll();
        QCoreApplication::exit(1);
        return;
    }
    main.Show();
    // Adds the maximised flag and keeps the other state flags.
    main.setWindowState(main.windowState() | Qt::WindowMaximized);
    Unload();
}

void Form2::Form_Unload(int &)
{
    Timer1->stop();
    if (!m_firstCopy)
        return;
    form1 *main = Forms::IfLoaded<form1>();
    if (!main || main->StartupFailed())
        return;
    const int16_t sex = gOwnerSettings[1].SexCode;
    // Code 0 means none is stored: frmsex2 is shown and the main window is not enabled here.
    if (sex != 0) {
        gGolferSexCode = sex;
        Forms::EnableMain(true);
    } else {
        Forms::Show<frmsex2>();
    }
}
