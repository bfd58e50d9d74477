/*
 * Makes the rent prescriptions of one month for the chosen units and stores them together or not
 * at all. Vytvor clears the results of the last run and calls Proved, which lets Vyrob build the
 * prescriptions in memory under a read scope, then opens a write scope, counts the month again,
 * stores and commits. The run leaves its count, its lists of units and its reason of refusal in
 * fields, from which Zprava words the final message. The remaining methods propose the month,
 * years, due date and account to start a run with. The connection must be set before a run or a
 * proposal that reads the archive.
 */
#include "KVRZaklad/billing/cNovePredpisy.h"

#include "KVRZaklad/core/CeskyPocet.h"
#include "KVRZaklad/core/entity/EntityRows.h"
#include "KVRZaklad/core/modMain.h"
#include "KVRZaklad/passports/cPasport.h"
#include "KVRZaklad/passports/cPasportBytu.h"
#include "KVRZaklad/passports/cPasportJednotekPreload.h"
#include "KVRZaklad/passports/cPasportProstor.h"
#include "KVRZaklad/passports/cPasporty.h"
#include "KVRZaklad/prescriptions/cPredpisy.h"
#include "KVRZaklad/prescriptions/cPredpisyItem.h"
#include "KVRZaklad/rent/cNajemne.h"
#include "KVRZaklad/rent/cPredpisyPreload.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "KVRdata/access/cConnection.h"
#include "KVRdata/access/cReadScope.h"
#include "KVRdata/access/cWriteScope.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"

#include <QDateTime>
#include <QHash>
#include <QLocale>
#include <optional>

namespace {

// From this many units a run preloads their rent: below it the whole tables cost more to read
// than the units' own loads.
constexpr int kPreloadFrom = 100;
// The type of the rent prescriptions a run makes.
constexpr int kTypPredpisuBehu = 1;

// The unit's prescription; null without a rent of the period, or on failure with *chyba set.
// Vynechano gets what it left out of a let unit's rent, and why.
std::shared_ptr<cPredpisyItem> NovePredpisyJednotky(cPasport& pasport, const QString& obdobi, cNajemnici* najemnici,
                                                    QString& chyba, QString& vynechano, QString& upozorneni)
{
    // Only flats and premises have a unit record. A passport of another type, such as a building,
    // gives null without an error, so the caller may pass the whole tree.
    std::shared_ptr<PasportUnitRecord> jednotka;
    if (pasport.PasportType() == kvrTypPasportuByt)
        jednotka = pasport.PasportBytu();
    else if (pasport.PasportType() == kvrTypPasportuProstor)
        jednotka = pasport.PasportProstor();
    if (!jednotka)
        return nullptr;
    auto predpis = jednotka->VytvorPredpis(obdobi, najemnici, &chyba);
    // Read after VytvorPredpis and also when it gave null, so that a let unit left without a
    // prescription can still be reported.
    vynechano = jednotka->Najemne()->Vynechano();
    upozorneni = jednotka->Najemne()->Upozorneni();
    return predpis;
}

// The account of the nearest ancestor that carries one: the floor's, else the building's; 0 for
// none.
int NovePredpisyUcetNadrazeny(const QHash<int, const cPasport*>& uzly, const cPasport& jednotka)
{
    // The search starts at the parent, so an account on the unit itself is not used here. If the
    // floor has 0 and its building 5, the result is 5.
    QVariant parent = jednotka.ParentID();
    // The limit of eight steps ends the walk even if the parent IDs form a circle.
    for (int depth = 0; depth < 8 && !vb::isNullOrEmpty(parent); ++depth) {
        const cPasport* uzel = uzly.value(vb::CLng(parent));
        if (!uzel)
            return 0;
        if (uzel->BankovniUcet() != 0)
            return uzel->BankovniUcet();
        parent = uzel->ParentID();
    }
    return 0;
}

// The result is false in every case, so a caller can set the text and refuse in one return. The
// pointer may be null.
bool NovePredpisyChyba(QString* chyba, const QString& text)
{
    if (chyba)
        *chyba = text;
    return false;
}

// A Null or empty caption is replaced by the ID, so a message still identifies the passport: ID
// 15, for example.
QString NovePredpisyNazev(const cPasport& pasport)
{
    const QString caption = vb::CStr(vb::Nz(pasport.Caption(), QString()));
    return caption.isEmpty() ? QStringLiteral("ID %1").arg(pasport.ID()) : caption;
}

// The unit with its building's name: units of the same name lie in several buildings.
QString NovePredpisyJednotka(const QHash<int, const cPasport*>& uzly, const cPasport& jednotka)
{
    QVariant parent = jednotka.ParentID();
    for (int depth = 0; depth < 8 && !vb::isNullOrEmpty(parent); ++depth) {
        const cPasport* uzel = uzly.value(vb::CLng(parent));
        if (!uzel)
            break;
        if (uzel->PasportType() == kvrTypPasportuDum)
            return NovePredpisyNazev(*uzel) + QStringLiteral(" / ") + NovePredpisyNazev(jednotka);
        parent = uzel->ParentID();
    }
    // Reached when no building was found on the way up, or when a parent is not among the loaded
    // passports.
    return NovePredpisyNazev(jednotka);
}

// The account of the first row of a query of the run's prescriptions (%1: their type); 0 for none.
qint32 NovePredpisyUcet(const std::shared_ptr<cConnection>& connection, const QString& where, const QString& sql)
{
    qint32 ucet = 0;
    // An error in the query is trapped here and leaves 0, the same result as no row, so a failed
    // proposal does not stop the caller.
    modMain::Trap(QStringLiteral("KVRZaklad.cNovePredpisy.") + where, false, [&] {
        cADODBRecordset rs;
        // One arg call fills every %1 of the query; the text from UcetBehu has it twice.
        EntityRows::Open(rs, connection, sql.arg(kTypPredpisuBehu), adoOpenForwardOnly, adoLockReadOnly);
        ucet = rs.isEOF() ? 0 : EntityRows::Long(rs, QStringLiteral("BankovniUcet"));
        rs.CloseMe();
        return true;
    });
    return ucet;
}

} // namespace

