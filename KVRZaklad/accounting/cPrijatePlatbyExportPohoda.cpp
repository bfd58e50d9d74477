#include "KVRZaklad/accounting/cPrijatePlatbyExportPohoda.h"

#include "KVRZaklad/accounting/PohodaZapis.h"
#include "KVRZaklad/core/entity/EntityNotifier.h"
#include "KVRZaklad/core/bulk/BulkDatabase.h"
#include "KVRZaklad/core/entity/EntityCheck.h"
#include "KVRZaklad/core/modMain.h"
#include "platform/core/currency/Currency.h"
#include "platform/core/jet/Database.h"
#include "platform/core/jet/Statement.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/stringitems/modStringItems.h"
#include "platform/core/vberror/VbError.h"

#include <QDateTime>
#include <QHash>

namespace {

const QString kPlatbyExportSText = QStringLiteral("úhrada nájemného SIPO");

struct PlatbaExportRow {
    int ID = 0;
    int NajemnikID = 0;
    int PredpisID = 0;
    QVariant Datum;
    QVariant Castka;
    QString VS;
};

struct PlatbaExportPredpis {
    int ID = 0;
    int Najemnik = 0;
    int Pasport = 0;
    QVariant Celkem;
    QVariant VS;
};

struct PlatbaExportFaktura {
    int ID = 0;
    QString Cislo;
    QString VarSym;
    QVariant RefStr;
    vb::Currency KcCelkem;
};

vb::Currency PlatbaExportKc(const QVariant& value)
{
    return value.isNull() ? vb::Currency() : value.value<vb::Currency>();
}

std::unique_ptr<jet::Statement> PlatbaExportQuery(jet::Database& db, const QString& sql, const QVariantList& values = {})
{
    auto rows = db.query(sql, jet::Dialect::Ado, values);
    EntityCheck::Require(rows != nullptr, db.lastError());
    return rows;
}

void PlatbaExportEnd(const jet::Statement& rows)
{
    EntityCheck::Require(rows.error().number == 0, rows.error());
}

} // namespace

// What one run reads once and keeps.
struct cPrijatePlatbyExportPohoda::Beh {
    QList<PlatbaExportRow> Platby;
    QList<PlatbaExportPredpis> Predpisy;
    QHash<int, int> PredpisPodleID;   // ID -> index
    pohoda::Platci Platci;
    pohoda::Adresar Adresar;
    pohoda::CiselnaRada Rada;
    bool RadaNactena = false;
    QString Zakazka;
    QHash<QString, PlatbaExportFaktura> Faktury;   // the first invoice of each symbol
    QHash<int, vb::Currency> Uhrazeno;             // settled per invoice ID
    std::optional<std::pair<QVariant, QVariant>> Kontace;   // UMD, UD
};

cPrijatePlatbyExportPohoda::cPrijatePlatbyExportPohoda() = default;
cPrijatePlatbyExportPohoda::~cPrijatePlatbyExportPohoda() = default;

void cPrijatePlatbyExportPohoda::ExportujPlatby()
{
    const bool ran = pohoda::Log().Frame(QStringLiteral("cPrijatePlatbyExportPohoda.ExportujPlatby"), [this] { Exportuj(); },
                                         modMain::ErrObject().get());
    if (ran)
        prompt::msgBox(QStringLiteral("Export přijatých plateb SIPO ukončen !"), prompt::Buttons::Ok, prompt::Icon::Information,
                       QStringLiteral("Export"));
}

void cPrijatePlatbyExportPohoda::Problem(int PlatbaID, int ErrNo, const QString& Text, bool Box)
{
    if (Box)
        prompt::msgBox(Text, prompt::Buttons::Ok, prompt::Icon::Exclamation, QStringLiteral("Export"));
    if (ProcessError)
        ProcessError(JoinStringItems({QStringLiteral("ID"), PlatbaID, QStringLiteral("ErrNo"), ErrNo,
                                                   QStringLiteral("Desc"), Text}));
}

