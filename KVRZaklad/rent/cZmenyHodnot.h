#pragma once
// Changes the amount of one kind of service in the rent of many units from a date: for each
// unit its latest rent record with a component of that kind is corrected in place, or ended
// the day before the date and followed by a new version carrying the new amount.
//
// Each unit is one transaction (nested in one per two thousand units): a stop ("Přerušit" or a
// failed unit) keeps the units done before it. The amounts are computed in decimal from the stored amount and the value as typed.
// The records of those units are read at once when their transaction begins.
#include "platform/core/currency/Currency.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>

class cConnection;
class cDAODBServices;

class cZmenyHodnot {
public:
    // The answers of the question on a record ended after the date.
    enum Odpoved { Opravit = 1, Prerusit = 2, OpravitVse = 6, Neopravovat = 7 };
    // Kinds of change.
    enum Druh { Castka = 1, Koeficient = 2, Navyseni = 3 };

    struct Progress {
        std::function<void(int)> Activate;
        std::function<void()> Increment;
        std::function<void()> Deactivate;
    };

    cZmenyHodnot();
    ~cZmenyHodnot();
    cZmenyHodnot(const cZmenyHodnot&) = delete;
    cZmenyHodnot& operator=(const cZmenyHodnot&) = delete;

    void setDAODB(std::shared_ptr<cDAODBServices> value) { m_DAODB = std::move(value); }
    // Whose windows hear of the units changed, once after the last commit; none tells nobody.
    void setConnection(std::shared_ptr<cConnection> value) { m_Connection = std::move(value); }
    // The chosen passports by ID and level, in order; none means every unit of the data file.
    void AddPasport(int ID, int Level) { m_Pasporty.append({ID, Level}); }
    void ClearPasporty() { m_Pasporty.clear(); }
    // Only the chosen passports, also when none is chosen: a choice without a unit is told.
    void setVybrane(bool value) { m_Vybrane = value; }
    // The components of the kind are removed instead of changed: ended with the old version,
    // or deleted from a record that starts on the date.
    void setOdstranit(bool value) { m_Odstranit = value; }
    int PasportyCount() const { return int(m_Pasporty.size()); }
    void setProgress(Progress value) { m_Progress = std::move(value); }
    // Asked for a record ended after the date; answers an Odpoved. Without one: Přerušit.
    void setOtazka(std::function<int()> value) { m_Otazka = std::move(value); }

    QDate DatumPlatnosti() const { return m_DatumPlatnosti; }
    void setDatumPlatnosti(const QDate& value) { m_DatumPlatnosti = value; }
    // The new value in the C or the Czech form ("1.07", "1 234,5"); false when not a number.
    bool setNovaSazba(const QString& Text);
    QString NovaSazba() const;
    // Why a typed value cannot be taken for a kind of change, empty when it can: a number; an
    // amount or an increase to the haléř ("0,005" is none); a coefficient not below 0.
    static QString Odmitnuti(int DruhZmeny, const QString& Text);
    // Whether the value set is a new fixed amount below 0, which the clerk confirms.
    bool ZapornaCastka() const { return m_DruhZmeny == Castka && m_SazbaDigits < 0; }
    int SkupinaSluzeb() const { return m_SkupinaSluzeb; }
    void setSkupinaSluzeb(int value) { m_SkupinaSluzeb = value; }
    int DruhZmeny() const { return m_DruhZmeny; }
    void setDruhZmeny(int value) { m_DruhZmeny = value; }
    void setZaokrouhleni(int value) { m_Zaokrouhleni = value; }

    // Runs the change once; false when the user stopped it, a unit failed or an error arose.
    bool AktualizujHodnoty();
    // The new amount of a component whose amount is C.
    vb::Currency NovaCastka(vb::Currency C) const;

private:
    struct Vyber {
        int ID;
        int Level;
    };
    // Zmenena: the record is not the one the clerk answered for.
    enum class Akce { Nic, Oprava, NovaVerze, Zmenena };
    struct Slozka {
        int ID;
        int Druh;
        vb::Currency Castka;
    };
    struct Zaznam {
        int ID = 0;
        QDate PlatiOd;
        QDate PlatiDo;
        QList<Slozka> Slozky;
    };