QString cNovePredpisy::Zprava() const
{
    // A refusal is worded alone, without the lists. The reason can be empty, as when storing fails
    // without a text, and then only the general sentence is shown.
    if (m_Odmitnuto) {
        const QString nic = QStringLiteral("Žádný předpis období nebyl uložen.");
        return m_Duvod.isEmpty() ? nic : m_Duvod + QStringLiteral("\r\n\r\n") + nic;
    }
    // The verb and the noun are each given in three forms, because both change with the number in
    // Czech.
    QString text = QStringLiteral("Tvorba předpisů nájemného byla úspěšně ukončena. %1 %2.")
                       .arg(CeskyPocet::Tvar(m_Ulozeno, QStringLiteral("Vytvořen"), QStringLiteral("Vytvořeny"),
                                             QStringLiteral("Vytvořeno")),
                            CeskyPocet::Pocet(m_Ulozeno, QStringLiteral("předpis"), QStringLiteral("předpisy"),
                                              QStringLiteral("předpisů")));
    if (!m_Vynechane.isEmpty())
        text += QStringLiteral("\r\n\r\nObsazené jednotky bez předpisu nebo bez základního nájemného:\r\n")
            + m_Vynechane.join(QStringLiteral("\r\n"));
    if (!m_Proverit.isEmpty())
        text += QStringLiteral("\r\n\r\nPředepsané základní nájemné k prověření:\r\n") + m_Proverit.join(QStringLiteral("\r\n"));
    if (m_BezNajemce.isEmpty())
        return text;
    // This part stands last because its closing explanation speaks of the units listed just above
    // it.
    return text + QStringLiteral("\r\n\r\nBez nájemce (jednotka byla celý měsíc neobsazená) byly předepsány:\r\n")
        + m_BezNajemce.join(QStringLiteral("\r\n"))
        + QStringLiteral("\r\n\r\nTyto předpisy nemají plátce: nikomu se neupomínají ani neexportují. Pokud "
                         "neobsazené měsíce nevedete, předpisy v archivu odstraňte.");
}

