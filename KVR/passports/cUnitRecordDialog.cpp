#include "KVR/passports/cUnitRecordDialog.h"

#include "KVRZaklad/core/entity/cEntityItem.h"

void cUnitRecordDialog::setItem(ItemPtr Item)
{
    m_Item = std::move(Item);
    if (m_Item && (!m_Item->NewRecord() || FillsNew()))
        Fill(*m_Item);
}

void cUnitRecordDialog::accept()
{
    if (!Checks())
        return;
    if (!m_Item)
        m_Item = NewItem();
    if (m_Item)
        Write(*m_Item);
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
