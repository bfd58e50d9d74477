#pragma once
// What the flat and space cards compute without a screen: the editor a value row opens, the
// text a table value shows, the history windows with their keys, captions and messages, the
// meters' keys, the property-group numbers, the areas from the rooms, the flat types list and
// the flat's form.
#include <QList>
#include <QString>
#include <memory>
#include <optional>

class PasportUnitRecord;
class cConnection;
class cMistnosti;
class cPasport;
class cPasportValue;

namespace modPasportJednotky {

// The editor of a value row, chosen by its key alone.
enum class enmEditor {
    Obecna,
    Najemce,
    Kategorie,
    FormaNajemneho,
    Predpis,
    ZakladniNajemne,
    Slevy,
    Obyvatele,
    Vybaveni,
    Mistnosti,
    Koupelna,
    Klozet,
    Vytapeni,
    Vztah,
    MajetkovaSkupina,
    Meridla,
};

// Keys compare exactly; a key the card does not know, or a flat's key on the space card,
// opens the generic entry.
enmEditor Editor(const QString& Key, bool Byt);

// The key of the residents row: "OBYVATELE" on a flat, "OSOBY" on a space.
QString KlicObyvatel(bool Byt);

// The text of a table value by its key ("viz tabulka" for the others); reading it loads the
// unit's collection on first use.
QString TabulkaText(const QString& Key, bool Byt, cPasport& Pasport, PasportUnitRecord& Jednotka);
// A row's value text: table values by key, the others by type.
QString RadekText(const cPasportValue& Value, bool Byt, cPasport& Pasport, PasportUnitRecord& Jednotka);

// A history window as a card opens it.
struct Historie {
    QString Clen;        // the card's opener, for error sources
    QString Okno;        // the window's name in the command registry
    QString Klic;        // key prefix; the passport ID follows
    QString Titulek;     // caption prefix; the card's caption follows
    QString Chyba;       // the message of a failed load; empty: the window loads by itself
};
// Null for an editor that opens no history window (generic entry, meters).
std::optional<Historie> HistorieOkna(enmEditor Editor, bool Byt);

// Meters: 1 cold water, 2 hot water, 3 heating, 4 electricity, 5 gas; 0 for another key.
int UrceniMeridla(const QString& Key);
// "PASBYTMERIDLO" or "PASPROSTORMERIDLO", the purpose, "_" and the passport ID.
QString KlicMeridla(bool Byt, int Urceni, int RecordID);

// The property group's object number: the unit number's last two characters after "00".
QString CisloObjektu(const QString& CisloJednotky);
// The building's number: its last three characters after "000".
QString CisloDomu(const QString& CisloDomu);

// An area as the cards show it: "#0.00".
QString Plocha(float Value);

struct Plochy {
    QString Celkova;
    QString Podlahova;
    QString Tuv;
    QString Teplo;
    QString PocetMistnosti;
};
struct PlochyJednotky {
    float Celkova = 0;
    float Podlahova = 0;
    float Tuv = 0;
    float Teplo = 0;
    int PocetMistnosti = 0;
};
// The areas and room count from the rooms: a flat only with a habitable room (counting the
// habitable rooms), a space with any room (counting uses 1 and 3). Null leaves the unit's.
std::optional<PlochyJednotky> PlochyZMistnosti(cMistnosti& Mistnosti, bool Byt);
// The same as the cards show them; null leaves the boxes.
std::optional<Plochy> VypocetPlochy(cMistnosti& Mistnosti, bool Byt);

struct TypBytu {
    int ID = 0;
    QString Text;   // Kod, three blanks, Popis
};
// The flat types code book in the order of its codes.
QList<TypBytu> TypyBytu(const std::shared_ptr<cConnection>& Connection);

// The form list's entry of a stored form (1 "samostatný", 2 "rozdělený"); -1 for none.
int FormaIndex(int FormaBytu);
// The form to store: the chosen entry's; without a choice 1, or a stored form outside the
// list kept as it was.
int FormaBytu(int Index, int Ulozena);

} // namespace modPasportJednotky