QStringList cNovePredpisy::Mesice()
{
    QStringList mesice;
    const QLocale locale;
    // The first name belongs to month 1, so a month's number is its index in the list plus 1. The
    // standalone form is the one for a name without a day beside it.
    for (int m = 1; m <= 12; ++m)
        mesice << locale.standaloneMonthName(m, QLocale::LongFormat);
    return mesice;
}

QList<int> cNovePredpisy::Roky(int YearBegin, const QDate& Dnes)
{
    const int posledni = Dnes.year() + 1;
    QList<int> roky;
    // The year of the default period is included even if YearBegin lies later. In May 2026 a
    // YearBegin of 2024 gives 2024 to 2027, and one of 2030 gives 2026 and 2027.
    for (int rok = qMin(YearBegin, VychoziObdobi(Dnes).year()); rok <= posledni; ++rok)
        roky << rok;
    return roky;
}

QDate cNovePredpisy::VychoziObdobi(const QDate& Dnes)
{
    // Counted from the first of the month, so the length of months plays no part: 31 January gives
    // 1 February, and any day of December gives 1 January of the next year.
    return QDate(Dnes.year(), Dnes.month(), 1).addMonths(1);
}

// Proposes the month after the newest stored one, but none later than December of next year, the
// last year that Roky offers. In 2026 a stored 202612 gives January 2027, while 202712 stays at
// December 2027.
QDate cNovePredpisy::NavrhObdobi(const QString& Nejnovejsi, const QDate& Dnes)
{
    const QDate posledni(Dnes.year() + 1, 12, 1);
    const QDate stored(Nejnovejsi.left(4).toInt(), Nejnovejsi.mid(4).toInt(), 1);
    // Text that is not a number reads as 0 and a month of 13 makes no date, so both fall back to
    // the default period, as does an empty archive text.
    if (Nejnovejsi.size() != 6 || !stored.isValid())
        return VychoziObdobi(Dnes);
    return qMin(stored.addMonths(1), posledni);
}

QDate cNovePredpisy::Navrh(const QDate& Dnes) const
{
    cPredpisy archiv;
    archiv.setConnection(m_Connection);
    return NavrhObdobi(archiv.NejnovejsiObdobi(kTypPredpisuBehu), Dnes);
}

qint32 cNovePredpisy::UcetBehu() const
{
    // Looks only at the newest month of this type and takes the account of its highest ID, leaving
    // out accounts carried by a passport, since Vyrob gives those to units by their ancestors. The
    // Nz inside the Not In list matters: a single Null there would keep every row from matching.
    return NovePredpisyUcet(m_Connection, QStringLiteral("UcetBehu"),
                            QStringLiteral("SELECT q.BankovniUcet FROM Predpisy AS q WHERE q.ID = (SELECT Max(p.ID) FROM Predpisy AS p "
                                           "WHERE p.TypPredpisu = %1 AND Nz(p.BankovniUcet, 0) <> 0 AND p.Obdobi = (SELECT "
                                           "Max(o.Obdobi) FROM Predpisy AS o WHERE o.TypPredpisu = %1) AND p.BankovniUcet Not In "
                                           "(SELECT s.BankovniUcet FROM Pasporty AS s WHERE Nz(s.BankovniUcet, 0) <> 0));"));
}

qint32 cNovePredpisy::NavrhUctu() const
{
    // If the newest month yields no account, the query below looks at all months and takes the
    // account used most often; of two used equally, the lower number.
    if (const qint32 behu = UcetBehu(); behu != 0)
        return behu;
    return NovePredpisyUcet(m_Connection, QStringLiteral("NavrhUctu"),
                            QStringLiteral("SELECT p.BankovniUcet, Count(*) AS Pocet FROM Predpisy AS p WHERE p.TypPredpisu = %1 AND "
                                           "Nz(p.BankovniUcet, 0) <> 0 AND p.BankovniUcet Not In (SELECT s.BankovniUcet FROM "
                                           "Pasporty AS s WHERE Nz(s.BankovniUcet, 0) <> 0) GROUP BY p.BankovniUcet ORDER BY "
                                           "Count(*) DESC, p.BankovniUcet;"));
}

