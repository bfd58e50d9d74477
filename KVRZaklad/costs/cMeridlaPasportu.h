#pragma once
// The meters of many passports (of one purpose, or of every one for 0) read at once, with their
// readings, for a run that goes through the passports one by one: a passport's meters come in
// the order its own cMeridla loads them (by installation date), and while the batch lives their
// readings load from its one read instead of a query per meter (once the file has changed they
// read the file again).
#include "KVRZaklad/costs/cMeridla.h"

#include <QHash>
#include <QList>
#include <memory>

class cConnection;
class cEntityPreload;

class cMeridlaPasportu {
public:
    using MeridloPtr = cMeridla::TypedPtr;

    cMeridlaPasportu(const std::shared_ptr<cConnection>& Connection, const QList<int>& Pasporty, int Urceni);
    ~cMeridlaPasportu();
    cMeridlaPasportu(const cMeridlaPasportu&) = delete;
    cMeridlaPasportu& operator=(const cMeridlaPasportu&) = delete;

    // False when the meters could not be read (the error is told): then no passport has any.
    bool Nacteno() const { return m_Nacteno; }
    // The passport's meters by installation date; none when it has none.
    QList<MeridloPtr> Meridla(int Pasport) const { return m_PodlePasportu.value(Pasport); }

private:
    cMeridla m_Meridla;
    QHash<int, QList<MeridloPtr>> m_PodlePasportu;
    std::unique_ptr<cEntityPreload> m_Hodnoty;
    bool m_Nacteno = false;
};
