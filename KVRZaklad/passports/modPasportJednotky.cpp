/*
 * Holds the rules by which a unit's card shows and edits its attributes, with the Byt flag
 * choosing between flats and other spaces. An attribute key leads through Editor to an editor
 * kind, and that kind through HistorieOkna to the description of its window. For table attributes
 * the same key leads TabulkaText to a caption from the unit's records. Other helpers number the
 * meters, build their window keys, derive areas from the rooms and translate the flat's form
 * between stored code and list index.
 */
#include "KVRZaklad/passports/modPasportJednotky.h"
#include "KVRZaklad/passports/modPasportDomu.h"

#include "KVRdata/access/cADODBRecordset.h"
#include "KVRZaklad/core/entity/EntityRows.h"
#include "KVRZaklad/core/modMain.h"
#include "KVRZaklad/passports/PasportUnitRecord.h"
#include "KVRZaklad/passports/cPasport.h"
#include "KVRZaklad/passports/cPasportBytu.h"
#include "KVRZaklad/passports/cPasportValue.h"
#include "KVRZaklad/passports/modPasportHodnoty.h"
#include "KVRZaklad/persons/cFormaNajemneho.h"
#include "KVRZaklad/persons/cNajemce.h"
#include "KVRZaklad/persons/cPocetObyvatel.h"
#include "KVRZaklad/persons/cVztahNajemceKBytu.h"
#include "KVRZaklad/rent/cNajemZakladni.h"
#include "KVRZaklad/rent/cNajemneSlevy.h"
#include "KVRZaklad/units/cKategorie.h"
#include "KVRZaklad/units/cMistnosti.h"
#include "KVRZaklad/units/cMistnostiItem.h"
#include "KVRZaklad/units/cVybaveniBytu.h"
#include "platform/core/vb/VbFormat.h"

#include <QDate>
#include <QHash>

