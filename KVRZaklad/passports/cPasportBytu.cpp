#include "passports/cPasportBytu.h"

#include "access/cADODBRecordset.h"
#include "core/modMain.h"
#include "passports/PasportRecord.h"
#include "passports/PasportRows.h"
#include "passports/cKategorie.h"
#include "passports/cMistnosti.h"
#include "passports/cPasport.h"
#include "passports/cVybaveniBytu.h"
#include "persons/cFormaNajemneho.h"
#include "persons/cNajemce.h"
#include "persons/cPocetObyvatel.h"
#include "persons/cVztahNajemceKBytu.h"
#include "prescriptions/cPredpisyItem.h"
#include "rent/cNajemZakladni.h"
#include "rent/cNajemne.h"
#include "rent/cNajemneSlevy.h"
#include "vb/VbConvert.h"
#include "vb/VbVariant.h"

namespace {

const QString kTable = QStringLiteral("PasportyByty");

} // namespace

cPasportBytu::cPasportBytu() : m_Alive(std::make_shared<int>(0))
{
    modMain::Started();
}

cPasportBytu::~cPasportBytu() = default;

QString cPasportBytu::Where(const QString& procedure) const
{
    return QStringLiteral("cPasportBytu.") + procedure;
}

bool cPasportBytu::LoadData(int RecordID)
{
    return modMain::Trap(Where(QStringLiteral("LoadData")), false, [&] {
        m_ID = RecordID != 0 ? RecordID : PasportRecord::SourceID(m_Pasport);
        return PasportRecord::Load(m_Connection, kTable, m_ID, [this](cADODBRecordset& rs) { ReadRow(rs); });
    });
}

void cPasportBytu::ReadRow(cADODBRecordset& rs)
{
    using namespace PasportRecord;
    m_ID = Long(rs, QStringLiteral("ID"));
    m_Nazev = Text(rs, QStringLiteral("Nazev"));
    m_CisloPasportu = Text(rs, QStringLiteral("CisloPasportu"));
    m_VelikostBytu = Text(rs, QStringLiteral("VelikostBytu"));
    m_VariabilniSymbol = Text(rs, QStringLiteral("VariabilniSymbol"));
    m_CisloBytu = Text(rs, QStringLiteral("CisloBytu"));
    m_Poznamka = Text(rs, QStringLiteral("Poznamka"));
    m_LevelID = Long(rs, QStringLiteral("LevelID"));
    m_Cislo = Long(rs, QStringLiteral("Cislo"));
    m_TypBytu = Long(rs, QStringLiteral("TypBytu"));
    m_Celkova_plocha = Single(rs, QStringLiteral("Celkova_plocha"));
    m_Podlahova_plocha = Single(rs, QStringLiteral("Podlahova_plocha"));
    m_Zapocitatelna_tuv = Single(rs, QStringLiteral("Zapocitatelna_tuv"));
    m_Zapocitatelna_teplo = Single(rs, QStringLiteral("Zapocitatelna_teplo"));
    m_PocetMistnosti = Single(rs, QStringLiteral("PocetMistnosti"));
    // A flat with no form chosen shows the first entry of the pick list.
    m_FormaBytu = Long(rs, QStringLiteral("FormaBytu"), 1);
}

bool cPasportBytu::SaveData()
{
    using PasportRecord::TextValue;
    return modMain::Trap(Where(QStringLiteral("SaveData")), false, [&] {
        const QVariantList columns{QStringLiteral("Nazev"),
                                   QStringLiteral("LevelID"),
                                   QStringLiteral("Cislo"),
                                   QStringLiteral("Celkova_plocha"),
                                   QStringLiteral("Podlahova_plocha"),
                                   QStringLiteral("Zapocitatelna_tuv"),
                                   QStringLiteral("Zapocitatelna_teplo"),
                                   QStringLiteral("PocetMistnosti"),
                                   QStringLiteral("CisloPasportu"),
                                   QStringLiteral("FormaBytu"),
                                   QStringLiteral("VelikostBytu"),
                                   QStringLiteral("VariabilniSymbol"),
                                   QStringLiteral("CisloBytu"),
                                   QStringLiteral("TypBytu"),
                                   QStringLiteral("Poznamka")};
        const QVariantList values{TextValue(m_Nazev),
                                  m_LevelID,
                                  m_Cislo,
                                  m_Celkova_plocha,
                                  m_Podlahova_plocha,
                                  m_Zapocitatelna_tuv,
                                  m_Zapocitatelna_teplo,
                                  m_PocetMistnosti,
                                  TextValue(m_CisloPasportu),
                                  m_FormaBytu,
                                  TextValue(m_VelikostBytu),
                                  TextValue(m_VariabilniSymbol),
                                  TextValue(m_CisloBytu),
                                  m_TypBytu,
                                  TextValue(m_Poznamka)};
        return PasportRecord::Save(m_Connection, kTable, m_ID, columns, values);
    });
}

