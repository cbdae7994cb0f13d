#include "Edit1Window.h"
#include "Pictures.h"
#include "Splash1.h"
#include "WindowLook.h"

#include <QApplication>
#include <QThreadPool>
#include <QTimer>

#include <malloc.h>

#include <csignal>

#include <memory>

int main(int argc, char* argv[])
{
    // The program places its own windows, which Wayland does not let a client do: unless the
    // user chose a platform, it runs through X11 (XWayland on a Wayland desktop).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    // Past a file-size limit the system raises SIGXFSZ, which would end the program with the
    // old slot-10 file intact but no word to the user; ignored, the save fails with EFBIG and says so.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication application(argc, argv);
    QApplication::setWindowIcon(pictures::programIcon());
    // The dialogs take the windows' own face, so no second font family is loaded for them.
    QApplication::setFont(look::standardFont());
    // The raster engine would start a thread per core to draw the backgrounds; windows this small need few.
    QThreadPool::globalInstance()->setMaxThreadCount(2);

    std::unique_ptr<Edit1Window> editor;
    std::unique_ptr<Splash1> splash;
    splash = std::make_unique<Splash1>([&editor, &splash] {
        editor = std::make_unique<Edit1Window>();
        if (!editor->open())
            return false;
        // The splash hides once this returns and is never shown again: its window and pictures go too.
        QTimer::singleShot(0, editor.get(), [&splash] {
            splash.reset();
            pictures::releaseSplashPictures();
        });
        // What the load freed goes back to the system instead of waiting in the heap.
        malloc_trim(0);
        return true;
    });
    splash->Form_Load();
    splash->show();
    return QApplication::exec();
}
