#pragma once
// The main window on a small data file with a passport tree, as a clerk meets it:
//
//   Dům Lipová 1 (building, Poradi 1)        Blok Jih (group, Poradi 2)      Garáž (unit at the top)
//     1. patro (floor)                         Dům Jižní 5 (building)
//       Byt 1 (flat, Jan Novák)
//       Prostor 2 (space, vacant)
//       Byt 3 (no PasportType, unknown tenant)
//     Sklep (floor, empty)
//
// Persons: Jan Novák (Byt 1, and a past tenancy of Byt 3), Eva Nováková (Prostor 2 in the past).
#include "KVR/shell/CommandNames.h"
#include "KVR/shell/IPasportCard.h"

#include <QHash>
#include <QStringList>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

class cAgenda;
class cDAODBServices;
class frmMain;
class QDialog;
class QTreeWidget;
class QTreeWidgetItem;

namespace pasporttest {

// A card as the main window's openers fill it; records what it got.
class FakeCard : public QWidget, public IPasportCard {
public:
    void setMultiFormID(const QString& value) override { MultiFormID = value; }
    void setRecordID(qint32 value) override { RecordID = value; }
    void setPasportDomuID(qint32 value) override { DomuID = value; }
    void setNodeKey(const QVariant& value) override { NodeKey = value.toString(); }
    QString MultiFormID;
    qint32 RecordID = 0;
    qint32 DomuID = -1;
    QString NodeKey;
};

class PasportTree : public ::testing::Test {
protected:
    // Where the main window is whole: a case's file may know it only by name.
    PasportTree();
    ~PasportTree() override;
    void SetUp() override;
    void TearDown() override;

    // Registers stand-ins of the four cards; each made card lands in `cards`.
    void registerCards();
    // Opens the tree through the menu and returns it.
    QWidget* openTree();
    QTreeWidget* tree() const;
    // The node of a passport in the tree window, null when not loaded.
    QTreeWidgetItem* node(const QString& key) const;
    QStringList shown() const;
    // Opens the data file again as one that can only be read; the clerk's message on it.
    QString reopenReadOnly();
    // A record dialog shown on such a file: its title says so, its fields and buttons take no
    // input, a confirmation that reaches it stores nothing; "Storno" then closes it.
    static void ExpectOpenForReading(QDialog* Dialog);
    bool execute(const QString& sql) const;
    QVariant scalar(const QString& sql) const;

    std::unique_ptr<frmMain> window;
    std::shared_ptr<cAgenda> agenda;
    std::shared_ptr<cDAODBServices> db;
    QHash<QString, int> id;   // passport IDs by caption; persons under "Jan", "Eva"
    QList<FakeCard*> cards;
    QStringList registered;
};

// The captions of a node's children, none for no node.
QStringList children(const QTreeWidgetItem* node);

// A passport card's value row of a key, null when its list does not show it.
QTreeWidgetItem* valueRow(const QWidget* card, const QString& key);
// Clicks and double-clicks the value row of a key as a clerk does.
void activateRow(QWidget* card, const QString& key);

} // namespace pasporttest
