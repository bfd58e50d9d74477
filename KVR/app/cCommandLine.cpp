#include "KVR/app/cCommandLine.h"

#include "KVR/helpers/AppVersion.h"

#include <cstdio>

QString cCommandLine::Answer(const QStringList& arguments)
{
    for (const QString& argument : arguments) {
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h"))
            return HelpText();
        if (argument == QLatin1String("--version") || argument == QLatin1String("-v"))
            return AppVersion::VersionLine() + QLatin1Char('\n');
    }
    return {};
}

QString cCommandLine::HelpText()
{
    return QStringLiteral("Použití: kvr [--help | --version]\n"
                          "%1: správa domů a bytů. Bez přepínačů spustí program.\n"
                          "\n"
                          "  -h, --help     vypíše tuto nápovědu a skončí\n"
                          "  -v, --version  vypíše verzi programu a skončí\n"
                          "\n"
                          "Složku programu s jeho soubory určuje proměnná KVR_HOME\n"
                          "(jinak ~/.local/share/kaveron).\n")
        .arg(AppVersion::Title());
}

bool cCommandLine::Answered(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const QString answer = Answer(arguments);
    if (answer.isEmpty())
        return false;
    std::fputs(answer.toLocal8Bit().constData(), stdout);
    return true;
}