QStringList cPasportBytu::VelikostiBytu()
{
    QStringList sizes;
    cADODBRecordset rs;
    modMain::Trap(Where(QStringLiteral("VelikostiBytu")), [&] {
        PasportRows::Open(rs, m_Connection,
                          QStringLiteral("SELECT PasportyByty.VelikostBytu From PasportyByty GROUP BY "
                                         "PasportyByty.VelikostBytu ORDER BY PasportyByty.VelikostBytu;"));
        while (!rs.isEOF()) {
            sizes << PasportRecord::Text(rs, QStringLiteral("VelikostBytu"));
            PasportRows::MoveNext(rs);
        }
    });
    rs.CloseMe();
    return sizes;
}

std::shared_ptr<cFormaNajemneho> cPasportBytu::FormaNajemneho()
{
    return PasportRecord::Make(oFormaNajemneho, m_Connection, m_Pasport, m_Alive, &FormaNajemnehoChanged,
                               &cFormaNajemneho::setPasport);
}

std::shared_ptr<cKategorie> cPasportBytu::Kategorie()
{
    return PasportRecord::Make(oKategorie, m_Connection, m_Pasport, m_Alive, &KategorieChanged,
                               &cKategorie::setPasport);
}

std::shared_ptr<cMistnosti> cPasportBytu::Mistnosti()
{
    return PasportRecord::Make(oMistnosti, m_Connection, m_Pasport, m_Alive, &MistnostiChanged,
                               &cMistnosti::setPasportID);
}

std::shared_ptr<cNajemneSlevy> cPasportBytu::NajemneSlevy()
{
    return PasportRecord::Make(oNajemneSlevy, m_Connection, m_Pasport, m_Alive, &NajemneSlevyChanged,
                               &cNajemneSlevy::setPasport);
}

std::shared_ptr<cVybaveniBytu> cPasportBytu::VybaveniBytu()
{
    return PasportRecord::Make(oVybaveniBytu, m_Connection, m_Pasport, m_Alive, &VybaveniBytuChanged,
                               &cVybaveniBytu::setPasport);
}

std::shared_ptr<cVztahNajemceKBytu> cPasportBytu::VztahNajemceKBytu()
{
    return PasportRecord::Make(oVztahNajemceKBytu, m_Connection, m_Pasport, m_Alive, &VztahNajemceChanged,
                               &cVztahNajemceKBytu::setPasport);
}

std::shared_ptr<cNajemZakladni> cPasportBytu::NajemZakladni()
{
    if (oNajemZakladni)
        return oNajemZakladni;
    PasportRecord::Make(oNajemZakladni, m_Connection, m_Pasport, m_Alive, &NajemZakladniChanged,
                        &cNajemZakladni::setPasport);
    oNajemZakladni->setNajemneSlevy(NajemneSlevy());
    oNajemZakladni->setVybaveniBytu(VybaveniBytu());
    return oNajemZakladni;
}

std::shared_ptr<cNajemne> cPasportBytu::Najemne()
{
    if (oNajemne)
        return oNajemne;
    PasportRecord::Make(oNajemne, m_Connection, m_Pasport, m_Alive, &NajemneChanged, &cNajemne::setPasport);
    oNajemne->setNajemZakladni(NajemZakladni());
    oNajemne->setPocetObyvatel(m_Pasport->PocetObyvatel());
    return oNajemne;
}

std::shared_ptr<cPredpisyItem> cPasportBytu::VytvorPredpis(const QString& Obdobi, cNajemnici* Najemnici)
{
    return modMain::Trap(Where(QStringLiteral("VytvorPredpis")), std::shared_ptr<cPredpisyItem>(), [&] {
        if (m_ID == 0)
            LoadData(0);
        const auto najemne = Najemne();
        najemne->setNajemce(m_Pasport->NajemceObj());
        return najemne->VytvorPredpis(Obdobi, m_VariabilniSymbol, Najemnici);
    });
}
