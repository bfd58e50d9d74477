#include "KVRZaklad/accounting/cPrijatePlatbyExportPohoda.h"

#include "KVRZaklad/accounting/PohodaZapis.h"
#include "KVRZaklad/accounting/cPlatbyExportVazby.h"
#include "KVRZaklad/core/entity/EntityNotifier.h"
#include "KVRZaklad/core/bulk/BulkDatabase.h"
#include "KVRZaklad/core/entity/EntityCheck.h"
#include "KVRZaklad/core/modMain.h"
#include "platform/core/currency/Currency.h"
#include "platform/core/jet/Database.h"
#include "platform/core/jet/Statement.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/stringitems/modStringItems.h"
#include "platform/core/reports/ReportFormat.h"
#include "platform/core/vb/VbFormat.h"
#include "platform/core/vberror/VbError.h"

#include <QDateTime>
#include <QHash>
#include <algorithm>

namespace {

const QString kPlatbyExportSText = QStringLiteral("úhrada nájemného SIPO");

struct PlatbaExportRow {
    int ID = 0;
    int NajemnikID = 0;
    int PredpisID = 0;
    QVariant Datum;
    QVariant Castka;
    QString VS;
    int PasportID = 0;
};

struct PlatbaExportPredpis {
    int ID = 0;
    int Najemnik = 0;
    int Pasport = 0;
    QVariant Celkem;
    QVariant VS;
    int Faktura = 0;   // the invoice the invoice export made of it, 0 for none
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

// "platba 12 ze dne 5.3.2004: 500,00 Kč", as the closing message names a payment.
QString PlatbaExportNazev(int ID, const QVariant& Datum, const QVariant& Castka)
{
    return QStringLiteral("platba %1 ze dne %2: %3 Kč")
        .arg(ID)
        .arg(vb::Format(Datum, QStringLiteral("Short Date")),
             vb::Format(QVariant::fromValue(PlatbaExportKc(Castka)), QStringLiteral("Standard")));
}

// At most this many of the payments a run of the new ones leaves out as marked are named.
constexpr int kPlatbyExportOznaceneJmenem = 10;

std::unique_ptr<jet::Statement> PlatbaExportQuery(jet::Database& db, const QString& sql, const QVariantList& values = {})
{
    auto rows = db.query(sql, jet::Dialect::Ado, values);
    EntityCheck::Require(rows != nullptr, db.lastError());
    return rows;
}

} // namespace

// What one run reads once and keeps, and the steps of posting one payment.
struct cPrijatePlatbyExportPohoda::Beh {
    // What the three records of one posted payment share.
    struct Zapis {
        const PlatbaExportRow& Platba;
        const PlatbaExportFaktura& Faktura;
        const pohoda::Firma& Firma;
        QString VS;
        QString Cislo;
        QVariant Datum;
    };

    Beh(cPrijatePlatbyExportPohoda& Owner, jet::Database& Agenda) : Export(Owner), Data(Agenda) {}

    // The clerk's choice among a payment's prescriptions, and the prescriptions chosen among.
    struct Volba {
        QList<int> Predpisy;
        std::optional<int> Vybrany;
    };

    // The prescription a payment is tied to; a new tie takes the unit too, and is written with
    // the posting only.
    struct Vazba {
        int Predpis = 0;
        bool Nova = false;
        int Pasport = 0;
    };

    // What a run reads of both files.
    void Nacti(jet::Database& Db);
    void NactiPohodu(jet::Database& Db);
    void ExportujPlatbu(const PlatbaExportRow& Platba);
    // The first read's pass: the clerk chooses among the prescriptions of each payment that has
    // several, as the run meets them, nothing written and nothing told.
    void Zvol(const PlatbaExportRow& Platba);
    // The payment's prescription of that ID, and the invoice made of it; null with the problem told.
    const PlatbaExportPredpis* Vlastni(const PlatbaExportRow& Platba, int Predpis);
    const PlatbaExportFaktura* FakturaPredpisu(const PlatbaExportRow& Platba, const PlatbaExportPredpis& Vlastni);
    // Tells why the payment is left out, naming it as the clerk finds it.
    void Problem(const PlatbaExportRow& Platba, int ErrNo, const QString& Text, bool Box);
    std::optional<Vazba> PredpisPlatby(const PlatbaExportRow& Platba, const pohoda::Platce& Platce);
    void Zauctuj(const PlatbaExportRow& Platba, const Vazba& Predpis, const pohoda::Firma& Firma, const PlatbaExportFaktura& Faktura,
                 const QString& VS);
    pohoda::Sloupce Doklad(const Zapis& Z) const;
    pohoda::Sloupce Denik(const Zapis& Z, int DokladID) const;
    static pohoda::Sloupce Uhrada(const Zapis& Z, int DokladID);

