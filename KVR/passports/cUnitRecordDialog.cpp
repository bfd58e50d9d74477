/*
 * Moves one record between its entity item and the dialog's controls, in both directions. setItem
 * fills the controls; accept checks them and commits through the store, passing Write as a
 * callback that works on the held item. A refused commit leaves the dialog open for another try.
 */
#include "KVR/passports/cUnitRecordDialog.h"

#include "KVRControls/controls/MaskEdBox.h"
#include "KVRZaklad/core/entity/cEntityItem.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

void cUnitRecordDialog::setItem(ItemPtr Item)
{
    m_Item = std::move(Item);
    if (!m_Item)
        ItemReleased();
    if (m_Item && (!m_Item->NewRecord() || FillsNew()))
        Fill(*m_Item);
}

void cUnitRecordDialog::accept()
{
    if (ForReading() || !Checks())
        return;
    // An item made here stays in m_Item after a refused commit, so the next OK writes into the
    // same one instead of making another.
    if (!m_Item)
        m_Item = NewItem();
    // Where NewItem gives null as well, nothing is committed and the dialog still closes as
    // confirmed.
    if (m_Item && !m_Store.Commit(m_Item.get(), [this] { Write(*m_Item); })) {
        // Refused for its time (another record of the day, an overlap not taken): the start is
        // what the clerk mends.
        if (txtDatum(0))
            txtDatum(0)->setFocus();
        return;
    }
    cOkStornoDialog::accept();
}

void cUnitRecordDialog::FillPlati(const cEntityItem& Item)
{
    // A new item's dates are only the entity's defaults: its boxes start empty.
    if (Item.NewRecord())
        setPlati(QVariant(), QVariant());
    else
        setPlati(Item.Value(QStringLiteral("PlatiOd")), Item.Value(QStringLiteral("PlatiDo")));
    setPoznamka(Item.Value(QStringLiteral("Poznamka")));
}

void cUnitRecordDialog::WritePlati(cEntityItem& Item) const
{
    Item.SetValue(QStringLiteral("PlatiOd"), PlatiOd());
    Item.SetValue(QStringLiteral("PlatiDo"), PlatiDo());
    Item.SetValue(QStringLiteral("Poznamka"), PoznamkaHodnota());
}

QGridLayout* cUnitRecordDialog::LayOut(int PlatiSpan, const QString& PlatiName)
{
    auto* layout = new QGridLayout(this);
    QGroupBox* plati = BuildPlati();
    plati->setObjectName(PlatiName);
    // With PlatiSpan 2 the frame covers columns 0 and 1 of rows 1 to 3, and the note and the
    // buttons share columns 2 and 3.
    layout->addWidget(plati, 1, 0, 3, PlatiSpan);
    layout->addWidget(BuildPoznamkaLabel(), 1, PlatiSpan, 1, 2);
    layout->addWidget(BuildPoznamka(), 2, PlatiSpan, 1, 2);
    layout->addWidget(cmdOK, 3, PlatiSpan);
    layout->addWidget(cmdStorno, 3, PlatiSpan + 1);
    layout->setColumnStretch(PlatiSpan, 1);
    layout->setColumnStretch(PlatiSpan + 1, 1);
    return layout;
}

void cUnitRecordDialog::TabsFrom(QWidget* After)
{
    const QList<QWidget*> chain{After, txtDatum(0), txtDatum(1), txtPoznamka(), cmdOK, cmdStorno};
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}
