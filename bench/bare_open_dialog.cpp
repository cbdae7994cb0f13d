// A floor for memory: a bare Qt program that, as the editor does, asks for a file through
// Qt's own Open dialog and then stays with its window.
#include <QApplication>
#include <QFileDialog>
#include <QTimer>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.show();
    QTimer::singleShot(0, &window, [&window] {
        QFileDialog::getOpenFileName(&window, QString(), QString(), QStringLiteral("Saved Games (*.GAM)"), nullptr,
                                     QFileDialog::DontUseNativeDialog);
    });
    return QApplication::exec();
}
