// Kaveron: administration of housing property.
#include "platform/core/home/ProgramFolder.h"

#include <QApplication>
#include <QLocale>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kaveron"));
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    home::programFolder();

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Kaveron"));
    window.resize(1024, 700);
    window.show();
    return app.exec();
}
