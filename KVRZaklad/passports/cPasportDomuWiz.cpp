/*
 * Plans a new building in memory and then writes it as linked rows. VytvorPromenne comes first,
 * because the house numbers and the floor plan are stored in the passport it creates.
 * VytvorDatabazi runs WriteBuilding in a transaction: the house row, its tree node and values,
 * then floor by floor the floor's node and row and its units. Each added row's ID links the rows
 * that follow. While a building is being written, m_Budova lends its units the loaded templates
 * and one open values table; outside that time a unit's values are written with its own.
 */
#include "KVRZaklad/passports/cPasportDomuWiz.h"
#include "KVRZaklad/passports/cPasportNazev.h"
#include "KVRZaklad/passports/modPasportDomu.h"

#include "KVRZaklad/passports/QuietTrap.h"
#include "KVRZaklad/passports/cPasport.h"
#include "KVRZaklad/passports/cPasportDumWizPatra.h"
#include "KVRZaklad/passports/cPasportPredpisyWizard.h"
#include "KVRZaklad/passports/cPasportRows.h"
#include "KVRZaklad/passports/cPasportValues.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/vb/VbVariant.h"
#include "platform/core/vberror/VbError.h"

#include <QScopeGuard>
#include <algorithm>

namespace {

// PasportType of floor nodes; house and unit nodes take theirs from the kvrTypPasportu constants.
constexpr int kPatroTyp = 4;

QVariant TextOrNull(const QString& text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

// A value as its column keeps it: the text columns take no empty text, so it is stored as Null.
QVariant Stored(const QVariant& value)
{
    // Tests for text alone, so 0 and false pass unchanged.
    return value.typeId() == QMetaType::QString && value.toString().isEmpty() ? QVariant() : value;
}

} // namespace

// The five tables of a building, each open on no rows for adding.
struct cPasportDomuWiz::Tabulky {
    std::shared_ptr<jet::Recordset> Domy, Pasporty, Patra, Byty, Prostory;

