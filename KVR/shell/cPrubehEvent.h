#pragma once
// The source of progress reports for the progress window: a worker calls Report with the
// percentage done and learns whether the user asked it to stop.
#include <QObject>

class cPrubehEvent : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Raises Procenta; true when the user asked the work to stop.
    bool Report(int procenta)
    {
        bool cancel = false;
        emit Procenta(procenta, cancel);
        return cancel;
    }

signals:
    void Procenta(int Procenta, bool& Cancel);
};
