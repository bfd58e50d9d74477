#pragma once
// The program's own switches, answered before any window or display is needed: `--help` and
// `--version` print their text and the program ends. Qt's own options are left to Qt; any other
// argument is answered with the usage, and a start that finds no graphical session says so,
// rather than let Qt abort.
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

class cCommandLine {
public:
    struct Reply {
        QString text;       // what to print; empty when the program is to start
        int exitCode = 0;   // 0 after --help and --version, 2 for an unknown argument, 1 without a display
        bool starts() const { return text.isEmpty(); }
    };
    // The reply to the arguments (without the program's name) in the environment given.
    static Reply Answer(const QStringList& arguments, const QProcessEnvironment& environment);
    static QString HelpText();
    // The sessions Qt tried and did not reach.
    struct Failed {
        bool X11 = true;
        bool Wayland = true;
    };
    // What to say when the graphical session the arguments and the environment name cannot be
    // reached (no server there, or no right to it): what names the sessions that failed, not a
    // display Qt did not try or a Wayland socket that answered.
    static QString UnreachableDisplay(const QStringList& arguments, const QProcessEnvironment& environment, Failed failed);
    // Of every session named.
    static QString UnreachableDisplay(const QStringList& arguments, const QProcessEnvironment& environment)
    {
        return UnreachableDisplay(arguments, environment, Failed{true, true});
    }
    // What to say when Qt has no plug-in for the platforms named (`missing`); `available` lists
    // the platforms it has, as Qt names them.
    static QString MissingPlatform(const QStringList& missing, const QString& available);
    // Prints the reply (an error's to standard error); the exit code when the program is then to
    // end, -1 when it is to start.
    static int Answered(int argc, char** argv);

private:
    // The first argument neither the program's nor Qt's; empty when there is none.
    static QString UnknownArgument(const QStringList& arguments);
    // What to say when no graphical session the arguments and the environment name can be tried
    // (the platform named and the variable it lacks); empty when Qt may try one.
    static QString MissingSession(const QStringList& arguments, const QProcessEnvironment& environment);
};
