#pragma once
// The program's QApplication: every event is delivered under the command guard, so that code that
// throws abandons its command with a message, never the program with the clerk's unsaved work.
#include <QApplication>

class cGuardedApplication : public QApplication {
public:
    cGuardedApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};
