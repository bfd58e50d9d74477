/*
 * Names the Zelor file for the shared connection and, separately, judges whether that file can be
 * read. Over goes from the cheapest question to the dearest (path, kind, existence, opening,
 * tables) and throws at the first that fails, so each later step may rely on the earlier ones.
 */
#include "KVRZaklad/accounting/cZelorData.h"

#include "KVRdata/access/cConnection.h"
#include "platform/core/jet/Database.h"
#include "platform/core/jet/TableDefs.h"
#include "platform/core/outside/OutsideFile.h"
#include "platform/core/vberror/VbError.h"

#include <QDir>
#include <QFileInfo>

cZelorData::cZelorData()
    : cAccountingLink({QStringLiteral("cZelorData"), QStringLiteral("ZelorUctovaOsnova"),
                       QStringLiteral("SELECT UcetniOsnova.* FROM UcetniOsnova WHERE (((Blokovat)=FALSE)) ORDER BY Ucet;")})
{
}

cZelorData::~cZelorData() = default;

void cZelorData::PrepareConnection(cConnection& connection)
{
    connection.setFileName(BasePath());
}

void cZelorData::Over(const QStringList& Tabulky) const
{
    const QString path = BasePath();
    const QString file = QDir::toNativeSeparators(path);
    if (path.isEmpty())
        throw vb::VbError(jet::err::FileNotFound, QStringLiteral("Soubor účetnictví ZELOR není zadán."));
    // Asked before existence, because a folder or device exists too and would otherwise be
    // reported as a damaged database.
    if (const QString kind = outside::OutsideFile::Kind(path); !kind.isEmpty())
        throw vb::VbError(jet::err::FileNotFound,
                          QStringLiteral("Soubor účetnictví ZELOR %1 není soubor, ale %2; nelze jej otevřít.").arg(file, kind));
    if (!QFileInfo::exists(path))
        throw vb::VbError(jet::err::FileNotFound, QStringLiteral("Soubor účetnictví ZELOR %1 nebyl nalezen.").arg(file));
    jet::Error error;
    // This handle serves the check alone and is separate from the shared connection.
    const auto db = jet::Database::open(path, &error);
    if (!db)
        throw vb::VbError(jet::err::NotADatabase, QStringLiteral("Soubor účetnictví ZELOR %1 je poškozen nebo to není databáze "
                                                                 "ZELOR; nelze jej otevřít.")
                                                      .arg(file));
    // The first missing table in the caller's order is the one named; with an empty list the check
    // ends at the opening.
    for (const QString& tabulka : Tabulky)
        if (!db->tableDefs().contains(tabulka))
            throw vb::VbError(jet::err::TableNotFound,
                              QStringLiteral("Soubor %1 není databází účetnictví ZELOR: chybí v něm tabulka %2.").arg(file, tabulka));
}
