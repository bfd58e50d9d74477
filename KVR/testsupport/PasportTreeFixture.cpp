/*
 * Fills a fresh data file with persons, passports and tenancies, puts the main window on it and
 * gives tests ways to find and click what the window shows. Set-up registers the window openers
 * before the window loads and hands over the agenda only once the rows are in. The `id` map ties
 * the inserts together, since later rows look up their parent or tenant there by name. The command
 * registry is shared by the whole process, so tear-down takes back the names gathered in
 * `registered`.
 */
#include "KVR/testsupport/PasportTreeFixture.h"

#include "KVR/app/frmMain.h"
#include "KVR/passports/modPasporty.h"
#include "KVR/session/cAgenda.h"
#include "KVR/session/cPropertyFields.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVR/testsupport/ClosingRegister.h"
#include "KVR/testsupport/DataFileFixture.h"
#include "KVR/testsupport/PersonRegisterFixture.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/jet/Database.h"
#include "platform/core/jet/EngineMessages.h"
#include "platform/core/jet/SqlLiteral.h"
#include "platform/testsupport/TestHome.h"

#include <QApplication>
#include <cerrno>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace pasporttest {

PasportTree::PasportTree() = default;
PasportTree::~PasportTree() = default;

void PasportTree::SetUp()
{
    // TearDown goes by this list alone: a command registered for a test must be added to it, or it
    // outlives the test.
    registered << cmd::frmPripojeniDat << cmd::frmPasportsTree << cmd::frmPasportExplorer
               << cmd::frmPasportDomu << cmd::frmPasportBytu << cmd::frmPasportProstor;
    // Must precede Load, which may offer this dialog; ClosingRegister rejects itself, so loading
    // does not wait for a clerk.
    cCommandRegistry::instance().Register(cmd::frmPripojeniDat,
                                          [](IMainWindow& main) { return new ClosingRegister(main.Window()); });
    modPasporty::RegisterWindows();
    window = std::make_unique<frmMain>();
    ASSERT_TRUE(window->Load());
    window->resize(1000, 750);
    db = std::make_shared<cDAODBServices>();
    ASSERT_TRUE(db->Init(datafiletest::NewDataFile(QStringLiteral("Stromy.mdb"))));
    agenda = std::make_shared<cAgenda>();
    ASSERT_TRUE(agenda->setDAODataDB(db));

    const auto person = [&](const char* key, const char* prijmeni, const char* jmeno) {
        ASSERT_TRUE(execute(QStringLiteral("INSERT INTO Najemnici (TypPoplatnika, Prijmeni, Jmeno) VALUES (1, %1, %2)")
                                .arg(jet::textLiteral(QString::fromUtf8(prijmeni)), jet::textLiteral(QString::fromUtf8(jmeno)))));
        // The highest ID is the row just inserted as long as IDs grow and nothing else writes to
        // this file.
        id[QString::fromLatin1(key)] = scalar(QStringLiteral("SELECT Max(ID) FROM Najemnici")).toInt();
    };
    person("Jan", "Novák", "Jan");
    person("Eva", "Nováková", "Eva");
    // Parents must be inserted before their children: an unknown caption gives parent ID 0 instead
    // of an error. A null `parent` is stored as Null and puts the passport at the top, as with
    // "Garáž".
    const auto passport = [&](const char* caption, const QVariant& level, const char* parent, const QVariant& type,
                              int poradi, const QVariant& najemce = QVariant()) {
        const QVariant parentId = parent ? QVariant(id.value(QString::fromUtf8(parent))) : QVariant();
        ASSERT_TRUE(db->Execute(QStringLiteral("INSERT INTO Pasporty (Caption, Level, ParentID, PasportType, Poradi, Najemce) "
                                               "VALUES (?, ?, ?, ?, ?, ?)"),
                                {QString::fromUtf8(caption), level, parentId, type, poradi, najemce}))
            << db->ErrorDescription().toStdString();
        id[QString::fromUtf8(caption)] = scalar(QStringLiteral("SELECT Max(ID) FROM Pasporty")).toInt();
    };
    passport("Dům Lipová 1", 3, nullptr, 1, 1);
    passport("Blok Jih", 2, nullptr, 0, 2);
    passport("Garáž", 5, nullptr, 2, 3);
    passport("1. patro", 4, "Dům Lipová 1", 4, 1);
    passport("Sklep", 4, "Dům Lipová 1", 4, 2);
    passport("Byt 1", 5, "1. patro", 2, 1, id["Jan"]);
    passport("Prostor 2", 5, "1. patro", 3, 2);
    passport("Byt 3", 5, "1. patro", QVariant(), 3, 9999);
    passport("Dům Jižní 5", 3, "Blok Jih", 1, 1);
    // Adds tenancy rows only and leaves the Najemce column of Pasporty alone. So Prostor 2 has a
    // row for Eva from 2019-05-01 but no tenant in its passport, and Byt 3 has a row for Jan while
    // its passport names 9999.
    const auto tenancy = [&](const char* unit, const char* person, const char* from) {
        ASSERT_TRUE(db->Execute(QStringLiteral("INSERT INTO Najemce (Pasport, Najemnik, PlatiOd) VALUES (?, ?, ?)"),
                                {id[QString::fromUtf8(unit)], id[QString::fromLatin1(person)],
                                 QDate::fromString(QString::fromLatin1(from), Qt::ISODate)}));
    };
    tenancy("Byt 1", "Jan", "2024-01-01");
    tenancy("Byt 3", "Jan", "2020-01-01");
    tenancy("Prostor 2", "Eva", "2019-05-01");
    // Set before the window receives the agenda, so the window works with this value from the
    // start.
    agenda->DataProperties()->setValue(QStringLiteral("PasShowNajemce"), -1);
    window->setAgenda(agenda);
    window->NastavProstredi();
    window->show();
    // Drops messages raised during set-up, so shown() gives just those the test itself causes.
    kvrtest::prompt().clear();
}

