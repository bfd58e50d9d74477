/*
 * Copies a provider error into plain members; the engine's one number serves as both native and
 * general number.
 */
#include "KVRdata/access/cADOError.h"

bool cADOError::FillData(const jet::Error* oError)
{
    if (!oError)
        return false;
    m_Description = oError->description;
    m_HelpContext = 0;
    m_HelpFile.clear();
    m_NativeError = oError->number;
    m_Number = oError->number;
    m_Source = oError->source;
    // The engine keeps no SQL state.
    m_SQLState.clear();
    return true;
}
