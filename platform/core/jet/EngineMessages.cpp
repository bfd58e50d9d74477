/*
 * Builds the Czech texts for failures as plain strings, keeping no state, so the functions may be
 * called in any order. Those that give a reason return a fragment without capital or full stop,
 * because readOnly() sets it in brackets inside its own sentence. unreadable() is the common core
 * of unreadableValue() and unreadableRow(), which differ in the record phrase they put before it
 * and in the ending. The wording is also matched by code: withoutOwnRemedy() recognises a text by
 * comparing it with what damaged() and unreadableRowRemedy() return.
 */
#include "platform/core/jet/EngineMessages.h"

#include "platform/core/jet/JetTypes.h"
#include "platform/core/vberror/VbError.h"

#include <QDir>
#include <cerrno>
#include <cstring>

namespace jet::messages {

namespace {

QString shown(const QString& file)
{
    // On Windows C:/data/a.db is shown as C:\data\a.db; elsewhere the path stays as it is.
    return QDir::toNativeSeparators(file);
}

} // namespace

QString writeBusy()
{
    // The failed save rolls back and keeps what was typed.
    return QStringLiteral("Soubor dat právě zapisuje jiná pracovní stanice. Nic nebylo ztraceno, "
                          "zkuste to prosím za chvíli znovu.");
}

QString openBusy(const QString& file)
{
    return QStringLiteral("Soubor dat %1 právě zapisuje jiná pracovní stanice, proto jej nyní nelze otevřít. "
                          "Zkuste jej prosím otevřít za chvíli znovu.")
        .arg(shown(file));
}

QString notFound(const QString& file)
{
    return QStringLiteral("Soubor %1 nebyl nalezen.").arg(shown(file));
}

QString cannotOpen(const QString& file)
{
    // Without a name the other sentence would keep a gap where the path belongs, so an empty one
    // gets its own wording.
    if (file.isEmpty())
        return QStringLiteral("Soubor dat nelze otevřít: nebyl nalezen, nebo k němu nemáte přístup.");
    return QStringLiteral("Soubor dat %1 nelze otevřít: nebyl nalezen, nebo k němu nemáte přístup.").arg(shown(file));
}

QString damaged()
{
    return QStringLiteral("Soubor dat je poškozen. Obnovte jej ze zálohy, nebo jej opravte v Údržbě databáze.");
}

QString notADataFile(const QString& file)
{
    return QStringLiteral("Soubor %1 není databází programu Kaveron.").arg(shown(file));
}

QString diskError()
{
    return QStringLiteral("Při práci se souborem dat selhal disk nebo síť k němu. Zkontrolujte připojení "
                          "ke sdílenému disku a zkuste to prosím znovu.");
}

QString diskFull()
{
    return QStringLiteral("Disk se souborem dat je plný. Uvolněte na něm místo a zkuste to prosím znovu.");
}

QString readOnly(const QString& file, const QString& reason)
{
    // Both values go in by one arg() call, which fills the places in a single pass: a "%2" that
    // happens to stand in the path is not taken for the place of the reason.
    return QStringLiteral("Soubor dat %1 lze jen číst (%2). Změny v něm nelze ukládat.").arg(shown(file), reason);
}

QString damagedNoWrite()
{
    return QStringLiteral("program v něm při čtení našel poškozenou hodnotu a do poškozeného souboru nezapisuje; obnovte jej "
                          "ze zálohy, nebo jej opravte v Údržbě databáze");
}

QString staleJournal(const QString& file)
{
    // SQLite names its rollback journal after the whole file name, extension included, so a.db has
    // a.db-journal beside it.
    return QStringLiteral("Soubor dat %1 nelze otevřít: leží u něj deník %2 s ukládáním, které se nedokončilo (program, který do "
                          "souboru zapisoval, skončil uprostřed ukládání). Ukládání lze vrátit jen se zápisem do souboru, a ten "
                          "zde dovolen není. Otevřete soubor s právem zápisu do něj i do jeho složky, ukládání se vrátí samo; "
                          "deník nemažte, soubor by se poškodil.")
        .arg(shown(file), shown(file + QStringLiteral("-journal")));
}

QString folderReadOnlyReason()
{
    return QStringLiteral("do jeho složky nelze zapisovat");
}

QString readOnlyReason(int errorNumber)
{
    // Takes errno values. A number without a Czech text of its own ends in the system's message,
    // which strerror() gives as bytes in the local encoding, hence fromLocal8Bit().
    switch (errorNumber) {
    case EROFS: return QStringLiteral("disk je připojen jen pro čtení");
    case EACCES:
    case EPERM: return QStringLiteral("nemáte právo do něj zapisovat");
    case EOPNOTSUPP: return QStringLiteral("souborový systém, na kterém leží, zápis nedovoluje");
    case ETXTBSY:
    case EBUSY: return QStringLiteral("soubor je právě používán jiným programem");
    default: return QStringLiteral("systém zápis odmítl: %1").arg(QString::fromLocal8Bit(strerror(errorNumber)));
    }
}

namespace {

QString unreadable(const QString& table, const QString& row, const QString& column, int errorNumber)
{
    // Bare numbers are VB conversion errors, the named ones are Jet's. arg() applies to the
    // literal alone and not to `row`, so a percent sign in a table name or record label is left
    // untouched. A missing column concerns the table and not one record, so that case drops `row`.
    switch (errorNumber) {
    case 94: return row + QStringLiteral("pole %1 je prázdné").arg(column);
    case 13: return row + QStringLiteral("pole %1 nemá hodnotu svého typu").arg(column);
    case 6: return row + QStringLiteral("hodnota pole %1 je mimo rozsah").arg(column);
    case err::FieldTooSmall: return row + QStringLiteral("text pole %1 je delší, než sloupec dovoluje").arg(column);
    case err::FieldNotFound: return QStringLiteral("tabulka %1 nemá sloupec %2").arg(table, column);
    default: return row + QStringLiteral("pole %1 nelze přečíst").arg(column);
    }
}

} // namespace

QString unreadableValue(const QString& table, const QString& column, int errorNumber)
{
    // The phrase ends in a comma and a space because unreadable() continues it. The result starts
    // in lower case and has no full stop, so a caller can set it inside a longer sentence.
    return unreadable(table, QStringLiteral("záznam tabulky %1 nelze načíst, ").arg(table), column, errorNumber);
}

QString uncomputableRow(const QString& query, const QString& column, const QString& row, int errorNumber)
{
    // The Czech text is preferred; vb::ErrorText() fills in for numbers vbErrorText() does not
    // know. For query Q, row "řádek 3", column Castka and error 6 the result is "Záznam dotazu Q
    // (řádek 3) nelze načíst: výpočet pole Castka skončil chybou „Přetečení“ (6)."
    const QString czech = vbErrorText(errorNumber);
    const QString failure = czech.isEmpty() ? vb::ErrorText(errorNumber) : czech;
    return (query.isEmpty() ? QStringLiteral("Záznam dotazu (%1) nelze načíst").arg(row)
                            : QStringLiteral("Záznam dotazu %1 (%2) nelze načíst").arg(query, row))
        + QStringLiteral(": výpočet pole %1 skončil chybou „%2“ (%3).").arg(column, failure).arg(errorNumber);
}

namespace {

QString unreadableRowRemedy()
{
    // Begins with the full stop that closes the clause from unreadable(). It is a function of its
    // own so that unreadableRow() appends and withoutOwnRemedy() cuts off exactly the same text.
    return QStringLiteral(". Soubor dat je poškozen, obnovte jej prosím ze zálohy.");
}

} // namespace

QString withoutOwnRemedy(const QString& description)
{
    // The match is exact, so the description must be passed as it was built, with nothing added
    // after it. "… pole X je prázdné. Soubor dat je poškozen, …" comes back as "… pole X je
    // prázdné", without a closing full stop; a text with neither ending is returned unchanged.
    if (description == damaged())
        return {};
    const QString remedy = unreadableRowRemedy();
    return description.endsWith(remedy) ? description.chopped(remedy.size()) : description;
}

QString unreadableRow(const QString& table, const QString& column, const QString& row, int errorNumber)
{
    const QString record = table.isEmpty() ? QStringLiteral("záznam dotazu (%1) nelze načíst, ").arg(row)
                                           : QStringLiteral("záznam tabulky %1 (%2) nelze načíst, ").arg(table, row);
    QString sentence = unreadable(table, record, column, errorNumber);
    // unreadable() returns text in every branch, so there is a first character to raise. This is
    // done after the call because the missing-column case begins with its own word and not with
    // the record phrase.
    sentence[0] = sentence[0].toUpper();
    return sentence + unreadableRowRemedy();
}

QString vbErrorText(int number)
{
    // The empty result for other numbers is a signal: uncomputableRow() tests it to choose the
    // fallback text.
    switch (number) {
    case 5: return QStringLiteral("Neplatné volání procedury nebo argument");
    case 6: return QStringLiteral("Přetečení");
    case 7: return QStringLiteral("Nedostatek paměti");
    case 11: return QStringLiteral("Dělení nulou");
    case 13: return QStringLiteral("Neshoda typů");
    case 14: return QStringLiteral("Nedostatek místa pro řetězec");
    case 94: return QStringLiteral("Neplatné použití hodnoty Null");
    case 450: return QStringLiteral("Chybný počet argumentů");
    default: return {};
    }
}

namespace {

// What the clerk does with a system database the program cannot use.
QString systemDatabaseRemedy()
{
    // Starts in lower case with an imperative, since the callers put it after "Ukončete program a"
    // or "Potom", and brings its own full stop, so they add none.
    return QStringLiteral("nahraďte soubor jeho zálohou; bez zálohy soubor přejmenujte a program při příštím spuštění "
                          "vytvoří novou systémovou databázi s uživatelem spravce bez hesla (uživatele, jejich práva a "
                          "seznam databází bude třeba zadat znovu, data agend zůstanou beze změny).");
}

} // namespace

QString systemDatabaseDamaged(const QString& file, const QString& reason)
{
    return QStringLiteral("Systémová databáze %1 je poškozena: %2. Ukončete program a %3").arg(shown(file), reason, systemDatabaseRemedy());
}

QString systemDatabaseUnusable(const QString& file, const QString& reason)
{
    return QStringLiteral("Systémovou databázi %1 nelze připojit: %2. Program bude ukončen. Potom %3")
        .arg(shown(file), reason, systemDatabaseRemedy());
}

} // namespace jet::messages
