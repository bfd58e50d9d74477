/*
 * Hangs each action on the one shared signal through a lambda that lets only its own kind through.
 */
#include "KVR/session/cAgendaZmeny.h"

QMetaObject::Connection cAgendaZmeny::Sleduj(enmZmena Druh, QObject* Context, Akce Action)
{
    return connect(this, &cAgendaZmeny::Zmena, Context,
                   [Druh, Action = std::move(Action)](enmZmena Kind, qint32 ID, qint32 Vazba) {
                       if (Kind == Druh)
                           Action(ID, Vazba);
                   });
}
