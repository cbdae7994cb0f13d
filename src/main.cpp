#include "Edit1Window.h"
#include "Pictures.h"
#include "Splash1.h"

#include <QApplication>

#include <memory>

int main(int argc, char* argv[])
{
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
