/*
 * Reads the active assignment's code and turns any exception into a marker text.
 */
#include "KVRZaklad/units/cMajetkovaSkupina.h"

QString cMajetkovaSkupina::ActiveKodItem() const
{
    try {
        const auto last = ActiveItem();
        return last ? last->Kod() : QString();
    } catch (...) {
        return QStringLiteral("#chyba");
    }
}