namespace {

void NactiPlatbyExport(jet::Database& data, const QString& obdobi, bool onlyNew, QList<PlatbaExportRow>& platby)
{
    auto rows = PlatbaExportQuery(data,
                                  QStringLiteral("SELECT ID, NajemnikID, PredpisID, Datum, Castka, VS FROM PrijatePlatby WHERE "
                                                 "ImportSIPO = True AND ")
                                      + (onlyNew ? QStringLiteral("ExportZelor = False AND ") : QString())
                                      + QStringLiteral("Obdobi = ? ORDER BY Datum, ID;"),
                                  {obdobi});
    while (rows->next())
        platby << PlatbaExportRow{rows->value(0).toInt(), rows->value(1).toInt(), rows->value(2).toInt(), rows->value(3),
                                  rows->value(4), rows->value(5).toString()};
    PlatbaExportEnd(*rows);
}

void NactiFakturyExport(jet::Database& pohodaDb, const QString& zakazka, QHash<QString, PlatbaExportFaktura>& faktury,
                        QHash<int, vb::Currency>& uhrazeno)
{
    auto rows = PlatbaExportQuery(pohodaDb,
                                  QStringLiteral("SELECT ID, Cislo, VarSym, RefStr, KcCelkem FROM FA WHERE CisloZAK = ? "
                                                 "ORDER BY VarSym, ID;"),
                                  {zakazka});
    while (rows->next()) {
        const QString vs = rows->value(2).toString();
        if (!faktury.contains(vs))
            faktury.insert(vs, {rows->value(0).toInt(), rows->value(1).toString(), vs, rows->value(3), PlatbaExportKc(rows->value(4))});
    }
    PlatbaExportEnd(*rows);
    rows = PlatbaExportQuery(pohodaDb, QStringLiteral("SELECT RelIDH, KcU FROM Uhrady;"));
    while (rows->next())
        uhrazeno[rows->value(0).toInt()] += PlatbaExportKc(rows->value(1));
    PlatbaExportEnd(*rows);
}

QVariant PlatbaExportDen(const QVariant& value)
{
    if (value.isNull())
        return value;
    return QDateTime(value.toDate(), QTime(0, 0));
}

} // namespace

