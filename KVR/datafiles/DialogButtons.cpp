/*
 * Builds a default button and a cancel button in one row and returns both. The caller connects ok
 * itself, because only the cancel button is wired here.
 */
#include "KVR/datafiles/DialogButtons.h"

#include <QBoxLayout>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

DialogButtons AddDialogButtons(QDialog* dialog, const QString& okText, const char* okName, const char* cancelName)
{
    auto* ok = new QPushButton(okText, dialog);
    ok->setObjectName(QLatin1String(okName));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Storno"), dialog);
    cancel->setObjectName(QLatin1String(cancelName));
    auto* box = new QDialogButtonBox(dialog);
    box->addButton(ok, QDialogButtonBox::AcceptRole);
    box->addButton(cancel, QDialogButtonBox::RejectRole);
    // With no box layout on the dialog the cast gives null, and the row stays a child outside any
    // layout.
    if (auto* layout = qobject_cast<QBoxLayout*>(dialog->layout()))
        layout->addWidget(box);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    return {ok, cancel};
}
