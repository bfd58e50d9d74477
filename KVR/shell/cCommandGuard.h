#pragma once
// No exception leaves the event loop: a command whose code throws is abandoned, not the program.
// The clerk is told in Czech which command it was and why, the whole error line goes to KVR.LOG,
// and the windows with their unsaved work stay as they were.
#include <QString>
#include <exception>

class QObject;

class cCommandGuard {
public:
    // What the clerk chose that the receiver of an event stands for: the item of a menu, the
    // button or the action, else the window it is in.
    struct Command {
        QString Caption;   // "Přijaté platby"; empty when nothing names it
        QString Name;      // the object's name for the log ("mnuNajemnePlatby")
    };
    static Command CommandOf(QObject* receiver);

    // Runs the delivery of an event to `receiver`; false, with the message shown and logged, when
    // it throws. A template: every event of the program passes here, without a wrapper to make.
    template <class Delivery>
    static bool Deliver(QObject* receiver, Delivery&& deliver)
    {
        try {
            return deliver();
        } catch (...) {
            Abandoned(receiver, std::current_exception());
        }
        return false;
    }

    // The clerk's sentence of a command abandoned for `reason`.
    static QString Message(const Command& command, const QString& reason);

private:
    // Tells and logs the command of `receiver` abandoned for `error`.
    static void Abandoned(QObject* receiver, const std::exception_ptr& error);
    static void Abandon(const Command& command, int number, const QString& reason);
};
