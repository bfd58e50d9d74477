#pragma once
// An interface of record navigation whose members do nothing; its events are never raised.
#include <QObject>

class cDataGridForm : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    void MoveFirst() {}
    void MoveLast() {}
    void MoveNext() {}
    void MovePrevious() {}

signals:
    void MoveComplete();
    void RecordChangeComplete();
};
