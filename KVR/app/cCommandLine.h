#pragma once
// The program's own switches, answered before any window or display is needed: `--help` and
// `--version` print their text and the program ends. Any other argument is left to Qt.
#include <QString>
#include <QStringList>

class cCommandLine {
public:
    // The text to print for the arguments (without the program's name), empty when the program
    // is to start.
    static QString Answer(const QStringList& arguments);
    static QString HelpText();
    // Prints the answer to standard output; true when the program is then to end.
    static bool Answered(int argc, char** argv);
};