namespace modPasportJednotky {

namespace {

using E = enmEditor;

// The order matters: UrceniMeridla derives a meter's number from its position here, so inserting
// or moving a key would renumber the meters after it.
const QStringList kMeridlaJednotky{QStringLiteral("VODA_STUDENA"), QStringLiteral("VODA_TEPLA"), QStringLiteral("TOPENI"),
                                   QStringLiteral("ELEKTROMERY"), QStringLiteral("PLYN")};

// Keys with an editor of their own; Editor answers Obecna for keys missing here. Flats and spaces
// need separate tables because the same editor can hang on different keys: Mistnosti is BID14000
// for a flat and MISTNOSTI for a space.
const QHash<QString, E>& EditoryBytu()
{
    static const QHash<QString, E> editors{
        {QStringLiteral("NAJEMCE"), E::Najemce},       {QStringLiteral("KATEGORIE"), E::Kategorie},
        {QStringLiteral("FORMANAJMU"), E::FormaNajemneho}, {QStringLiteral("PREDPIS"), E::Predpis},
        {QStringLiteral("ZAKLADNINAJEM"), E::ZakladniNajemne}, {QStringLiteral("SLEVY"), E::Slevy},
        {QStringLiteral("OBYVATELE"), E::Obyvatele},   {QStringLiteral("VYBAVENIBYTU"), E::Vybaveni},
        {QStringLiteral("BID12000"), E::Koupelna},     {QStringLiteral("BID13000"), E::Klozet},
        {QStringLiteral("BID14000"), E::Mistnosti},    {QStringLiteral("BID17000"), E::Vytapeni},
        {QStringLiteral("VZTAH"), E::Vztah},           {QStringLiteral("MAJETKOVASKUPINA"), E::MajetkovaSkupina},
    };
    return editors;
}

const QHash<QString, E>& EditoryProstoru()
{
    static const QHash<QString, E> editors{
        {QStringLiteral("NAJEMCE"), E::Najemce},   {QStringLiteral("PREDPIS"), E::Predpis},
        {QStringLiteral("OSOBY"), E::Obyvatele},   {QStringLiteral("MISTNOSTI"), E::Mistnosti},
        {QStringLiteral("VZTAH"), E::Vztah},       {QStringLiteral("MAJETKOVASKUPINA"), E::MajetkovaSkupina},
    };
    return editors;
}

// The literals are plain char strings with Czech letters, so they must be decoded as UTF-8. A
// window given no error text gets an empty one.
Historie Okno(const char* clen, const char* okno, const char* klic, const char* titulek, const char* chyba = "")
{
    return {QString::fromUtf8(clen), QString::fromUtf8(okno), QString::fromUtf8(klic), QString::fromUtf8(titulek),
            QString::fromUtf8(chyba)};
}

// Keyed by editor kind, not by attribute key. Each editor named in EditoryBytu has its window
// here, so a new editor there needs an entry here too; Meridla and Obecna have none.
const QHash<E, Historie>& OknaBytu()
{
    static const QHash<E, Historie> okna{
        {E::Najemce, Okno("ZadejNajemce", "frmNajemce", "NAJEMCE", "Nájemce - ", "Nelze načíst tabulku nájemců skupin !")},
        {E::Kategorie, Okno("KategorieBytu", "frmKategorieBytu", "PASBYTKATEGORIE", "Kategorie bytu - ",
                            "Nelze načíst tabulku kategorií !")},
        {E::FormaNajemneho, Okno("FormaNajemneho", "frmFormaNajmu", "PASBYTFORMANAJMU", "Druh nájemného - ",
                                 "Nelze načíst tabulku druhu nájemného !")},
        {E::Predpis, Okno("PredpisNajemneho", "frmNajemne", "PASBYTPREDPISNAJMU", "Nájemné - ")},
        {E::ZakladniNajemne, Okno("ZakladniNajemne", "frmNajemneZakladni", "PASBYTZAKLNAJ", "Základní nájemné - ")},
        {E::Slevy, Okno("SlevyZNajemneho", "frmNajemneSlevy", "PASBYTNAJEMSLEVY",
                        "Slevy a přirážky k základnímu nájemnému - ")},
        {E::Obyvatele, Okno("ObyvateleBytu", "frmPocetObyvatel", "PASBYTOBYVATELE", "Počet obyvatel - ",
                            "Nelze načíst tabulku počtu obyvatel bytu !")},
        {E::Vybaveni, Okno("VybaveniBytu", "frmVybaveniBytu", "PASBYTVYBAVENI", "Vybavení bytu - ")},
        {E::Mistnosti, Okno("Mistnosti", "frmMistnosti", "PASBYTMISTNOSTI", "Místnosti - ",
                            "Nelze načíst tabulku popisu místností bytu !")},
        {E::Koupelna, Okno("TypKoupelny", "frmKoupelna", "PASBYTKOUPELNA", "Koupelna - ",
                           "Nelze načíst tabulku typu koupelny !")},
        {E::Klozet, Okno("TypKlozet", "frmKlozet", "PASBYTKLOZET", "Klozet - ", "Nelze načíst tabulku typu \"Klozet\" !")},
        {E::Vytapeni, Okno("ZpusobVytapeni", "frmVytapeni", "PASBYTVYTAPENI", "Vytápění - ",
                           "Nelze načíst tabulku typu vytápění bytu !")},
        {E::Vztah, Okno("VztahNajemceKBytu", "frmVztahNajemceKBytu", "PASBYTVZTAH", "Vztah nájemce k bytu - ")},
        {E::MajetkovaSkupina, Okno("MajetkovaSkupina", "frmMajetkovaSkupina", "MAJETKOVASKUPINA", "Majetková skupina - ",
                                   "Nelze načíst tabulku majetkových skupin !")},
    };
    return okna;
}

// The tenant and property-group windows are taken over from the flats' table, so a change there
// shows for spaces too. OknaBytu must not refer back to this table, because each would then wait
// for the other's static initialisation.
const QHash<E, Historie>& OknaProstoru()
{
    static const QHash<E, Historie> okna{
        {E::Najemce, OknaBytu().value(E::Najemce)},
        {E::Predpis, Okno("PredpisNajemneho", "frmNajemne", "PASPROSTORFORMANAJMU", "Nájemné - ")},
        {E::Obyvatele, Okno("ObyvateleBytu", "frmPocetObyvatel", "PASNEBYTOBYVATELE", "Počet osob - ",
                            "Nelze načíst tabulku počtu osob nebytového prostoru !")},
        {E::Mistnosti, Okno("Mistnosti", "frmMistnosti", "PASNEBYTMISTNOSTI", "Místnosti - ",
                            "Nelze načíst tabulku popisu místností !")},
        {E::Vztah, Okno("VztahNajemceKBytu", "frmVztahNajemceKBytu", "PASBYTVZTAH", "Vztah nájemce k objektu - ")},
        {E::MajetkovaSkupina, OknaBytu().value(E::MajetkovaSkupina)},
    };
    return okna;
}

QString Posledni(const QString& text, int count)
{
    return text.right(count);
}

} // namespace

// Meter keys are tested first and give Meridla for flats and spaces alike. Keys are matched
// exactly, including case.
enmEditor Editor(const QString& Key, bool Byt)
{
    if (kMeridlaJednotky.contains(Key))
        return E::Meridla;
    return (Byt ? EditoryBytu() : EditoryProstoru()).value(Key, E::Obecna);
}

// Must agree with the keys under which the two editor tables list Obyvatele, since TabulkaText
// compares against it.
QString KlicObyvatel(bool Byt)
{
    return Byt ? QStringLiteral("OBYVATELE") : QStringLiteral("OSOBY");
}

// Captions that both kinds of unit have are tried first, then those of flats alone. A table
// without a caption of its own, such as PREDPIS, ends as "viz tabulka".
QString TabulkaText(const QString& Key, bool Byt, cPasport& Pasport, PasportUnitRecord& Jednotka)
{
    if (Key == QLatin1String("MAJETKOVASKUPINA"))
        return Pasport.MajetkovaSkupina();
    if (Key == QLatin1String("NAJEMCE"))
        return Pasport.NajemceObj()->ActiveNajemceForPasport();
    if (Key == KlicObyvatel(Byt))
        return Pasport.PocetObyvatel()->CaptionForPasport();
    if (Key == QLatin1String("VZTAH"))
        return Jednotka.VztahNajemceKBytu()->CaptionForPasport();
    // Null for a space and also for a record that is not a cPasportBytu, so the branches below can
    // use the pointer freely. SLEVY asked for a space therefore gives "viz tabulka".
    auto* byt = Byt ? dynamic_cast<cPasportBytu*>(&Jednotka) : nullptr;
    if (!byt)
        return QStringLiteral("viz tabulka");
    if (Key == QLatin1String("KATEGORIE"))
        return byt->Kategorie()->CaptionForPasport();
    if (Key == QLatin1String("FORMANAJMU"))
        return byt->FormaNajemneho()->CaptionForPasport();
    if (Key == QLatin1String("ZAKLADNINAJEM")) {
        // A base rent that no longer follows the flat's records says so on the card.
        const auto zakladni = byt->NajemZakladni();
        // The check is made for the current month; an empty answer leaves the caption without an
        // addition.
        const QString neaktualni = zakladni->Neaktualni(QDate::currentDate().toString(QStringLiteral("yyyyMM")));
        return zakladni->CaptionForPasport() + (neaktualni.isEmpty() ? QString() : QStringLiteral(" – ") + neaktualni);
    }
    if (Key == QLatin1String("SLEVY"))
        return byt->NajemneSlevy()->CaptionForPasport();
    if (Key == QLatin1String("VYBAVENIBYTU"))
        return byt->VybaveniBytu()->CaptionForPasport();
    return QStringLiteral("viz tabulka");
}

// Table values are split off because HodnotaText knows only the fixed "viz tabulka" for them,
// while the unit's records can supply a real caption.
QString RadekText(const cPasportValue& Value, bool Byt, cPasport& Pasport, PasportUnitRecord& Jednotka)
{
    if (Value.ValueTyp() == kvrTable)
        return TabulkaText(Value.Name(), Byt, Pasport, Jednotka);
    return modPasportHodnoty::HodnotaText(Value.Value(), Value.ValueTyp());
}

// Gives a copy, so the caller can change it without touching the shared table. There is no value
// for an editor without a window, such as Meridla, or Slevy when Byt is false.
std::optional<Historie> HistorieOkna(enmEditor Editor, bool Byt)
{
    const auto& okna = Byt ? OknaBytu() : OknaProstoru();
    const auto found = okna.constFind(Editor);
    if (found == okna.constEnd())
        return std::nullopt;
    return *found;
}

// An unknown key has index -1 and so gives 0, meaning no meter; VODA_STUDENA gives 1 and PLYN 5.
int UrceniMeridla(const QString& Key)
{
    return int(kMeridlaJednotky.indexOf(Key)) + 1;
}

// A flat with Urceni 2 and RecordID 15 gives "PASBYTMERIDLO2_15". The underscore keeps pairs such
// as 1 and 23 apart from 12 and 3.
QString KlicMeridla(bool Byt, int Urceni, int RecordID)
{
    return QStringLiteral("%1%2_%3")
        .arg(Byt ? QStringLiteral("PASBYTMERIDLO") : QStringLiteral("PASPROSTORMERIDLO"))
        .arg(Urceni)
        .arg(RecordID);
}

// Two characters result for any input: "5" gives "05", "123" gives "23" and an empty text "00".
QString CisloObjektu(const QString& CisloJednotky)
{
    return Posledni(QStringLiteral("00") + CisloJednotky, 2);
}

// The parameter hides the function's own name inside the body; the qualified call reaches the rule
// shared with the building card.
QString CisloDomu(const QString& CisloDomu)
{
    return modPasportDomu::CisloDomu(CisloDomu);
}

// The pattern keeps a digit before the decimal separator and two after it, so one half shows its
// leading zero and a trailing one.
QString Plocha(float Value)
{
    return vb::Format(QVariant(double(Value)), QStringLiteral("#0.00"));
}

std::optional<PlochyJednotky> PlochyZMistnosti(cMistnosti& Mistnosti, bool Byt)
{
    // Has to come first, because the counts and areas read below are meant to reflect this
    // calculation.
    Mistnosti.VypoctiPlochyBytu();
    // A flat needs at least one habitable room, a space just a room of any use. Without one there
    // is no result, which callers can tell apart from areas of zero.
    if (Byt ? Mistnosti.ObytneMistnosti() == 0 : Mistnosti.Count() == 0)
        return std::nullopt;
    // For a space two uses are added: 2 rooms of Obytna and 3 of NebytovyProstor give 5. Rooms of
    // other uses are not counted, so the number can be 0 although the space has rooms.
    const int pocet = Byt ? Mistnosti.ObytneMistnosti()
                          : Mistnosti.PocetMistnosti(kvrMistnostiPouziti_Obytna) + Mistnosti.PocetMistnosti(kvrMistnostiPouziti_NebytovyProstor);
    return PlochyJednotky{Mistnosti.Celkova_plocha(), Mistnosti.Podlahova_plocha(), Mistnosti.Zapocitatelna_tuv(),
                          Mistnosti.Zapocitatelna_teplo(), pocet};
}

// The same figures as texts, areas with two decimals; a missing result is passed on as missing,
// not as zeros.
std::optional<Plochy> VypocetPlochy(cMistnosti& Mistnosti, bool Byt)
{
    const auto plochy = PlochyZMistnosti(Mistnosti, Byt);
    if (!plochy)
        return std::nullopt;
    return Plochy{Plocha(plochy->Celkova), Plocha(plochy->Podlahova), Plocha(plochy->Tuv), Plocha(plochy->Teplo),
                  QString::number(plochy->PocetMistnosti)};
}

// Each entry pairs the ID with one display text, the code and description separated by three
// spaces, in the order of the codes.
QList<TypBytu> TypyBytu(const std::shared_ptr<cConnection>& Connection)
{
    QList<TypBytu> typy;
    cADODBRecordset rs;
    // The entries read before an error stay.
    modMain::Trap(QStringLiteral("modPasportJednotky.TypyBytu"), [&] {
        EntityRows::Open(rs, Connection, QStringLiteral("SELECT * FROM TypyBytuKody ORDER BY Kod;"), adoOpenDynamic,
                         adoLockOptimistic);
        for (; !rs.isEOF(); EntityRows::MoveNext(rs))
            typy.append({EntityRows::Long(rs, QStringLiteral("ID")),
                         EntityRows::Text(rs, QStringLiteral("Kod")) + QStringLiteral("   ")
                             + EntityRows::Text(rs, QStringLiteral("Popis"))});
    });
    // Placed after the trapped block so that the recordset is closed after a failed read as well.
    rs.CloseMe();
    return typy;
}

// Codes 1 and 2 become indexes 0 and 1; other codes give -1, no selection.
int FormaIndex(int FormaBytu)
{
    return FormaBytu == 1 || FormaBytu == 2 ? FormaBytu - 1 : -1;
}

// The reverse of FormaIndex, with the stored code deciding when nothing is selected.
int FormaBytu(int Index, int Ulozena)
{
    if (Index >= 0)
        return Index + 1;
    // A code outside 0 to 2 survives an unselected list: 7 shows as -1 and comes back as 7. A
    // stored 0 becomes 1.
    return Ulozena < 0 || Ulozena > 2 ? Ulozena : 1;
}

} // namespace modPasportJednotky
