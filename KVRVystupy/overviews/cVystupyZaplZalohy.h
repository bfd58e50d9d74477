#pragma once
// The paid advances overview: for the units under a node of the passport tree and a range of
// days, a row per tenancy that overlaps the range, with the advances prescribed to its tenant in
// its months summed per ticked kind of service. It keeps a list box of the kinds paid as advances
// in step with the agenda's kinds of services and draws nothing itself: a window follows its
// events. It only reads.
#include "KVRVystupy/overviews/cVystupyZaplZalohyItem.h"
#include "KVRZaklad/core/KeyedCollection.h"
#include "KVRZaklad/core/entity/EntityEvent.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QVariant>
#include <memory>

class QListWidget;
class cConnection;
class cDruhySluzeb;
class cPasportItems;
namespace jet {
class Database;
}

class cVystupyZaplZalohy {
public:
    using Ptr = std::shared_ptr<cVystupyZaplZalohyItem>;

    cVystupyZaplZalohy();
    ~cVystupyZaplZalohy();

    void setConnection(std::shared_ptr<cConnection> value) { m_Connection = std::move(value); }
    // 1 January of this year starts the range when the data file holds no prescription.
    void setYearBegin(int value) { m_YearBegin = value; }
    // The agenda's kinds of services; the list box follows their changes from now on.
    void setDruhySluzeb(std::shared_ptr<cDruhySluzeb> value);
    const std::shared_ptr<cDruhySluzeb>& DruhySluzeb() const { return m_DruhySluzeb; }
    // The list box of the kinds paid as advances (text the name, item data the ID); its ticked
    // entries, in its order, are the columns of the next build.
    void setZalohyControl(QListWidget* value) { m_Zalohy = value; }
    // Ticks or clears every entry.
    void ZalohySelect(bool Select);
    // The statements name the units in batches of so many, up to three batches; more units read
    // the whole file's rows of the range.
    void setDavka(int value) { m_Davka = value; }

    void setObdobiOd(const QDate& value);
    void setObdobiDo(const QDate& value);
    QDate ObdobiOd() const { return m_Od; }
    QDate ObdobiDo() const { return m_Do; }

    // Builds anew for the node under its key ("ID" and the passport ID); an invalid bound is
    // worked out from the prescriptions and reported by ChangeObdobi. Errors are reported; the
    // rows made before one stay.
    void VytvoritPrehled(const QString& NodeKey, const QDate& Start, const QDate& End);

    const QList<cVystupyZaplZalohyColum>& Columns() const { return m_Columns; }
    void Add(const Ptr& Item, const QString& Key);
    void Clear() { m_Items.Clear(); }
    int Count() const { return m_Items.Count(); }
    Ptr Item(const QVariant& Index) const { return m_Items.Find(Index); }
    auto begin() const { return m_Items.begin(); }
    auto end() const { return m_Items.end(); }
    // Sums over the rows; 0 (and the error reported) when they cannot be made.
    vb::Currency ZalohaSum(int Sloupec) const;
    vb::Currency ZalohyCelkemSum() const;

    // Lets go of the kinds, the list, the tree, the connection and the rows.
    void CloseMe();

    EntityEvent<> GridClear;
    EntityEvent<> EnableGrid;
    EntityEvent<const QString&> ChangeCaption;
    EntityEvent<const QDate&, bool> ChangeObdobi;
    EntityEvent<> CreateColumns;
    EntityEvent<const Ptr&> GridAdd;
    EntityEvent<> CreateDataDone;
    // The main window's progress bar: a run of so many units, a unit done, the run over.
    EntityEvent<int> ProgressStart;
    EntityEvent<> ProgressStep;
    EntityEvent<> ProgressEnd;

private:
    struct Najem {
        int Najemnik = 0;
        QString Jmeno;
        QVariant PlatiOd, PlatiDo;
    };
    // An advance item of a column's kind: its period (YYYYMM) and the column from 0.
    struct Zaloha {
        QString Obdobi;
        int Sloupec = 0;
        vb::Currency Castka;
    };

    QDate Hranice(const char* Funkce, const QDate& Chybi) const;
    void NaplnSloupce();
    void VytvorSeznamPasportu(const QString& NodeKey);
    void NactiPotomkyPasport(const std::shared_ptr<class cPasportItem>& Node);
    void NactiData();
    // The units a build reads: named by a condition with bound IDs, or all and kept by the walk.
    struct Vyber {
        QString Podminka;
        QVariantList Jednotky;
        QSet<int> Walk;
    };
    void NactiNajmy(jet::Database& Database, const Vyber& Jednotky);
    void NactiZalohy(jet::Database& Database, const Vyber& Jednotky);
    bool NactiDataPasportu(int Pasport);
    void SectiZalohy(cVystupyZaplZalohyItem& Row) const;
    void PridejDruh(int ID);
    void OdeberDruh(int ID);

    std::shared_ptr<cConnection> m_Connection;
    std::shared_ptr<cDruhySluzeb> m_DruhySluzeb;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
    QListWidget* m_Zalohy = nullptr;
    std::unique_ptr<cPasportItems> m_Tree;
    KeyedCollection<cVystupyZaplZalohyItem> m_Items;
    QList<cVystupyZaplZalohyColum> m_Columns;
    QList<int> m_Pasporty;
    QHash<int, QList<Najem>> m_Najmy;
    QHash<quint64, QList<Zaloha>> m_Predpisy;
    int m_Pocitadlo = 0;
    int m_Davka = 500;
    int m_YearBegin = 2000;
    QDate m_Od;
    QDate m_Do;
};
