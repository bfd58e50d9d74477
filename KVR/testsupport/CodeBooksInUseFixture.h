#pragma once
// The main window on a copy of the sample agenda with the sample's system database (its SIPO
// codes): the code books money hangs on, and the refusals of an entry in use.
#include "KVR/app/frmMain.h"
#include "KVR/session/cAgenda.h"
#include "KVR/shell/cKVRApplication.h"
#include "KVR/testsupport/PersonRegisterFixture.h"
#include "KVR/testsupport/SystemDbFixture.h"
#include "KVRZaklad/core/bulk/BulkDatabase.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/testsupport/TestHome.h"
#include "tools/samplegen/lib/SampleAddressBook.h"

#include <QTreeWidget>

namespace persontest {

class CodeBooksInUseFixture : public PersonRegister {
protected:
    void SetUp() override
    {
        PersonRegister::SetUp();
        system = systemdbtest::NewSystemDb();
        QString error;
        ASSERT_TRUE(samplegen::NaplnSystemovouDatabazi(system->DatabaseName(), &error)) << error.toStdString();
        ASSERT_TRUE(window->KVRAppl().setDAOSystemDB(system));
        kvrtest::prompt().clear();
    }

    jet::Database& Data() const { return BulkDatabase::Of(agenda->DataDBConnection()); }
    int Count(const QString& sql, const QVariant& value) const { return scalar(sql, {value}).toInt(); }

    // The refusal for these uses, as "popis: počet" lines in the order the book counts them.
    static QString Refusal(const QStringList& uses)
    {
        return QStringLiteral("Záznam nelze odstranit, je použit:\r\n") + uses.join(QStringLiteral("\r\n"));
    }

    // Selects the list's row whose column 1 reads the code.
    static QTreeWidgetItem* Select(QTreeWidget* list, const QString& code)
    {
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            if (QTreeWidgetItem* row = list->topLevelItem(i); row->text(1) == code) {
                list->setCurrentItem(row);
                row->setSelected(true);
                return row;
            }
        return nullptr;
    }

    std::shared_ptr<cDAODBServices> system;
};

} // namespace persontest