    void AktualizujVsechnyPasporty();
    void AktualizujVybranePasporty();
    // Runs the units in order under the stop rules, with the progress bar and the closing message.
    void Projdi(int Count, const std::function<std::pair<int, int>(int index)>& Pasport);
    // The units of the batch that starts at From.
    static QList<int> Davka(int Count, int From, const std::function<std::pair<int, int>(int index)>& Pasport);
    // The question of each ended record asked from a first read, before the write lock, as the
    // run will meet it, up to Opravit vše or Přerušit; the run takes the answers.
    void Zeptej(int Count, const std::function<std::pair<int, int>(int index)>& Pasport);
    // A record is asked about when it ends after the date.
    bool Ptat(const Zaznam& Zaznam) const { return Zaznam.PlatiDo.isValid() && Zaznam.PlatiDo > m_DatumPlatnosti; }
    static QString Klic(const Zaznam& Zaznam);
    bool AktualizujPasport(int ID);
    // Notes a unit written; the notice names it when it is the only one.
    void Zmenena(int ID) { m_Zmenena = m_Zmenena == 0 || m_Zmenena == ID ? ID : -1; }
    // The closing message with the count of units changed, the units left out with their
    // reasons and the months already prescribed that the change left behind.
    QString Hotovo() const;
    // Why a unit's record was left as it was (its dates, or the answer Neopravovat).
    QString Duvod(const Zaznam& Zaznam) const;
    // The months "M/YYYY" of the unit's rent prescriptions from Od on that hold a line of the kind.
    QStringList Predepsane(int ID, const QDate& Od) const;
    // The unit with its building's name ("Dům 1 / byt č. 08").
    QString NazevJednotky(int ID) const;
    // Whether the change gives some component of the kind another amount.
    bool Meni(const QList<Slozka>& Slozky) const;
    // The unit's latest record holding the kind (ID 0 for none): read ahead, or read now.
    Zaznam Najdi(int ID);
    Zaznam NajdiNacteny(const QList<Zaznam>& Zaznamy) const;
    Zaznam NajdiVSouboru(int ID) const;
    // Reads the records of the units with their components, for the units' turns.
    bool Nacti(const QList<int>& Jednotky);
    void NactiZaznamy(const QString& Seznam, const QVariantList& Jednotky);
    void NactiSlozky(const QString& Seznam, const QVariantList& Jednotky);
    Akce Rozhodni(const Zaznam& Zaznam);
    // One unit's writes as one step: committed whole, or rolled back whole.
    bool Jednotka(const std::function<bool()>& Zapis);
    // The components of a rent record in their order.
    QList<Slozka> Slozky(int NajemneID) const;
    // Whether one of the components is of the kind changed.
    bool MaDruh(const QList<Slozka>& Slozky) const;
    bool Oprav(const QList<Slozka>& Slozky);
    bool NovaVerze(int NajemneID, const QList<Slozka>& Slozky);
    // INSERT … SELECT of a row of the table into a new one: the columns of Jinak take their
    // expressions (in that order, their parameters first), every other column but the counter
    // its old value.
    QString Kopie(const QString& Tabulka, const QList<std::pair<QString, QString>>& Jinak) const;
    // The copies of a record and of its components, made once a run from the file's columns.
    void PripravKopie();
    bool Run(const QString& sql, const QVariantList& Hodnoty);

    std::shared_ptr<cDAODBServices> m_DAODB;
    std::shared_ptr<cConnection> m_Connection;
    // 0 no unit written, -1 several.
    int m_Zmenena = 0;
    QSet<int> m_Zmenene;
    // The units left out with their reasons, the count of those without the kind, and the
    // lines of the units whose months already prescribed no longer agree.
    QStringList m_Vynechane;
    int m_BezSluzby = 0;
    QStringList m_Predepsane;
    bool m_Vybrane = false;
    bool m_Odstranit = false;
    QList<Vyber> m_Pasporty;
    Progress m_Progress;
    std::function<int()> m_Otazka;
    QHash<QString, int> m_Odpovedi;   // by the record asked about, from the first read
    QDate m_DatumPlatnosti;
    // The typed value as digits and their decimal places.
    qint64 m_SazbaDigits = 0;
    int m_SazbaScale = 0;
    int m_SkupinaSluzeb = 0;
    int m_DruhZmeny = Castka;
    int m_Zaokrouhleni = 1;
    // 0 ask, 1 correct without asking, -1 stop.
    int m_Stav = 0;
    // The records read ahead by unit, latest first; a unit's entry goes with its turn.
    QHash<int, QList<Zaznam>> m_Nactene;
    QString m_KopieVerze;
    QString m_KopieNova;
    QString m_KopieStejna;
};
