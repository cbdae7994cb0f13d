// The floor for start-up: a Qt program that shows one line of text in a window.
#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QLabel label(QStringLiteral("Vorlund!"));
    label.show();
    return QApplication::exec();
}