    cPrijatePlatbyExportPohoda& Export;
    jet::Database& Data;
    jet::Database* Pohoda = nullptr;   // joined once the agenda's rows are read
    QList<PlatbaExportRow> Platby;
    QList<PlatbaExportPredpis> Predpisy;
    QHash<int, int> PredpisPodleID;   // ID -> index
    cPlatbyExportVazby Vazby;
    pohoda::Platci Platci;
    pohoda::Adresar Adresar;
    pohoda::CiselnaRada Rada;
    bool RadaNactena = false;
    QString Zakazka;
    QHash<int, PlatbaExportFaktura> Faktury;   // the contract's invoices by ID
    QHash<int, vb::Currency> Uhrazeno;             // settled per invoice ID
    std::optional<std::pair<QVariant, QVariant>> Kontace;   // UMD, UD
    QHash<int, Volba> Volby;   // by payment, from the first read
    bool Prvni = false;        // the first read's pass
};

cPrijatePlatbyExportPohoda::cPrijatePlatbyExportPohoda() = default;
cPrijatePlatbyExportPohoda::~cPrijatePlatbyExportPohoda() = default;

void cPrijatePlatbyExportPohoda::ExportujPlatby()
{
    m_BezPlatce.clear();
    m_Oznacene.clear();
    const bool ran = pohoda::Log().Frame(QStringLiteral("cPrijatePlatbyExportPohoda.ExportujPlatby"), [this] { Exportuj(); },
                                         modMain::ErrObject().get());
    if (ran)
        prompt::msgBox(Ukonceni(m_BezPlatce, m_Oznacene), prompt::Buttons::Ok, prompt::Icon::Information, QStringLiteral("Export"));
}

QString cPrijatePlatbyExportPohoda::Ukonceni(const QStringList& BezPlatce, const QStringList& Oznacene)
{
    QString konec = QStringLiteral("Export přijatých plateb SIPO ukončen !");
    if (!BezPlatce.isEmpty())
        konec += QStringLiteral("\n\nTyto platby nemají plátce v evidenci osob, a proto nebyly exportovány:\n\n")
            + BezPlatce.join(QLatin1Char('\n')) + QStringLiteral("\n\nDoplňte jejich plátce a export opakujte.");
    if (!Oznacene.isEmpty()) {
        // The payments export to Zelor marks a payment as this one does: the clerk learns why they stayed out.
        QStringList jmenem = Oznacene.mid(0, kPlatbyExportOznaceneJmenem);
        if (Oznacene.size() > jmenem.size())
            jmenem << QStringLiteral("… a další (%1)").arg(Oznacene.size() - jmenem.size());
        konec += QStringLiteral("\n\nPlatby období již označené jako exportované (exportem do účetnictví POHODA nebo ZELOR) "
                                "export pouze nových plateb vynechal, celkem %1:\n\n")
                     .arg(Oznacene.size())
            + jmenem.join(QLatin1Char('\n'))
            + QStringLiteral("\n\nMají-li se exportovat do účetnictví POHODA, exportujte všechny platby období.");
    }
    return konec;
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

// The period's SIPO payments a run of the new ones leaves out as marked exported, by name.
QStringList NactiOznaceneExport(jet::Database& data, const QString& obdobi)
{
    QStringList oznacene;
    auto rows = PlatbaExportQuery(data,
                                  QStringLiteral("SELECT ID, Datum, Castka FROM PrijatePlatby WHERE ImportSIPO = True AND "
                                                 "ExportZelor = True AND Obdobi = ? ORDER BY Datum, ID;"),
                                  {obdobi});
    while (rows->next())
        oznacene << PlatbaExportNazev(rows->value(0).toInt(), rows->value(1), rows->value(2));
    EntityCheck::RequireRead(*rows);
    return oznacene;
}

void NactiPlatbyExport(jet::Database& data, const QString& obdobi, bool onlyNew, QList<PlatbaExportRow>& platby)
{
    auto rows = PlatbaExportQuery(data,
                                  QStringLiteral("SELECT ID, NajemnikID, PredpisID, Datum, Castka, VS, PasportID FROM PrijatePlatby WHERE "
                                                 "ImportSIPO = True AND ")
                                      + (onlyNew ? QStringLiteral("ExportZelor = False AND ") : QString())
                                      + QStringLiteral("Obdobi = ? ORDER BY Datum, ID;"),
                                  {obdobi});
    while (rows->next())
        platby << PlatbaExportRow{rows->value(0).toInt(), rows->value(1).toInt(), rows->value(2).toInt(), rows->value(3),
                                  rows->value(4), rows->value(5).toString(), rows->value(6).toInt()};
    EntityCheck::RequireRead(*rows);
}

void NactiFakturyExport(jet::Database& pohodaDb, const QString& zakazka, QHash<int, PlatbaExportFaktura>& faktury,
                        QHash<int, vb::Currency>& uhrazeno)
{
    auto rows = PlatbaExportQuery(pohodaDb, QStringLiteral("SELECT ID, Cislo, VarSym, RefStr, KcCelkem FROM FA WHERE CisloZAK = ?;"),
                                  {zakazka});
    while (rows->next())
        faktury.insert(rows->value(0).toInt(), {rows->value(0).toInt(), rows->value(1).toString(), rows->value(2).toString(),
                                                rows->value(3), PlatbaExportKc(rows->value(4))});
    EntityCheck::RequireRead(*rows);
    // With its key: a row that cannot be read is named by it. Only payments of issued invoices
    // (agenda 18): a supplier's invoice of the same ID is another document.
    rows = PlatbaExportQuery(pohodaDb, QStringLiteral("SELECT ID, RelIDH, KcU FROM Uhrady WHERE RelAgH = 18;"));
    while (rows->next())
        uhrazeno[rows->value(1).toInt()] += PlatbaExportKc(rows->value(2));
    EntityCheck::RequireRead(*rows);
}

void NactiPredpisyExport(jet::Database& data, const QString& obdobi, QList<PlatbaExportPredpis>& predpisy,
                         QHash<int, int>& podleID)
{
    auto rows = PlatbaExportQuery(data,
                                  QStringLiteral("SELECT ID, Najemnik, Pasport, Celkem, VS, PohodaFA FROM Predpisy WHERE Obdobi = ? "
                                                 "ORDER BY ID;"),
                                  {obdobi});
    while (rows->next()) {
        podleID.insert(rows->value(0).toInt(), int(predpisy.size()));
        predpisy << PlatbaExportPredpis{rows->value(0).toInt(), rows->value(1).toInt(), rows->value(2).toInt(), rows->value(3),
                                        rows->value(4), rows->value(5).toInt()};
    }
    EntityCheck::RequireRead(*rows);
}

QVariant PlatbaExportDen(const QVariant& value)
{
    if (value.isNull())
        return value;
    return QDateTime(value.toDate(), QTime(0, 0));
}

} // namespace

QStringList cPrijatePlatbyExportPohoda::Tabulky()
{
    return {QStringLiteral("FA"),  QStringLiteral("AD"),   QStringLiteral("Uhrady"), QStringLiteral("pINT"),
            QStringLiteral("pUD"), QStringLiteral("sZAK"), QStringLiteral("pPK"),    QStringLiteral("sCRady")};
}

void cPrijatePlatbyExportPohoda::Exportuj()
{
    jet::Database& pohodaDb = BulkDatabase::Of(m_ConnectionPohoda);
    pohoda::OverTabulky(pohodaDb, Tabulky());
    Beh beh(*this, BulkDatabase::Of(m_ConnectionKVR));
    // The clerk chooses among a payment's prescriptions from a first read, before the lock: no
    // dialog stands while another station waits for the files. The run takes each choice where
    // the payment still has the prescriptions the clerk chose among.
    if (VyberPredpis) {
        Beh prvni(*this, beh.Data);
        prvni.Prvni = true;
        prvni.Nacti(pohodaDb);
        for (const PlatbaExportRow& platba : std::as_const(prvni.Platby))
            prvni.Zvol(platba);
        beh.Volby = std::move(prvni.Volby);
    }
    // Both files' write locks before anything is read: a run at another station waits for this
    // one and then finds its payments exported.
    pohoda::Beh run(beh.Data, pohodaDb);
    beh.Nacti(pohodaDb);
    if (m_OnlyNew)
        m_Oznacene = NactiOznaceneExport(beh.Data, m_Obdobi);
    const int total = int(beh.Platby.size());
    int done = 0;
    if (ProcessStep)
        ProcessStep(0, total);
    run.Proved([&] {
        for (const PlatbaExportRow& platba : std::as_const(beh.Platby)) {
            beh.ExportujPlatbu(platba);
            if (ProcessStep)
                ProcessStep(++done, total);
        }
    });
    EntityNotifier::Oznam(m_ConnectionKVR, enmZmena::Platby, 0);
}

void cPrijatePlatbyExportPohoda::Beh::Nacti(jet::Database& Db)
{
    NactiPlatbyExport(Data, Export.m_Obdobi, Export.m_OnlyNew, Platby);
    Platci.Nacti(Data);
    NactiPredpisyExport(Data, Export.m_Obdobi, Predpisy, PredpisPodleID);
    Vazby.Nacti(Data, Export.m_Obdobi);
    NactiPohodu(Db);
}

void cPrijatePlatbyExportPohoda::Beh::NactiPohodu(jet::Database& Db)
{
    Pohoda = &Db;
    {
        auto rows = PlatbaExportQuery(Db, QStringLiteral("SELECT Cislo FROM sZAK WHERE Cislo = ?;"),
                                      {QStringLiteral("KVR") + Export.m_Obdobi});
        if (rows->next())
            Zakazka = rows->value(0).toString();
        EntityCheck::RequireRead(*rows);
    }
    NactiFakturyExport(Db, Zakazka, Faktury, Uhrazeno);
    Adresar.Nacti(Db);
    auto rows = PlatbaExportQuery(Db, QStringLiteral("SELECT UMD, UD FROM pPK WHERE ID = ?;"), {Export.m_Predkontace});
    if (rows->next())
        Kontace = std::pair{rows->value(0), rows->value(1)};
    EntityCheck::RequireRead(*rows);
}

// The payment's payer, its prescription, then the invoice made of that prescription (never
// another invoice of its symbol); a payment without any of them is told and left for the next
// run as it was. Without a payer it is never
// tied to the prescription of a month its unit stood empty, which has none either.
void cPrijatePlatbyExportPohoda::Beh::ExportujPlatbu(const PlatbaExportRow& Platba)
{
    const pohoda::Platce* platce = Platci.Najdi(Platba.NajemnikID);
    if (!platce) {
        Export.m_BezPlatce << PlatbaExportNazev(Platba.ID, Platba.Datum, Platba.Castka);
        // The true reason: a payment without any payer is not one whose payer left the register.
        Problem(Platba, kBezPlatce,
                       (Platba.NajemnikID == 0 ? QStringLiteral("Platba nemá plátce.") : QStringLiteral("Plátce platby není v evidenci osob."))
                           + QStringLiteral(" Platba nebude exportována !"),
                       false);
        return;
    }
    const std::optional<Vazba> predpis = PredpisPlatby(Platba, *platce);
    if (!predpis)
        return;
    const PlatbaExportPredpis* vlastni = Vlastni(Platba, predpis->Predpis);
    if (!vlastni)
        return;
    const pohoda::Firma firma = Adresar.Zajisti(*Pohoda, *platce);
    Adresar.Potvrd();
    if (const PlatbaExportFaktura* faktura = FakturaPredpisu(Platba, *vlastni))
        Zauctuj(Platba, *predpis, firma, *faktura, vlastni->VS.toString());
}

void cPrijatePlatbyExportPohoda::Beh::Zvol(const PlatbaExportRow& Platba)
{
    const pohoda::Platce* platce = Platci.Najdi(Platba.NajemnikID);
    const std::optional<Vazba> predpis = platce ? PredpisPlatby(Platba, *platce) : std::nullopt;
    if (!predpis || !predpis->Nova)
        return;
    // A tie the run will store leaves less due for the payments after it.
    const PlatbaExportPredpis* vlastni = Vlastni(Platba, predpis->Predpis);
    if (vlastni && FakturaPredpisu(Platba, *vlastni))
        Vazby.Zapocti(Platba.ID, predpis->Predpis, PlatbaExportKc(Platba.Castka));
}

const PlatbaExportPredpis* cPrijatePlatbyExportPohoda::Beh::Vlastni(const PlatbaExportRow& Platba, int Predpis)
{
    const auto index = PredpisPodleID.constFind(Predpis);
    if (index != PredpisPodleID.constEnd())
        return &Predpisy.at(*index);
    Problem(Platba, kPredpisNenalezen, QStringLiteral("Předpis nájemného nenalezen. Platba nebude exportována !"), true);
    return nullptr;
}

const PlatbaExportFaktura* cPrijatePlatbyExportPohoda::Beh::FakturaPredpisu(const PlatbaExportRow& Platba,
                                                                           const PlatbaExportPredpis& Vlastni)
{
    if (Vlastni.VS.toString().isEmpty()) {
        Problem(Platba, kBezSymbolu, QStringLiteral("Předpis platby nemá variabilní symbol. Platba nebude exportována !"), false);
        return nullptr;
    }
    if (Vlastni.Faktura == 0) {
        Problem(Platba, kBezFaktury, QStringLiteral("Předpis není v účetnictví vystaven jako faktura. Platba nebude exportována !"), false);
        return nullptr;
    }
    const auto faktura = Faktury.constFind(Vlastni.Faktura);
    if (faktura != Faktury.constEnd())
        return &*faktura;
    Problem(Platba, kFakturaNenalezena, QStringLiteral("Nebyl nalezen předpis v účetnictví !"), false);
    return nullptr;
}

// The payment's own prescription; without a link, the only prescription of its tenant in the
// month still owed or the clerk's choice among several, as the matching would take one
// (Predpis 0 when the clerk skips). Nullopt: there is none, and the payment is told so here.
std::optional<cPrijatePlatbyExportPohoda::Beh::Vazba> cPrijatePlatbyExportPohoda::Beh::PredpisPlatby(const PlatbaExportRow& Platba,
                                                                                                   const pohoda::Platce& Platce)
{
    if (Platba.PredpisID != 0)
        return Vazba{Platba.PredpisID, false, 0};
    const auto vynechat = [&](int errNo, const QString& text) -> std::optional<Vazba> {
        Problem(Platba, errNo, text, true);
        return std::nullopt;
    };
    // Shared among prescriptions by the matching: its links stand, a single tie would be another.
    if (Vazby.Propojena(Platba.ID))
        return vynechat(kPredpisNenalezen, cPlatbyExportVazby::Rozdelena());
    QList<Kandidat> kandidati;
    bool predepsano = false;
    const QList<int> jednotky = Vazby.Jednotky(Platba.PasportID, Platba.VS);
    for (const PlatbaExportPredpis& p : std::as_const(Predpisy))
        if (p.Najemnik == Platba.NajemnikID && cJednotkySymbolu::Patri(jednotky, p.Pasport)) {
            predepsano = true;
            if (Vazby.Dluzny(p.ID))
                kandidati << Kandidat{p.Pasport, p.Celkem, p.ID, p.VS};
        }
    if (kandidati.isEmpty())
        return vynechat(kBezPredpisu, cPlatbyExportVazby::BezPredpisu(!predepsano, reports::ReportFormat::periodText(Export.m_Obdobi)));
    QList<int> predpisy;
    for (const Kandidat& k : std::as_const(kandidati))
        predpisy << k.ID;
    const auto volba = Volby.constFind(Platba.ID);
    // What the clerk chose among in the first read is read again under the lock.
    if (!Prvni && Export.VyberPredpis && (volba != Volby.cend() ? volba->Predpisy != predpisy : predpisy.size() > 1))
        return vynechat(kPredpisNenalezen, cPlatbyExportVazby::Zmenena());
    auto kandidat = kandidati.cbegin();
    if (kandidati.size() > 1) {
        std::optional<int> chosen = volba != Volby.cend() ? volba->Vybrany : std::nullopt;
        if (Prvni) {
            chosen = Export.VyberPredpis(Vyber{Platce.Nazev(), Platba.Datum, Export.m_Obdobi, Platba.Castka, kandidati});
            if (Export.ProcessWindowRefres)
                Export.ProcessWindowRefres();
            Volby.insert(Platba.ID, {predpisy, chosen});
        }
        kandidat = std::find_if(kandidati.cbegin(), kandidati.cend(), [&](const Kandidat& k) { return chosen && k.ID == *chosen; });
        if (kandidat == kandidati.cend())
            return Vazba{};
    }
    // More than is due stays for the clerk, as the matching leaves it.
    if (!Vazby.Pojme(kandidat->ID, PlatbaExportKc(Platba.Castka)))
        return vynechat(kBezPredpisu, cPlatbyExportVazby::Vyssi(Vazby.KUhrade(kandidat->ID)));
    return Vazba{kandidat->ID, true, kandidat->Pasport};
}

void cPrijatePlatbyExportPohoda::Beh::Problem(const PlatbaExportRow& Platba, int ErrNo, const QString& Text, bool Box)
{
    // The first read tells nothing: the run tells what it leaves out.
    if (Prvni)
        return;
    Export.Problem(Platba.ID, ErrNo,
                   cPlatbyExportVazby::Popis(Platba.Datum, Platba.Castka, Platba.VS) + QStringLiteral(":\n") + Text, Box);
}

// The internal document, its journal row and the settlement of the invoice, with the
// payment's flag and tie: all of them stay, or none.
void cPrijatePlatbyExportPohoda::Beh::Zauctuj(const PlatbaExportRow& Platba, const Vazba& Predpis, const pohoda::Firma& Firma,
                                              const PlatbaExportFaktura& Faktura, const QString& VS)
{
    pohoda::Zaznam zaznam(Data, *Pohoda);
    if (!RadaNactena) {
        Rada.Nacti(*Pohoda, Export.m_DokladovaRada);
        RadaNactena = true;
    }
    if (!Kontace)
        throw vb::VbError(3021, QStringLiteral("Předkontace %1 v účetnictví Pohoda neexistuje.").arg(Export.m_Predkontace));
    const Zapis z{Platba, Faktura, Firma, VS, Rada.Dalsi(*Pohoda),
                  PlatbaExportDen(Export.m_Datum.isNull() ? Platba.Datum : Export.m_Datum)};
    const int dokladID = pohoda::Vloz(*Pohoda, QStringLiteral("pINT"), Doklad(z));
    pohoda::Vloz(*Pohoda, QStringLiteral("pUD"), Denik(z, dokladID));
    pohoda::Vloz(*Pohoda, QStringLiteral("Uhrady"), Uhrada(z, dokladID));
    const vb::Currency uhrazeno = Uhrazeno.value(Faktura.ID) + PlatbaExportKc(Platba.Castka);
    pohoda::Proved(*Pohoda, QStringLiteral("UPDATE FA SET KcLikv = ?, KcU = ?, DatLikv = ? WHERE ID = ?;"),
                   {QVariant::fromValue(Faktura.KcCelkem - uhrazeno), QVariant::fromValue(uhrazeno), z.Datum, Faktura.ID});
    // The flag and a new tie go with the document: they stay or none of them.
    QString sloupce = QStringLiteral("ExportZelor = True, VS = ?");
    QVariantList hodnoty{Platba.VS.isEmpty() ? VS : Platba.VS};
    if (Predpis.Nova) {
        sloupce += QStringLiteral(", PredpisID = ?, PasportID = ?");
        hodnoty << Predpis.Predpis << (Predpis.Pasport != 0 ? QVariant(Predpis.Pasport) : QVariant());
    }
    hodnoty << Platba.ID;
    pohoda::Proved(Data, QStringLiteral("UPDATE PrijatePlatby SET %1 WHERE ID = ?;").arg(sloupce), hodnoty);
    // Stored as the matching stores a link, so that the agenda holds what Pohoda holds.
    if (Predpis.Nova)
        Vazby.Uloz(Data, Platba.ID, Predpis.Predpis, PlatbaExportKc(Platba.Castka));
    zaznam.Potvrd();
    Rada.Potvrd();
    Uhrazeno[Faktura.ID] = uhrazeno;
}

pohoda::Sloupce cPrijatePlatbyExportPohoda::Beh::Doklad(const Zapis& Z) const
{
    pohoda::Sloupce doklad{{QStringLiteral("RefStr"), Z.Faktura.RefStr},         {QStringLiteral("CisloZAK"), Zakazka},
                           {QStringLiteral("RelPk"), Export.m_Predkontace},       {QStringLiteral("RelTpDPH"), 5},
                           {QStringLiteral("RelTpFak"), 20},                      {QStringLiteral("Cislo"), Z.Cislo},
                           {QStringLiteral("RelCR"), Export.m_DokladovaRada},     {QStringLiteral("VarSym"), Z.VS},
                           {QStringLiteral("SText"), kPlatbyExportSText},         {QStringLiteral("Datum"), Z.Datum},
                           {QStringLiteral("DatUcP"), Z.Datum},                   {QStringLiteral("DatZdPln"), Z.Datum},
                           {QStringLiteral("Kc0"), Z.Platba.Castka}};
    for (const char* zero : {"Kc1", "KcDPH1", "Kc2", "KcDPH2"})
        doklad << std::pair{QString::fromLatin1(zero), QVariant::fromValue(vb::Currency())};
    doklad << std::pair{QStringLiteral("KcCelkem"), Z.Platba.Castka} << std::pair{QStringLiteral("KcU"), Z.Platba.Castka}
           << std::pair{QStringLiteral("RefAD"), Z.Firma.ID} << std::pair{QStringLiteral("Firma"), Z.Firma.Firma}
           << std::pair{QStringLiteral("Ulice"), Z.Firma.Ulice} << std::pair{QStringLiteral("PSC"), Z.Firma.PSC}
           << std::pair{QStringLiteral("Obec"), Z.Firma.Obec} << std::pair{QStringLiteral("ICO"), Z.Firma.ICO}
           << std::pair{QStringLiteral("DIC"), Z.Firma.DIC} << std::pair{QStringLiteral("Ucetni"), QStringLiteral("@")}
           << std::pair{QStringLiteral("Creator"), QStringLiteral("@")} << std::pair{QStringLiteral("Lock"), -1};
    return doklad;
}

pohoda::Sloupce cPrijatePlatbyExportPohoda::Beh::Denik(const Zapis& Z, int DokladID) const
{
    pohoda::Sloupce denik{{QStringLiteral("TpUD"), 0},           {QStringLiteral("RelDruhUD"), 0},
                          {QStringLiteral("Datum"), Z.Datum},    {QStringLiteral("Cislo"), Z.Cislo},
                          {QStringLiteral("OrderFld"), 1},       {QStringLiteral("RelUdAg"), 29},
                          {QStringLiteral("RelAgID"), DokladID}, {QStringLiteral("SText"), kPlatbyExportSText},
                          {QStringLiteral("UMD"), Kontace->first}, {QStringLiteral("UD"), Kontace->second},
                          {QStringLiteral("Kc"), Z.Platba.Castka}};
    if (!Z.Faktura.RefStr.isNull())
        denik << std::pair{QStringLiteral("RefStr"), Z.Faktura.RefStr};
    denik << std::pair{QStringLiteral("CisloZAK"), Zakazka} << std::pair{QStringLiteral("ParSym"), Z.VS}
          << std::pair{QStringLiteral("RefAD"), Z.Firma.ID} << std::pair{QStringLiteral("Firma"), Z.Firma.Firma}
          << std::pair{QStringLiteral("Ucetni"), QStringLiteral("@")} << std::pair{QStringLiteral("Creator"), QStringLiteral("@")};
    return denik;
}

pohoda::Sloupce cPrijatePlatbyExportPohoda::Beh::Uhrada(const Zapis& Z, int DokladID)
{
    return {{QStringLiteral("DatumU"), Z.Datum},
            {QStringLiteral("RelAgH"), 18},
            {QStringLiteral("RelIDH"), Z.Faktura.ID},
            {QStringLiteral("CisloH"), Z.Faktura.Cislo},
            {QStringLiteral("VarSymH"), Z.Faktura.VarSym},
            {QStringLiteral("RelAgU"), 29},
            {QStringLiteral("RelIDU"), DokladID},
            {QStringLiteral("CisloU"), Z.Cislo},
            {QStringLiteral("KcU"), Z.Platba.Castka},
            {QStringLiteral("CmH"), Z.Platba.Castka},
            {QStringLiteral("CmU"), Z.Platba.Castka},
            {QStringLiteral("KcKRozd"), QVariant::fromValue(vb::Currency())},
            {QStringLiteral("Pozn"), QStringLiteral("úhrada SIPO prog. KVR")}};
}
