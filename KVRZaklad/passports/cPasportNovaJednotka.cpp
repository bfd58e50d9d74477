/*
 * Adds one unit under a floor in a fixed order: the floor is read and checked, the next numbers
 * are worked out, the detail row is written, then the tree row that points to it, then the
 * attribute values, which need the tree row's ID. The steps share one transaction on the same
 * DAODB, and a raise from any of them abandons the whole.
 */
#include "KVRZaklad/passports/cPasportNovaJednotka.h"

#include "KVRZaklad/passports/cPasport.h"
#include "KVRZaklad/passports/cPasportDomuWiz.h"
#include "KVRZaklad/passports/cPasportRows.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"
#include "platform/core/vberror/VbError.h"

namespace {

// The Level a Pasporty row must have to take a unit; the unit's own row gets 5.
constexpr int kPatroUroven = 4;

// The first column of the first row; Null when there is none.
QVariant Scalar(cDAODBServices& DAODB, const QString& sql, const QVariantList& parameters)
{
    const auto rs = DAODB.OpenRecordset(sql, cDAODBServices::dbOpenSnapshot, parameters);
    cPasportRows::Require(rs != nullptr, DAODB);
    const QVariant value = rs->isEOF() ? QVariant() : rs->value(0);
    rs->Close();
    return value;
}


} // namespace

std::optional<cPasportNovaJednotka::Vysledek> cPasportNovaJednotka::Vytvor(const std::shared_ptr<cDAODBServices>& DAODB,
                                                                           int PatroID, bool Byt, const QString& Nazev,
                                                                           const QString& Cislo)
{
    Vysledek novy;
    const QString tabulka = Byt ? QStringLiteral("PasportyByty") : QStringLiteral("PasportyProstory");
    const bool written = cPasportRows::InTransaction(
        DAODB,
        Byt ? QStringLiteral("cPasportNovaJednotka.NovyByt") : QStringLiteral("cPasportNovaJednotka.NovyProstor"), [&] {
            const auto patro = DAODB->OpenRecordset(
                QStringLiteral("SELECT ID, Level, PasportSource FROM Pasporty WHERE ID = ?;"), cDAODBServices::dbOpenSnapshot, {PatroID});
            cPasportRows::Require(patro != nullptr, *DAODB);
            // Deleted meanwhile at another station, or no floor at all: the unit would hang on nothing.
            const bool jePatro = !patro->isEOF() && cPasportRows::Number(patro->value(QStringLiteral("Level"))) == kPatroUroven;
            // A floor has two keys: its PasportSource is the LevelID of the detail rows, while its
            // Pasporty ID is the ParentID of the tree rows.
            const QVariant zdroj = jePatro ? patro->value(QStringLiteral("PasportSource")) : QVariant();
            patro->Close();
            if (!jePatro)
                throw vb::VbError(3021, QStringLiteral("Podlaží %1 v evidenci není.").arg(PatroID));
            // Counted over all children of the floor, flats and spaces together: if the highest
            // Poradi is 7, the new unit gets 8.
            novy.Poradi =
                cPasportRows::Number(Scalar(*DAODB,
                              QStringLiteral("SELECT Max(Poradi) AS MaxPoradi FROM Pasporty WHERE ParentID = ?;"),
                              {PatroID})) +
                1;
            // Counted in the one detail table, so flats and spaces are numbered apart; the
            // descending order puts the highest number in the first row, which is the one Scalar
            // reads.
            novy.Cislo =
                cPasportRows::Number(Scalar(
                    *DAODB, QStringLiteral("SELECT Cislo FROM %1 WHERE LevelID = ? ORDER BY Cislo DESC;").arg(tabulka),
                    {zdroj})) +
                1;
            // The typed number goes to CisloPasportu and to Pasporty.Cislo, the computed one to
            // the detail table's Cislo.
            const QVariant cislo = Cislo.isEmpty() ? QVariant() : QVariant(Cislo);
            const auto detail = cPasportRows::OpenForAdding(*DAODB, tabulka);
            const int radek = cPasportRows::Add(*detail,
                                                {QStringLiteral("LevelID"), QStringLiteral("Nazev"),
                                                 QStringLiteral("Cislo"), QStringLiteral("CisloPasportu")},
                                                {zdroj, Nazev, novy.Cislo, cislo});
            detail->Close();
            const auto pasporty = cPasportRows::OpenForAdding(*DAODB, QStringLiteral("Pasporty"));
            novy.PasportID = cPasportRows::Add(
                *pasporty,
                {QStringLiteral("Level"), QStringLiteral("ParentID"), QStringLiteral("Caption"),
                 QStringLiteral("PasportType"), QStringLiteral("PasportSource"), QStringLiteral("Poradi"),
                 QStringLiteral("Cislo")},
                {5, PatroID, Nazev, int(Byt ? kvrTypPasportuByt : kvrTypPasportuProstor), radek, novy.Poradi, cislo});
            pasporty->Close();
            // The generator reports failure by returning false; that is turned into a raise so
            // that the rows added above are undone too.
            cPasportDomuWiz generator;
            if (!(Byt ? generator.VytvorDataBytu(novy.PasportID, DAODB)
                      : generator.VytvorDataNebytove(novy.PasportID, DAODB)))
                throw vb::VbError(vb::err::InvalidProcedureCall, QStringLiteral("Hodnoty pasportu nelze zapsat."));
        });
    // The numbers in novy are handed out only once the transaction has succeeded.
    return written ? std::optional(novy) : std::nullopt;
}