    explicit Tabulky(cDAODBServices& DAODB)
        : Domy(cPasportRows::OpenForAdding(DAODB, QStringLiteral("PasportyDum"))),
          Pasporty(cPasportRows::OpenForAdding(DAODB, QStringLiteral("Pasporty"))),
          Patra(cPasportRows::OpenForAdding(DAODB, QStringLiteral("PasportyPatra"))),
          Byty(cPasportRows::OpenForAdding(DAODB, QStringLiteral("PasportyByty"))),
          Prostory(cPasportRows::OpenForAdding(DAODB, QStringLiteral("PasportyProstory")))
    {
    }
    // Runs on failure too, as WriteBuilding keeps the object on its stack: the tables are closed
    // before InTransaction gets control back.
    ~Tabulky()
    {
        for (const auto& rs : {Domy, Pasporty, Patra, Byty, Prostory})
            rs->Close();
    }
};

cPasportDomuWiz::cPasportDomuWiz() = default;
cPasportDomuWiz::~cPasportDomuWiz() = default;

void cPasportDomuWiz::setCP(const QString& value)
{
    if (!m_Pasport)
        throw vb::VbError(vb::err::ObjectNotSet);
    // Set in the passport first: if that raises, m_CP keeps its old text.
    m_Pasport->setValue(QStringLiteral("ADRESY\\ADR_CPOP"), value);
    m_CP = value;
}

void cPasportDomuWiz::setCO(const QString& value)
{
    if (!m_Pasport)
        throw vb::VbError(vb::err::ObjectNotSet);
    m_Pasport->setValue(QStringLiteral("ADRESY\\ADR_CORI"), value);
    m_CO = value;
}

void cPasportDomuWiz::VytvorPromenne(const cPasportPredpisy& Predpisy)
{
    // The new passport does not receive numbers set earlier, though m_CP and m_CO still hold them,
    // so setCP and setCO belong after this call.
    m_Pasport = std::make_shared<cPasport>();
    m_Pasport->VytvorPromenne(Predpisy);
}

QString cPasportDomuWiz::KlicPatra(int Level)
{
    // Level 1 gives P001, 12 gives P012 and -1 gives P0-1, the sign being one of the three
    // characters. Keys repeat beyond three digits: 1001 gives P001 again.
    return QStringLiteral("P") + (QStringLiteral("000") + QString::number(Level)).right(3);
}

void cPasportDomuWiz::VytvorPatra(int PocetPater, int Sklepy, int PocetBytu)
{
    if (!m_Pasport)
        throw vb::VbError(vb::err::ObjectNotSet);
    // An earlier plan stays in the passport in this case.
    if (PocetPater <= 0)
        return;
    // Filled aside and handed over at the end, so a repeated key that raises leaves the earlier
    // plan in place.
    auto plan = std::make_shared<cPasportDumWizPatra>();
    plan->setPocetPater(PocetPater);
    plan->setSklepy(Sklepy);
    plan->setPocetBytu(PocetBytu);
    for (int i = 1; i <= PocetPater; ++i) {
        auto patro = std::make_shared<cPasportDumWizPatro>();
        const bool sklep = i <= Sklepy;
        // For 5 floors with 2 cellars, i = 1 to 5 gives levels -2, -1, 1, 2, 3. The extra -1 for
        // cellars is what skips level 0.
        patro->setLevel(sklep ? i - Sklepy - 1 : i - Sklepy);
        patro->setKey(KlicPatra(patro->Level()));
        patro->setName(QString::number(patro->Level()) + QStringLiteral(". podlaží"));
        patro->setByty(sklep ? 0 : PocetBytu);
        plan->Add(patro, patro->Key());
    }
    m_Pasport->setPatra(plan);
}

QString cPasportDomuWiz::SestavOznaceni(const QString& Ulice, const QString& CP, const QString& CO)
{
    const QString lomeno = !CP.isEmpty() && !CO.isEmpty() ? QStringLiteral(" / ") : QString();
    // For 12 and 3 this is " 12 / 3", 7 characters, so the street may take kDelka - 7. The max
    // below matters because QString::left returns the whole text for a negative length.
    const QString cisla = QLatin1Char(' ') + CP + lomeno + CO;
    // A long street gives way: the house's numbers stay whole.
    return (Ulice.left(std::max<qsizetype>(0, cPasportNazev::kDelka - cisla.size())) + cisla).left(cPasportNazev::kDelka);
}

QString cPasportDomuWiz::CisloDomu(const QString& CP)
{
    return modPasportDomu::CisloDomu(CP);
}

QString cPasportDomuWiz::Tag(int Pridano)
{
    // Tags repeat from the thousandth house on: 1001 gives ID001 again.
    return QStringLiteral("ID") + (QStringLiteral("00") + QString::number(Pridano)).right(3);
}

QString cPasportDomuWiz::DveCislice(int Cislo)
{
    // 7 gives 07 and 112 gives 12; WriteUnits stores the full number beside this text.
    return (QStringLiteral("00") + QString::number(Cislo)).right(2);
}

bool cPasportDomuWiz::VytvorDatabazi(const std::shared_ptr<cDAODBServices>& DAODB)
{
    // WriteBuilding returns nothing and reports failure by throwing, so an exception must not be
    // swallowed on the way here.
    return cPasportRows::InTransaction(DAODB, QStringLiteral("cPasportDomuWiz.VytvorDatabazi"),
                                       [&] { WriteBuilding(DAODB); });
}

void cPasportDomuWiz::WriteBuilding(const std::shared_ptr<cDAODBServices>& DAODB)
{
    // A floor plan is required, so VytvorPatra must have made one before the building is written.
    if (!m_Pasport || !m_Pasport->Patra())
        throw vb::VbError(vb::err::ObjectNotSet);
    const cPasport& pasport = *m_Pasport;
    const QString cisloDomu = CisloDomu(m_CP);
    Tabulky t(*DAODB);
    // While one building is written its units share the templates and the values table: they
    // cannot change inside its transaction.
    Budova budova{{}, cPasportRows::OpenForAdding(*DAODB, QStringLiteral("PasportyHodnoty"))};
    // Points to a local variable, so the guard below clears it on each way out; otherwise a later
    // VytvorDataBytu would use a dead object. The guard is declared after budova and t, and
    // therefore runs before they are destroyed.
    m_Budova = &budova;
    const auto konec = qScopeGuard([&] {
        budova.Hodnoty->Close();
        m_Budova = nullptr;
    });
    // Written before the tree node, which stores this ID as its PasportSource.
    m_PasportID = cPasportRows::Add(
        *t.Domy,
        {QStringLiteral("Nazev"), QStringLiteral("Kraj"), QStringLiteral("Okres"), QStringLiteral("Obec"),
         QStringLiteral("TypDomu"), QStringLiteral("Vlastnictvi"), QStringLiteral("Ulice"),
         QStringLiteral("CisloPopisne"), QStringLiteral("CisloOrientacni"), QStringLiteral("CisloDomu"),
         QStringLiteral("Group")},
        {TextOrNull(m_Nazev), pasport.Value(QStringLiteral("ADRESY\\ADR_KRAJ")),
         pasport.Value(QStringLiteral("ADRESY\\ADR_OKRES")), pasport.Value(QStringLiteral("ADRESY\\ADR_OBEC")),
         pasport.Value(QStringLiteral("DALSI\\DALSI_TYP")), pasport.Value(QStringLiteral("OSTATNIUDAJE\\VLASTNIK")),
         TextOrNull(m_Ulice), TextOrNull(m_CP), TextOrNull(m_CO), cisloDomu, false});
    // The node's ID becomes the ParentID of the floors and the PasportID of the house's values.
    // For č.p. 12 MajetkovaSkupina is &012.
    m_DumLevelID = cPasportRows::Add(
        *t.Pasporty,
        {QStringLiteral("Level"), QStringLiteral("Poradi"), QStringLiteral("Caption"), QStringLiteral("PasportType"),
         QStringLiteral("PasportSource"), QStringLiteral("Cislo"), QStringLiteral("MajetkovaSkupina")},
        {3, m_Poradi, m_Nazev, int(kvrTypPasportuDum), m_PasportID, m_Cislo, QStringLiteral("&") + cisloDomu});
    // A Null GroupID marks the top level of the value tree.
    VytvorPolozky(*pasport.Values(), QVariant(), m_DumLevelID, *budova.Hodnoty);
    // Unit numbers run on through the building, separately for flats and spaces: two floors of 3
    // flats get 01 to 03 and 04 to 06.
    int cisloBytu = 0, cisloProstoru = 0, poradiPatra = 0;
    for (const auto& patro : *pasport.Patra()) {
        // Node and floor row refer to each other, so the node is added without its source, which
        // is filled in once the floor row has an ID.
        const int patroID =
            cPasportRows::Add(*t.Pasporty,
                              {QStringLiteral("Level"), QStringLiteral("ParentID"), QStringLiteral("Caption"),
                               QStringLiteral("PasportType"), QStringLiteral("Poradi")},
                              {4, m_DumLevelID, patro->Name(), kPatroTyp, ++poradiPatra});
        // Nothing may move t.Pasporty between the node's Add and the Edit below, or PasportSource
        // would land on another node.
        const int patroRadek =
            cPasportRows::Add(*t.Patra,
                              {QStringLiteral("PasportID"), QStringLiteral("Nazev"), QStringLiteral("Level"),
                               QStringLiteral("Key"), QStringLiteral("Byty"), QStringLiteral("Prostory")},
                              {patroID, patro->Name(), patro->Level(), patro->Key(), patro->Byty(), patro->Prostory()});
        // The tree recordset still stands on the floor's node.
        cPasportRows::Edit(*t.Pasporty, QStringLiteral("PasportSource"), patroRadek);
        // Restarts on each floor and is shared by both calls: 2 flats and 1 space are ordered 1,
        // 2, 3.
        int poradi = 0;
        WriteUnits(t, DAODB, patroID, patroRadek, true, patro->Byty(), cisloBytu, poradi);
        WriteUnits(t, DAODB, patroID, patroRadek, false, patro->Prostory(), cisloProstoru, poradi);
    }
}

// Adds Pocet units of one kind to a floor. PatroID is the floor's tree node and becomes the
// ParentID; PatroRadek is its PasportyPatra row and becomes the LevelID. Cislo and Poradi are
// references, so the counting goes on in the next call.
void cPasportDomuWiz::WriteUnits(Tabulky& t, const std::shared_ptr<cDAODBServices>& DAODB, int PatroID, int PatroRadek,
                                 bool Byt, int Pocet, int& Cislo, int& Poradi)
{
    for (int i = 0; i < Pocet; ++i) {
        // Raised before use, so the first unit is number 1.
        ++Cislo;
        const QString cislo = DveCislice(Cislo);
        const QString nazev = (Byt ? QStringLiteral("byt č. ") : QStringLiteral("prostor č. ")) + cislo;
        // The unit's own row comes first because the node needs its ID as PasportSource.
        const int radek =
            cPasportRows::Add(Byt ? *t.Byty : *t.Prostory,
                              {QStringLiteral("LevelID"), QStringLiteral("Nazev"), QStringLiteral("Cislo"),
                               Byt ? QStringLiteral("CisloBytu") : QStringLiteral("CisloProstoru")},
                              {PatroRadek, nazev, Cislo, cislo});
        const int uzel = cPasportRows::Add(
            *t.Pasporty,
            {QStringLiteral("Level"), QStringLiteral("ParentID"), QStringLiteral("Caption"),
             QStringLiteral("PasportType"), QStringLiteral("PasportSource"), QStringLiteral("Cislo"),
             QStringLiteral("Poradi")},
            {5, PatroID, nazev, int(Byt ? kvrTypPasportuByt : kvrTypPasportuProstor), radek, cislo, ++Poradi});
        // A unit without its values would never get them: the building fails as a whole.
        if (!(Byt ? VytvorDataBytu(uzel, DAODB) : VytvorDataNebytove(uzel, DAODB)))
            throw vb::VbError(vb::err::InvalidProcedureCall,
                              QStringLiteral("Hodnoty pasportu %1 nelze zapsat.").arg(nazev));
        // Raised inside the transaction: a unit already announced is still undone if a later one
        // fails.
        ItemCreated.Raise();
    }
}

bool cPasportDomuWiz::VytvorDataBytu(int PasportID, const std::shared_ptr<cDAODBServices>& DAODB)
{
    return VytvorDataJednotky(PasportID, DAODB, kvrTypPasportuByt, QStringLiteral("cPasportDomuWiz.VytvorDataBytu"));
}

bool cPasportDomuWiz::VytvorDataNebytove(int PasportID, const std::shared_ptr<cDAODBServices>& DAODB)
{
    return VytvorDataJednotky(PasportID, DAODB, kvrTypPasportuProstor,
                              QStringLiteral("cPasportDomuWiz.VytvorDataNebytove"));
}

// Writes one unit's values, either with the templates and table lent by m_Budova or, for a single
// existing unit, with its own.
bool cPasportDomuWiz::VytvorDataJednotky(int PasportID, const std::shared_ptr<cDAODBServices>& DAODB, int TypPasportu,
                                         const QString& Where)
{
    // Declared outside the trap so that it can be closed after a failure; stays null while a
    // building lends its table.
    std::shared_ptr<jet::Recordset> values;
    const bool written = QuietTrap(Where, [&] {
        // Looking up a kind for the first time inserts a null entry, which the load below fills. A
        // building with 40 flats thus loads the flat templates once.
        std::shared_ptr<cPasportPredpisy> predpisy = m_Budova ? m_Budova->Predpisy[TypPasportu] : nullptr;
        if (!predpisy) {
            cPasportJednotkaWizard loader;
            loader.setDAODB(DAODB);
            // A unit with part of its values would look complete: a partial load is a failure.
            if (!loader.LoadPredpisy(TypPasportu))
                throw vb::VbError(vb::err::InvalidProcedureCall, QStringLiteral("Šablony pasportu nelze načíst."));
            predpisy = loader.Predpisy();
            if (m_Budova)
                m_Budova->Predpisy[TypPasportu] = predpisy;
        }
        // A fresh passport for each unit, so no value carries over from the one before.
        cPasport jednotka;
        jednotka.VytvorPromenne(*predpisy);
        if (!m_Budova)
            values = cPasportRows::OpenForAdding(*DAODB, QStringLiteral("PasportyHodnoty"));
        VytvorPolozky(*jednotka.Values(), QVariant(), PasportID, m_Budova ? *m_Budova->Hodnoty : *values);
    });
    // Closes just the table opened here; a lent one is still needed by the next units and is
    // closed by WriteBuilding.
    if (values)
        values->Close();
    return written;
}

// Writes the value tree depth first into one recordset. Members need their group's ID, so the
// group's row goes first: if it gets ID 10, its members are written with GroupID 10. Values of one
// unit share the same PasportID at each depth.
void cPasportDomuWiz::VytvorPolozky(const cPasportValues& Values, const QVariant& GroupID, int PasportID,
                                    jet::Recordset& rs)
{
    for (const auto& value : Values) {
        // FieldName() names the column that takes this value, so the column list differs from row
        // to row.
        const int id =
            cPasportRows::Add(rs,
                              {QStringLiteral("PasportID"), QStringLiteral("GroupID"), QStringLiteral("ValueName"),
                               QStringLiteral("ValueType"), value->FieldName()},
                              {PasportID, GroupID, value->Name(), int(value->ValueTyp()), Stored(value->Value())});
        // A group template without children gives a group value without members.
        if (value->ValueTyp() == kvrGroup && value->Values())
            VytvorPolozky(*value->Values(), id, PasportID, rs);
    }
}