QDate cNovePredpisy::Splatnost(int Rok, int Mesic, int Den)
{
    return cPredpisyItem::SplatnostObdobi(Rok, Mesic, Den);
}

QString cNovePredpisy::Obdobi(int Rok, int Mesic)
{
    // The month is padded to two digits, so March 2026 is 202603. With this fixed width the
    // greatest text is also the latest month, which the Max of the queries relies on, and
    // NavrhObdobi can cut it after four characters.
    return QStringLiteral("%1%2").arg(Rok).arg(Mesic, 2, 10, QLatin1Char('0'));
}

bool cNovePredpisy::Vytvor(const cPasporty& Pasporty, const std::function<bool(const cPasport&)>& Vybran,
                           const Udaje& Data, const std::function<void(int Hotovo)>& Krok, QString* Chyba)
{
    // The lists are appended to during a run, so a second run on the same object would otherwise
    // repeat the units of the first.
    m_Ulozeno = 0;
    m_BezNajemce.clear();
    m_Vynechane.clear();
    m_Proverit.clear();
    m_Duvod.clear();
    // The reason goes to the field, not straight to Chyba, so Zprava has it even when the caller
    // passed no pointer.
    m_Odmitnuto = !Proved(Pasporty, Vybran, Data, Krok, &m_Duvod);
    // Nothing stored: no unit was prescribed, without a tenant neither.
    if (m_Odmitnuto) {
        m_BezNajemce.clear();
        m_Vynechane.clear();
        m_Proverit.clear();
    }
    // Also set after success, when it becomes empty and removes an older text of the caller's.
    if (Chyba)
        *Chyba = m_Duvod;
    return !m_Odmitnuto;
}

// Counts only prescriptions of the type a run makes, so others in the same month do not block it.
int cNovePredpisy::PocetBehu(const std::shared_ptr<cConnection>& Connection, const QString& Obdobi)
{
    cPredpisy archiv;
    archiv.setConnection(Connection);
    return archiv.CountRecord(Obdobi, kTypPredpisuBehu);
}

bool cNovePredpisy::Proved(const cPasporty& Pasporty, const std::function<bool(const cPasport&)>& Vybran,
                           const Udaje& Data, const std::function<void(int Hotovo)>& Krok, QString* Chyba)
{
    QList<std::shared_ptr<cPredpisyItem>> predpisy;
    // The building is done before the write lock is asked for, so other workstations are not held
    // up by it, and a unit that fails ends the run before anything is written.
    if (!Vyrob(Pasporty, Vybran, Data, Krok, predpisy, Chyba))
        return false;
    // The month is counted again under the write lock: a run of the same month at another
    // workstation either has stored before this count or waits until this run has.
    cWriteScope zapis(m_Connection);
    // Takes the text from the connection's last error; without a connection the text is empty.
    const auto odmitnuto = [&] {
        return NovePredpisyChyba(Chyba, m_Connection ? m_Connection->CallError().description : QString());
    };
    if (!zapis.IsOpen())
        return odmitnuto();
    cPredpisy archiv;
    archiv.setConnection(m_Connection);
    // Prescriptions the caller already knew of are allowed. With Existujici 40 a count of 40 goes
    // on, and 41 means that another run has stored in the meantime.
    if (PocetBehu(m_Connection, Data.Obdobi) > Data.Existujici)
        return NovePredpisyChyba(Chyba, QStringLiteral("Archiv předpisů již obsahuje předpisy pro zvolené období !\r\n\r\n"
                                                       "Mezitím je vytvořila jiná pracovní stanice."));
    if (!archiv.UlozPredpisy(predpisy))
        return false;
    if (!zapis.Commit())
        return odmitnuto();
    // Set only after the commit, so every refusal leaves the count at the 0 that Vytvor gave it.
    m_Ulozeno = int(predpisy.size());
    return true;
}

