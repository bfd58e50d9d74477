/*
 * Supplies the flat's part of a unit record: the columns of PasportyByty beyond the shared ones,
 * and the collections that belong to a flat. The base class calls ReadOwnColumns, AppendOwnColumns
 * and WireNajemne as overrides, and Unit serves each collection accessor. NajemZakladni and
 * WireNajemne link collections to each other, so asking for one can create several.
 */
#include "KVRZaklad/passports/cPasportBytu.h"

#include "KVRdata/access/cADODBRecordset.h"
#include "KVRZaklad/core/modMain.h"
#include "KVRZaklad/core/entity/EntityRows.h"
#include "KVRZaklad/units/cKategorie.h"
#include "KVRZaklad/units/cVybaveniBytu.h"
#include "KVRZaklad/persons/cFormaNajemneho.h"
#include "KVRZaklad/rent/cNajemZakladni.h"
#include "KVRZaklad/rent/cNajemne.h"
#include "KVRZaklad/rent/cNajemneSlevy.h"

cPasportBytu::cPasportBytu() : PasportUnitRecord(QStringLiteral("cPasportBytu"), QStringLiteral("PasportyByty"))
{
}

cPasportBytu::~cPasportBytu() = default;

void cPasportBytu::ReadOwnColumns(cADODBRecordset& rs)
{
    using namespace EntityRows;
    m_VelikostBytu = Text(rs, QStringLiteral("VelikostBytu"));
    m_CisloBytu = Text(rs, QStringLiteral("CisloBytu"));
    m_TypBytu = Long(rs, QStringLiteral("TypBytu"));
    // A flat with no form chosen shows the first entry of the pick list.
    m_FormaBytu = Long(rs, QStringLiteral("FormaBytu"), 1);
}

void cPasportBytu::AppendOwnColumns(QVariantList& columns, QVariantList& values) const
{
    using EntityRows::TextValue;
    // Names and values are matched by position, so both lists must keep the same order and length.
    columns << QStringLiteral("FormaBytu") << QStringLiteral("VelikostBytu") << QStringLiteral("CisloBytu")
            << QStringLiteral("TypBytu");
    values << m_FormaBytu << TextValue(m_VelikostBytu) << TextValue(m_CisloBytu) << m_TypBytu;
}

QStringList cPasportBytu::VelikostiBytu()
{
    QStringList sizes;
    cADODBRecordset rs;
    // Reads the sizes of all flats, not just this one. After an error the sizes gathered so far
    // are returned, possibly none.
    modMain::Trap(Where(QStringLiteral("VelikostiBytu")), [&] {
        EntityRows::Open(rs, m_Connection,
                          QStringLiteral("SELECT PasportyByty.VelikostBytu From PasportyByty GROUP BY "
                                         "PasportyByty.VelikostBytu ORDER BY PasportyByty.VelikostBytu;"));
        while (!rs.isEOF()) {
            sizes << EntityRows::Text(rs, QStringLiteral("VelikostBytu"));
            EntityRows::MoveNext(rs);
        }
    });
    rs.CloseMe();
    return sizes;
}

std::shared_ptr<cFormaNajemneho> cPasportBytu::FormaNajemneho()
{
    return Unit(oFormaNajemneho, &FormaNajemnehoChanged, &cFormaNajemneho::setPasport);
}

std::shared_ptr<cKategorie> cPasportBytu::Kategorie()
{
    return Unit(oKategorie, &KategorieChanged, &cKategorie::setPasport);
}

std::shared_ptr<cNajemneSlevy> cPasportBytu::NajemneSlevy()
{
    return Unit(oNajemneSlevy, &NajemneSlevyChanged, &cNajemneSlevy::setPasport);
}

std::shared_ptr<cVybaveniBytu> cPasportBytu::VybaveniBytu()
{
    return Unit(oVybaveniBytu, &VybaveniBytuChanged, &cVybaveniBytu::setPasport);
}

std::shared_ptr<cNajemZakladni> cPasportBytu::NajemZakladni()
{
    // Returns early so that the links below are set only once, when the object is first made.
    if (oNajemZakladni)
        return oNajemZakladni;
    // Unit fills oNajemZakladni through the reference passed to it, which is why its result is not
    // used. The accessors called next create their collections if needed.
    Unit(oNajemZakladni, &NajemZakladniChanged, &cNajemZakladni::setPasport);
    oNajemZakladni->setNajemneSlevy(NajemneSlevy());
    oNajemZakladni->setVybaveniBytu(VybaveniBytu());
    oNajemZakladni->setMistnosti(Mistnosti());
    return oNajemZakladni;
}

void cPasportBytu::WireNajemne(cNajemne& najemne)
{
    // NajemZakladni brings its own links along, so wiring najemne also creates NajemneSlevy,
    // VybaveniBytu and Mistnosti on first use.
    najemne.setNajemZakladni(NajemZakladni());
    najemne.setFormaNajemneho(FormaNajemneho());
}
