#pragma once
// The attribute templates a new data file comes with (table PasportyPolozky): one tree per
// passport kind, read from the readable list shipped inside the program.
#include "platform/core/jet/JetTypes.h"

#include <QList>
#include <QString>

class cDAODBServices;

namespace kvrdata {

struct PassportTemplate {
    int TypPasportu = 0;
    int Parent = -1; // index of the parent template in the list; -1 at the top
    QString Key;
    int ValueType = 0;
    QString Nazev;
    QString Rozmer;
    int Poradi = 0; // 1, 2 ... among the siblings
    bool Child = false;
};

// The templates of the list text, parents before their children. False with the line in
// *error for a line that cannot be read, a template outside a kind, an indent that skips a
// level, a child under a template that is no group or a key repeated within a kind.
bool ParsePassportTemplates(const QString& text, QList<PassportTemplate>* templates, QString* error = nullptr);

// The shipped list.
QString ShippedPassportTemplates();

// Writes the shipped templates into the file's PasportyPolozky. False with the engine's error.
bool CreatePassportTemplates(cDAODBServices& db, jet::Error* error = nullptr);

} // namespace kvrdata