bool cNovePredpisy::Vyrob(const cPasporty& Pasporty, const std::function<bool(const cPasport&)>& Vybran,
                          const Udaje& Data, const std::function<void(int Hotovo)>& Krok,
                          QList<std::shared_ptr<cPredpisyItem>>& Predpisy, QString* Chyba)
{
    // Every unit's rent and tenants read under one lock of the file.
    const cReadScope scope(m_Connection);
    // Holds every passport, not just the chosen ones, because the floor or building of a chosen
    // unit need not be chosen itself. The pointers are borrowed from Pasporty, which must keep its
    // passports for the whole run. Of two with the same ID the first is kept.
    QHash<int, const cPasport*> uzly;
    int vybrane = 0;
    for (const auto& pasport : Pasporty) {
        if (!uzly.contains(pasport->ID()))
            uzly.insert(pasport->ID(), pasport.get());
        // An empty Vybran chooses everything; the loop below repeats this test and must agree with
        // it.
        if (!Vybran || Vybran(*pasport))
            ++vybrane;
    }
    // Many units: their own rows and rent records are read by one SELECT a kind instead of
    // unit by unit.
    std::optional<cPasportJednotekPreload> jednotky;
    // Declared outside the condition so that the preloaded rows last through the loop below, and
    // after the read scope so that they are released before it.
    std::optional<cPredpisyPreload> preload;
    if (vybrane >= kPreloadFrom) {
        jednotky.emplace(m_Connection);
        preload.emplace(m_Connection);
    }
    int hotovo = 0;
    for (const auto& pasport : Pasporty) {
        if (!Vybran || Vybran(*pasport)) {
            QString chyba;
            QString vynechano;
            QString upozorneni;
            const auto predpis = NovePredpisyJednotky(*pasport, Data.Obdobi, m_Najemnici, chyba, vynechano, upozorneni);
            // The first unit with an error ends the whole run. Units already noted in the lists
            // are cleared by Vytvor.
            if (!chyba.isEmpty()) {
                if (Chyba)
                    *Chyba = QStringLiteral("Předpis jednotky %1 nelze vytvořit: %2").arg(NovePredpisyNazev(*pasport), chyba);
                return false;
            }
            if (predpis) {
                // Without a valid date of issue the prescription keeps the one it was made with,
                // whereas a missing due date is written as an empty value on the next line.
                if (Data.Vystaveno.isValid())
                    predpis->setDatumTvorby(QDateTime(Data.Vystaveno, QTime(0, 0)));
                predpis->setSplatno(Data.Splatno.isValid() ? QVariant(Data.Splatno) : QVariant());
                const int ucetDomu = NovePredpisyUcetNadrazeny(uzly, *pasport);
                // The account of the floor or building goes before the one entered for the run,
                // which serves only units without such an ancestor.
                predpis->setBankovniUcet(ucetDomu != 0 ? ucetDomu : Data.Ucet);
                // A tenant of 0 means that the unit had none. It is prescribed all the same and
                // listed, so that Zprava can point it out.
                if (predpis->Najemnik() == 0)
                    m_BezNajemce << NovePredpisyJednotka(uzly, *pasport);
                Predpisy << predpis;
            }
            // Does not depend on predpis: an omission is reported for a unit without a
            // prescription too, while the warning below needs an amount that was really
            // prescribed.
            if (!vynechano.isEmpty())
                m_Vynechane << NovePredpisyJednotka(uzly, *pasport) + QStringLiteral(": ") + vynechano;
            if (predpis && !upozorneni.isEmpty())
                m_Proverit << NovePredpisyJednotka(uzly, *pasport) + QStringLiteral(": ") + upozorneni;
        }
        // Called for passports that were not chosen too, so after a full run the last number
        // equals the size of Pasporty, not the number of units chosen.
        if (Krok)
            Krok(++hotovo);
    }
    return true;
}
