#pragma once
// The notices of one connection's stored changes. A save path tells Oznam what it stored; inside
// a transaction the notice waits for the outermost commit (a rollback drops it), outside one it
// is its own commit and goes at once. A window listens with itself as the context, so the
// connection ends with the window; the notice is synchronous and reaches the listeners in the
// order they came.
#include "KVRZaklad/core/entity/EntityNotice.h"

#include <QObject>

#include <functional>
#include <initializer_list>
#include <memory>

class cConnection;

class EntityNotifier : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The notifier of a connection: made on first use, gone after the connection.
    static EntityNotifier& Of(const std::shared_ptr<cConnection>& connection);
    // Nothing without a connection.
    static void Oznam(const std::shared_ptr<cConnection>& connection, enmZmena Druh, qint32 ID, qint32 Vazba = 0);

    void Posli(enmZmena Druh, qint32 ID, qint32 Vazba) { emit Zmena(Druh, ID, Vazba); }
    // Action(ID, Vazba) runs for every notice of that kind while Context lives (or until the
    // connection is ended).
    using Akce = std::function<void(qint32 ID, qint32 Vazba)>;
    QMetaObject::Connection Sleduj(enmZmena Druh, QObject* Context, Akce Action);
    // Action runs once when control returns to the event loop, however many notices of those
    // kinds came before: a re-read after an import of many payments reads once.
    QMetaObject::Connection SledujJednou(std::initializer_list<enmZmena> Druhy, QObject* Context, std::function<void()> Action);

signals:
    void Zmena(enmZmena Druh, qint32 ID, qint32 Vazba);
};
