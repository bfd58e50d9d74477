/*
 * Lets the clerk pick one coded value with its validity and note, all wording and the column name
 * coming from the texts given at construction. Fill brings a record into the fields, Checks guards
 * "OK", and Write puts the fields back into the record.
 */
#include "KVR/passports/cKodDlg.h"

#include "KVR/session/cFieldKeys.h"
#include "KVRControls/controls/MaskEdBox.h"
#include "KVRZaklad/core/entity/cEntityItem.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

cKodDlg::cKodDlg(const Texts& texts, QWidget* parent) : cUnitRecordDialog(texts.Name, texts.Caption, parent), m_Texts(texts)
{
    m_Kod = new QComboBox(this);
    m_Kod->setObjectName(texts.ComboName);
    // The position becomes the stored code, so reordering the entries would change the meaning of
    // records already saved.
    for (int code = 0; code < texts.Entries.size(); ++code)
        m_Kod->addItem(texts.Entries[code], code);
    m_Kod->setCurrentIndex(texts.DefaultEntry);
    cFieldKeys::Install(m_Kod, cFieldKeys::Mode::Text);
    QGridLayout* layout = LayOut(1);
    auto* label = new QLabel(texts.Label, this);
    label->setObjectName(QStringLiteral("Label1"));
    label->setBuddy(m_Kod);
    layout->addWidget(label, 0, 0);
    layout->addWidget(m_Kod, 0, 1, 1, 2);
    TabsFrom(m_Kod);
    resize(376, 170);
}

bool cKodDlg::Checks()
{
    if (m_Kod->currentIndex() < 0)
        return Refuse(m_Kod, m_Texts.Missing, m_Texts.Title);
    return CheckPlatiOd(m_Texts.Title);
}

void cKodDlg::Fill(cEntityItem& Item)
{
    // A code outside the list selects nothing: "OK" then asks for one.
    m_Kod->setCurrentIndex(m_Kod->findData(Item.Value(m_Texts.Column).toInt()));
    FillPlati(Item);
}

void cKodDlg::Write(cEntityItem& Item)
{
    // With no entry chosen this would write 0, the code of the first entry, so Checks has to pass
    // first.
    Item.SetValue(m_Texts.Column, m_Kod->currentData().toInt());
    WritePlati(Item);
}
