#include "Edit1Window.h"
#include "Pictures.h"
#include "Splash1.h"

#include <QApplication>

#include <memory>

int main(int argc, char* argv[])
{
    // The program places its own windows, which Wayland does not let a client do: unless the
    // user chose a platform, it runs through X11 (XWayland on a Wayland desktop).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication application(argc, argv);
    QApplication::setWindowIcon(pictures::programIcon());

    std::unique_ptr<Edit1Window> editor;
    Splash1 splash([&editor] {
        editor = std::make_unique<Edit1Window>();
        return editor->open();
    });
    splash.Form_Load();
    splash.show();
    return QApplication::exec();
}
