/*
 * Each accessor returns a reference to its own function-local static, empty until a source is
 * assigned.
 */
#include "KVR/passports/cPasportDomuSluzby.h"

cPasportDomuSluzby::RegionySource& cPasportDomuSluzby::Regiony()
{
    static RegionySource source;
    return source;
}

cPasportDomuSluzby::RevizeSource& cPasportDomuSluzby::Revize()
{
    static RevizeSource source;
    return source;
}
