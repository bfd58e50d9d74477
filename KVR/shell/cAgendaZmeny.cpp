/*
 * Filters the one shared signal by kind, so an action runs only for the kind it asked for.
 */
#include "KVR/shell/cAgendaZmeny.h"

QMetaObject::Connection cAgendaZmeny::Sleduj(enmZmena Druh, QObject* Context, std::function<void(qint32)> Action)
{
    return connect(this, &cAgendaZmeny::Zmena, Context, [Druh, Action = std::move(Action)](enmZmena Kind, qint32 ID) {
        if (Kind == Druh)
            Action(ID);
    });
}
