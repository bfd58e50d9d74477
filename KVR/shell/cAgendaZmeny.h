#pragma once
// The agenda's change notice: what kind of record changed and which one. A window that must
// show another area's change listens with itself as the context, so the connection ends with
// the window; the notice is synchronous and reaches the listeners in the order they came.
#include <QObject>

#include <functional>

enum class enmZmena {
    Najemnik,         // a person: ID the person (0 for a new one not stored)
    Platba,           // a payment stored through its card, links and all: ID the payment
    PlatbaOdstranena, // a payment deleted with its links: ID the payment
    PrirazeniPlateb,  // payments joined to prescriptions: ID the payment, 0 for several
    Revize,           // an inspected device: ID the device
};

class cAgendaZmeny : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    void Oznam(enmZmena Druh, qint32 ID) { emit Zmena(Druh, ID); }
    // Action(ID) runs for every notice of that kind while Context lives (or until the connection
    // is ended).
    QMetaObject::Connection Sleduj(enmZmena Druh, QObject* Context, std::function<void(qint32)> Action);

signals:
    void Zmena(enmZmena Druh, qint32 ID);
};