void PasportTree::TearDown()
{
    // The window goes first, while its openers are still registered and the agenda and data file
    // are still held by the fixture.
    window.reset();
    for (const QString& name : registered)
        cCommandRegistry::instance().Unregister(cmd::Find(name));
}

// Call it after SetUp, whose own registrations come first. Three of the four names are already in
// `registered`; frmLevelVlastnosti is the new one, and adding it here is what lets TearDown remove
// it.
void PasportTree::registerCards()
{
    for (const cCommandName name : {cmd::frmPasportDomu, cmd::frmPasportBytu, cmd::frmPasportProstor, cmd::frmLevelVlastnosti}) {
        registered << name;
        // The opener captures the fixture, so it must not stay registered after the test. `cards`
        // keeps plain pointers: it neither owns the cards nor learns when one is deleted.
        cCommandRegistry::instance().Register(name, [this, name](IMainWindow&) {
            auto* card = new FakeCard;
            card->setObjectName(name);
            cards.append(card);
            return card;
        });
    }
}

QWidget* PasportTree::openTree()
{
    window->RunMenuCommand(QStringLiteral("mnuSpravaOpen"));
    QWidget* child = window->ActiveChild();
    return child && child->objectName() == cmd::frmPasportsTree ? child : nullptr;
}

// Searches all subwindows, not just the active one, so the tree is found even with a card in front
// of it. Gives null when the tree window is not open.
QTreeWidget* PasportTree::tree() const
{
    for (QMdiSubWindow* sub : window->MdiArea()->subWindowList()) {
        if (sub->widget() && sub->widget()->objectName() == cmd::frmPasportsTree)
            return sub->widget()->findChild<QTreeWidget*>(QStringLiteral("tvwPasport"));
    }
    return nullptr;
}

// Needs an open tree window, because the iterator cannot take a null tree. It walks all levels,
// collapsed ones too, and compares the key kept in column 0 under UserRole, not the caption.
QTreeWidgetItem* PasportTree::node(const QString& key) const
{
    for (QTreeWidgetItemIterator it(tree()); *it; ++it) {
        if ((*it)->data(0, Qt::UserRole).toString() == key)
            return *it;
    }
    return nullptr;
}

QString PasportTree::reopenReadOnly()
{
    // `db` goes by reference: the old connection is released and the member then holds the
    // reopened one.
    return persontest::ReopenReadOnly(*window, agenda, db);
}

void PasportTree::ExpectOpenForReading(QDialog* Dialog)
{
    persontest::ExpectShownForReading(Dialog);
    // Calls accept() directly, past the disabled buttons; the dialog must refuse it and stay
    // visible, which leaves "Storno" as the way out.
    Dialog->accept();
    EXPECT_TRUE(Dialog->isVisible());
    Dialog->findChild<QPushButton*>(QStringLiteral("cmdStorno"))->click();
}

QStringList PasportTree::shown() const
{
    return kvrtest::prompt().texts();
}

bool PasportTree::execute(const QString& sql) const
{
    return db->Execute(sql);
}

// A failed query, an empty result and a Null all end up as 0 after toInt(), so callers cannot tell
// them apart that way.
QVariant PasportTree::scalar(const QString& sql) const
{
    const auto rs = db->OpenRecordset(sql, 4);
    return rs && !rs->isEOF() ? rs->value(0) : QVariant();
}

QStringList children(const QTreeWidgetItem* node)
{
    QStringList all;
    for (int i = 0; node && i < node->childCount(); ++i)
        all << node->child(i)->text(0);
    return all;
}

QTreeWidgetItem* valueRow(const QWidget* card, const QString& key)
{
    const auto* list = card->findChild<QTreeWidget*>(QStringLiteral("lvwPolozky"));
    for (int i = 0; list && i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->data(0, Qt::UserRole).toString() == key)
            return list->topLevelItem(i);
    return nullptr;
}

// Works on the viewport, since visualItemRect gives viewport coordinates and the view takes its
// mouse events there. The point is computed once, so the row must not move between the click and
// the double-click.
void activateRow(QWidget* card, const QString& key)
{
    auto* list = card->findChild<QTreeWidget*>(QStringLiteral("lvwPolozky"));
    QTreeWidgetItem* row = valueRow(card, key);
    ASSERT_TRUE(row) << key.toStdString();
    list->setCurrentItem(row);
    const QPoint at = list->visualItemRect(row).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

} // namespace pasporttest
