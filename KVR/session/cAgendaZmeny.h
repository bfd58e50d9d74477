#pragma once
// The agenda's change notice: what kind of record changed, which one, and for a link between two
// records the other one (0 for none). A window that must show another area's change listens
// with itself as the context, so the connection ends with the window; the notice is synchronous
// and reaches the listeners in the order they came.
#include <QObject>

#include <functional>

enum class enmZmena {
    Najemnik,         // a person: ID the person (0 for a new one not stored)
    Platba,           // a payment stored through its card, links and all: ID the payment
    PlatbaOdstranena, // a payment deleted with its links: ID the payment
    PrirazeniPlateb,  // payments joined to prescriptions: ID the payment, 0 for several
    Predpis,          // a prescription stored through its card: ID the prescription; Vazba the
                      // payment whose link it dropped
    Revize,           // an inspected device: ID the device
};

class cAgendaZmeny : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    void Oznam(enmZmena Druh, qint32 ID, qint32 Vazba = 0) { emit Zmena(Druh, ID, Vazba); }
    // Action(ID, Vazba) runs for every notice of that kind while Context lives (or until the
    // connection is ended).
    using Akce = std::function<void(qint32 ID, qint32 Vazba)>;
    QMetaObject::Connection Sleduj(enmZmena Druh, QObject* Context, Akce Action);

signals:
    void Zmena(enmZmena Druh, qint32 ID, qint32 Vazba);
};
