#pragma once
// The rows of a table-valued attribute, under their keys.
#include "KVRZaklad/core/KeyedCollection.h"
#include "KVRZaklad/passports/cPasportValueTableField.h"

class cPasportValueTableFields : public KeyedCollection<cPasportValueTableField> {
public:
    // Stored for the holder.
    int TableID() const { return m_TableID; }
    void setTableID(int value) { m_TableID = value; }

private:
    int m_TableID = 0;
};
