// Writes the program's icon as the PNG files of the desktop's icon theme
// (FOLDER/<N>x<N>/apps/NAME.png), drawn by the same code as the windows' icon.
#include "KVR/windowparts/HouseIcon.h"

#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        QTextStream(stderr) << "usage: kvricon FOLDER NAME\n";
        return 2;
    }
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(args[1]).arg(size);
        const QString file = folder + QLatin1Char('/') + args[2] + QStringLiteral(".png");
        if (!QDir().mkpath(folder) || !HouseIcon::Pixmap(size).save(file, "PNG")) {
            QTextStream(stderr) << "kvricon: cannot write " << file << '\n';
            return 1;
        }
    }
    return 0;
}
