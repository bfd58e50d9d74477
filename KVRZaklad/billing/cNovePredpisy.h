#pragma once
// The monthly run: the prescriptions of one period for every flat and space of a passport list
// (or the chosen ones), stamped with the issue date, the due date and the bank account, stored
// all in one transaction. A unit whose prescription cannot be made or stored ends the run and
// nothing of it stays. Also the period arithmetic of the run's window.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class cConnection;
class cNajemnici;
class cPasport;
class cPasporty;
class cPredpisyItem;

class cNovePredpisy {
public:
    struct Udaje {
        QString Obdobi;      // YYYYMM
        QDate Vystaveno;     // invalid: the moment the prescription was made
        QDate Splatno;       // invalid: no due date
        qint32 Ucet = 0;     // the account of units whose building has none
        // The prescriptions of the period that the clerk knew of when he started the run: more
        // found when the run stores were made meanwhile at another workstation.
        int Existujici = 0;
    };

    // The months by name in the nominative, January first.
    static QStringList Mesice();
    // The years of the period list: from the first accounting year up to next year.
    static QList<int> Roky(int YearBegin, const QDate& Dnes);
    // The first day of the month after Dnes's.
    static QDate VychoziObdobi(const QDate& Dnes);
    // The period a run proposes: the month after the latest stored run's (YYYYMM), or the
    // month after Dnes's when none is stored; never past the last month of the year list.
    static QDate NavrhObdobi(const QString& Nejnovejsi, const QDate& Dnes);
    // The due date of a period for the day of the month of the setting: a day beyond the
    // month's end runs on into the next month; 0 or less gives the period's last day.
    static QDate Splatnost(int Rok, int Mesic, int Den);
    static QString Obdobi(int Rok, int Mesic);
    // The month's run prescriptions of the period (a closing's results in it are not counted).
    static int PocetBehu(const std::shared_ptr<cConnection>& Connection, const QString& Obdobi);

    void setConnection(std::shared_ptr<cConnection> value) { m_Connection = std::move(value); }
    // NavrhObdobi after the runs stored in the data file.
    QDate Navrh(const QDate& Dnes) const;
    // The account the latest stored run gave the units whose floor or building has none (the
    // last made of its period's prescriptions that carries an account no passport carries); 0
    // when none is stored.
    qint32 UcetBehu() const;
    // The account a run proposes: UcetBehu, else the one the agenda's rent prescriptions carry
    // most among those no passport carries; 0 when there is none, for the clerk to choose.
    qint32 NavrhUctu() const;
    void setNajemnici(cNajemnici* value) { m_Najemnici = value; }

    // Makes and stores the prescriptions of the passports that Vybran takes (all when it is
    // empty); Krok is told after every passport. The period is counted again under the write
    // lock before anything is stored: when it holds more prescriptions than Data.Existujici,
    // nothing is stored. False when nothing was stored: Chyba names the unit and the reason,
    // or the period made meanwhile (empty when the storing reported its failure itself).
    bool Vytvor(const cPasporty& Pasporty, const std::function<bool(const cPasport&)>& Vybran, const Udaje& Data,
                const std::function<void(int Hotovo)>& Krok, QString* Chyba);
    // Prescriptions stored by the last run.
    int Ulozeno() const { return m_Ulozeno; }
    // The units the last run prescribed without a tenant (they stood empty the whole month), by
    // name: the clerk removes those prescriptions where the office keeps no such months.
    const QStringList& BezNajemce() const { return m_BezNajemce; }
    // The units let in the month that the last run prescribed nothing for, or prescribed
    // without the base rent their rent asks for: "name: what and why".
    const QStringList& Vynechane() const { return m_Vynechane; }
    // The units prescribed a base rent the clerk should look at (0 Kč, or made with other
    // discounts, surcharges or floor area than those of the month): "name: why".
    const QStringList& Proverit() const { return m_Proverit; }
    // The run's closing message: what was stored, the units left out (Vynechane), the base
    // rents to look at (Proverit) and the units prescribed without a tenant;
    // after a run that stored nothing, only why.
    QString Zprava() const;

private:
    // Vytvor's work; Chyba gets the reason of a refusal.
    bool Proved(const cPasporty& Pasporty, const std::function<bool(const cPasport&)>& Vybran, const Udaje& Data,
                const std::function<void(int Hotovo)>& Krok, QString* Chyba);
    // The prescriptions of the run, unsaved; false when a unit's cannot be made.
    bool Vyrob(const cPasporty& Pasporty, const std::function<bool(const cPasport&)>& Vybran, const Udaje& Data,
               const std::function<void(int Hotovo)>& Krok, QList<std::shared_ptr<cPredpisyItem>>& Predpisy,
               QString* Chyba);

    std::shared_ptr<cConnection> m_Connection;
    cNajemnici* m_Najemnici = nullptr;
    int m_Ulozeno = 0;
    QStringList m_BezNajemce;
    QStringList m_Vynechane;
    QStringList m_Proverit;
    // The last run stored nothing, for this reason (empty when the storing reported it).
    bool m_Odmitnuto = false;
    QString m_Duvod;
};
