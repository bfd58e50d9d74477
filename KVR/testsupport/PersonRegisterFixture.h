#pragma once
// The main window on a copy of the sample agenda "Ukázková správa", with the person register
// and the passport windows registered, as a clerk opens it.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <gtest/gtest.h>
#include <memory>

class cAgenda;
class cDAODBServices;
class frmMain;
class frmNajemnici;
class frmNajemniciDlg;
class QTreeWidget;
class QWidget;

namespace persontest {

// Opens the agenda's file again as on a disk that can only be read; the message the agenda gives.
QString ReopenReadOnly(frmMain& Window, const std::shared_ptr<cAgenda>& Agenda, std::shared_ptr<cDAODBServices>& Db);
// A card or dialog shown on such a file: its title says so, only the Working buttons take a
// click, and its boxes take no input.
void ExpectShownForReading(QWidget* Card, const QStringList& Working = {QStringLiteral("cmdStorno")});
// The row of the list made current and clicked, as the clerk's click does.
void ClickRow(QTreeWidget* List, int Row);

class PersonRegister : public ::testing::Test {
protected:
    // Where the main window is whole: a case's file may know it only by name.
    PersonRegister();
    ~PersonRegister() override;
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Logs the administrator (user 1) in on a fresh system database, as the program's start does.
    void loginAdministrator();
    // Opens the register through the menu item Evidence > "&Osoby".
    frmNajemnici* openRegister();
    // The active child window as a person card, or null.
    frmNajemniciDlg* activeCard() const;
    QVariant scalar(const QString& sql, const QVariantList& parameters = {}) const;
    bool execute(const QString& sql, const QVariantList& parameters = {}) const;
    // The ID of the first person whose display name begins so.
    int personID(const QString& nazev) const;
    // The register's current row's column.
    QVariant current(frmNajemnici* list, const QString& field) const;
    // The agenda opened again on its file as on a disk that can only be read; the message it gives.
    QString reopenReadOnly();
    // The first flat rented with no end passes on 31.12.2026 from its tenant to another person,
    // whom its passport already names; all zero when the agenda gives no such flat.
    struct Predani {
        int byt = 0;
        int former = 0;
        int next = 0;
    };
    Predani flatPassesAtTheYearsEnd() const;

    std::unique_ptr<frmMain> window;
    std::shared_ptr<cAgenda> agenda;
    std::shared_ptr<cDAODBServices> db;
};

} // namespace persontest