void cPrijatePlatbyExportPohoda::Exportuj()
{
    jet::Database& data = BulkDatabase::Of(m_ConnectionKVR);
    Beh beh;
    NactiPlatbyExport(data, m_Obdobi, m_OnlyNew, beh.Platby);
    const int total = int(beh.Platby.size());
    int done = 0;
    if (ProcessStep)
        ProcessStep(0, total);
    beh.Platci.Nacti(data);
    {
        auto rows = PlatbaExportQuery(data, QStringLiteral("SELECT ID, Najemnik, Pasport, Celkem, VS FROM Predpisy WHERE Obdobi = ? "
                                                           "ORDER BY ID;"),
                                      {m_Obdobi});
        while (rows->next()) {
            beh.PredpisPodleID.insert(rows->value(0).toInt(), int(beh.Predpisy.size()));
            beh.Predpisy << PlatbaExportPredpis{rows->value(0).toInt(), rows->value(1).toInt(), rows->value(2).toInt(), rows->value(3),
                                                rows->value(4)};
        }
        PlatbaExportEnd(*rows);
    }
    jet::Database& pohodaDb = BulkDatabase::Of(m_ConnectionPohoda);
    {
        auto rows = PlatbaExportQuery(pohodaDb, QStringLiteral("SELECT Cislo FROM sZAK WHERE Cislo = ?;"),
                                      {QStringLiteral("KVR") + m_Obdobi});
        if (rows->next())
            beh.Zakazka = rows->value(0).toString();
        PlatbaExportEnd(*rows);
    }
    NactiFakturyExport(pohodaDb, beh.Zakazka, beh.Faktury, beh.Uhrazeno);
    beh.Adresar.Nacti(pohodaDb);
    {
        auto rows = PlatbaExportQuery(pohodaDb, QStringLiteral("SELECT UMD, UD FROM pPK WHERE ID = ?;"), {m_Predkontace});
        if (rows->next())
            beh.Kontace = std::pair{rows->value(0), rows->value(1)};
        PlatbaExportEnd(*rows);
    }

    pohoda::Beh run(data, pohodaDb);
    run.Proved([&] {
        for (const PlatbaExportRow& platba : std::as_const(beh.Platby)) {
            const pohoda::Platce* platce = beh.Platci.Najdi(platba.NajemnikID);
            int predpisID = platba.PredpisID;
            bool found = predpisID != 0;
            if (!found) {
                QList<Kandidat> kandidati;
                for (const PlatbaExportPredpis& p : std::as_const(beh.Predpisy))
                    if (p.Najemnik == platba.NajemnikID)
                        kandidati << Kandidat{p.Pasport, p.Celkem, p.ID, p.VS};
                if (kandidati.isEmpty()) {
                    Problem(platba.ID, kBezPredpisu,
                            QStringLiteral("K platbě nebyl nalezen žádný odpovídající předpis nájemného ! Platba nebude exportována !"),
                            true);
                } else if (kandidati.size() == 1) {
                    predpisID = kandidati.first().ID;
                    pohoda::Proved(data, QStringLiteral("UPDATE PrijatePlatby SET PredpisID = ?, PasportID = ? WHERE ID = ?;"),
                                   {predpisID, kandidati.first().Pasport, platba.ID});
                    found = true;
                } else {
                    Vyber vyber{platce ? platce->Nazev() : QString(), platba.Datum, m_Obdobi, platba.Castka, kandidati};
                    const std::optional<int> chosen = VyberPredpis ? VyberPredpis(vyber) : std::nullopt;
                    if (chosen) {
                        predpisID = *chosen;
                        pohoda::Proved(data, QStringLiteral("UPDATE PrijatePlatby SET PredpisID = ? WHERE ID = ?;"), {predpisID, platba.ID});
                        found = true;
                    }
                    if (ProcessWindowRefres)
                        ProcessWindowRefres();
                }
            }
            const auto index = beh.PredpisPodleID.constFind(predpisID);
            found = found && index != beh.PredpisPodleID.constEnd();
            if (!found) {
                Problem(platba.ID, kPredpisNenalezen, QStringLiteral("Předpis nájemného nenalezen. Platba nebude exportována !"), true);
            } else {
                if (!platce)
                    throw vb::VbError(3021, QStringLiteral("Plátce (ID %1) platby %2 není v evidenci osob.").arg(platba.NajemnikID).arg(platba.ID));
                const pohoda::Firma firma = beh.Adresar.Zajisti(pohodaDb, *platce);
                beh.Adresar.Potvrd();
                const PlatbaExportPredpis& predpis = beh.Predpisy.at(*index);
                const QString vs = predpis.VS.toString();
                const auto faktura = vs.isEmpty() ? beh.Faktury.constEnd() : beh.Faktury.constFind(vs);
                if (!vs.isEmpty() && faktura == beh.Faktury.constEnd())
                    Problem(platba.ID, kFakturaNenalezena, QStringLiteral("Nebyl nalezen předpis v účetnictví !"), false);
                if (faktura != beh.Faktury.constEnd()) {
                    pohoda::Zaznam zaznam(data, pohodaDb);
                    if (!beh.RadaNactena) {
                        beh.Rada.Nacti(pohodaDb, m_DokladovaRada);
                        beh.RadaNactena = true;
                    }
                    if (!beh.Kontace)
                        throw vb::VbError(3021, QStringLiteral("Předkontace %1 v účetnictví Pohoda neexistuje.").arg(m_Predkontace));
                    const QString cislo = beh.Rada.Dalsi(pohodaDb);
                    const QVariant datum = PlatbaExportDen(m_Datum.isNull() ? platba.Datum : m_Datum);
                    pohoda::Sloupce doklad{{QStringLiteral("RefStr"), faktura->RefStr},   {QStringLiteral("CisloZAK"), beh.Zakazka},
                                           {QStringLiteral("RelPk"), m_Predkontace},      {QStringLiteral("RelTpDPH"), 5},
                                           {QStringLiteral("RelTpFak"), 20},              {QStringLiteral("Cislo"), cislo},
                                           {QStringLiteral("RelCR"), m_DokladovaRada},    {QStringLiteral("VarSym"), vs},
                                           {QStringLiteral("SText"), kPlatbyExportSText}, {QStringLiteral("Datum"), datum},
                                           {QStringLiteral("DatUcP"), datum},             {QStringLiteral("DatZdPln"), datum},
                                           {QStringLiteral("Kc0"), platba.Castka}};
                    for (const char* zero : {"Kc1", "KcDPH1", "Kc2", "KcDPH2"})
                        doklad << std::pair{QString::fromLatin1(zero), QVariant::fromValue(vb::Currency())};
                    doklad << std::pair{QStringLiteral("KcCelkem"), platba.Castka} << std::pair{QStringLiteral("KcU"), platba.Castka}
                           << std::pair{QStringLiteral("RefAD"), firma.ID} << std::pair{QStringLiteral("Firma"), firma.Firma}
                           << std::pair{QStringLiteral("Ulice"), firma.Ulice} << std::pair{QStringLiteral("PSC"), firma.PSC}
                           << std::pair{QStringLiteral("Obec"), firma.Obec} << std::pair{QStringLiteral("ICO"), firma.ICO}
                           << std::pair{QStringLiteral("DIC"), firma.DIC} << std::pair{QStringLiteral("Ucetni"), QStringLiteral("@")}
                           << std::pair{QStringLiteral("Creator"), QStringLiteral("@")} << std::pair{QStringLiteral("Lock"), -1};
                    const int dokladID = pohoda::Vloz(pohodaDb, QStringLiteral("pINT"), doklad);
                    pohoda::Sloupce denik{{QStringLiteral("TpUD"), 0},        {QStringLiteral("RelDruhUD"), 0},
                                          {QStringLiteral("Datum"), datum},   {QStringLiteral("Cislo"), cislo},
                                          {QStringLiteral("OrderFld"), 1},    {QStringLiteral("RelUdAg"), 29},
                                          {QStringLiteral("RelAgID"), dokladID}, {QStringLiteral("SText"), kPlatbyExportSText},
                                          {QStringLiteral("UMD"), beh.Kontace->first}, {QStringLiteral("UD"), beh.Kontace->second},
                                          {QStringLiteral("Kc"), platba.Castka}};
                    if (!faktura->RefStr.isNull())
                        denik << std::pair{QStringLiteral("RefStr"), faktura->RefStr};
                    denik << std::pair{QStringLiteral("CisloZAK"), beh.Zakazka} << std::pair{QStringLiteral("ParSym"), vs}
                          << std::pair{QStringLiteral("RefAD"), firma.ID} << std::pair{QStringLiteral("Firma"), firma.Firma}
                          << std::pair{QStringLiteral("Ucetni"), QStringLiteral("@")} << std::pair{QStringLiteral("Creator"), QStringLiteral("@")};
                    pohoda::Vloz(pohodaDb, QStringLiteral("pUD"), denik);
                    pohoda::Vloz(pohodaDb, QStringLiteral("Uhrady"),
                                 {{QStringLiteral("DatumU"), datum},
                                  {QStringLiteral("RelAgH"), 18},
                                  {QStringLiteral("RelIDH"), faktura->ID},
                                  {QStringLiteral("CisloH"), faktura->Cislo},
                                  {QStringLiteral("VarSymH"), faktura->VarSym},
                                  {QStringLiteral("RelAgU"), 29},
                                  {QStringLiteral("RelIDU"), dokladID},
                                  {QStringLiteral("CisloU"), cislo},
                                  {QStringLiteral("KcU"), platba.Castka},
                                  {QStringLiteral("CmH"), platba.Castka},
                                  {QStringLiteral("CmU"), platba.Castka},
                                  {QStringLiteral("KcKRozd"), QVariant::fromValue(vb::Currency())},
                                  {QStringLiteral("Pozn"), QStringLiteral("úhrada SIPO prog. KVR")}});
                    const vb::Currency uhrazeno = beh.Uhrazeno.value(faktura->ID) + PlatbaExportKc(platba.Castka);
                    pohoda::Proved(pohodaDb, QStringLiteral("UPDATE FA SET KcLikv = ?, KcU = ?, DatLikv = ? WHERE ID = ?;"),
                                   {QVariant::fromValue(faktura->KcCelkem - uhrazeno), QVariant::fromValue(uhrazeno), datum, faktura->ID});
                    // The flag goes with the document: both stay or neither.
                    pohoda::Proved(data, QStringLiteral("UPDATE PrijatePlatby SET ExportZelor = True, VS = ? WHERE ID = ?;"),
                                   {platba.VS.isEmpty() ? vs : platba.VS, platba.ID});
                    zaznam.Potvrd();
                    beh.Rada.Potvrd();
                    beh.Uhrazeno[faktura->ID] = uhrazeno;
                }
            }
            if (ProcessStep)
                ProcessStep(++done, total);
        }
    });
    EntityNotifier::Oznam(m_ConnectionKVR, enmZmena::Platby, 0);
}
