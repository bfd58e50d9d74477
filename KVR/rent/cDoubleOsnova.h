#pragma once
// The DOUBLE chart of accounts of one rent window: with the data file's DOUBLE link on, the
// link's configuration table is attached from the folder kept in the registry when the window
// loads; the chart is read on first use only and handed to every dialog that offers accounts.
#include "KVRdata/access/DoubleRows.h"

class cAgenda;

class cDoubleOsnova {
public:
    // Sets the link up: nothing is read when the data file's DOUBLE link is off.
    explicit cDoubleOsnova(cAgenda& Agenda);

    bool Joined() const { return m_Joined; }
    // The folder of the DOUBLE program as the registry keeps it, with "/" for "\".
    static QString DoublePath();
    // The account code of a chart entry "code name": the text before the first blank whatever its
    // length; without a blank the first 6 characters.
    static QString KodDouble(const QString& Text);
    // Hands the chart (read now when not read yet) to a dialog's OsnovaDouble; nothing without
    // the link.
    template <class Dialog>
    void HandTo(Dialog& Target)
    {
        if (!m_Joined)
            return;
        Nacti();
        Target.OsnovaDouble(m_Count, m_Pole);
    }

private:
    void Nacti();

    cAgenda& m_Agenda;
    bool m_Joined = false;
    bool m_Loaded = false;
    int m_Count = 0;
    DoubleRows m_Pole;
};
