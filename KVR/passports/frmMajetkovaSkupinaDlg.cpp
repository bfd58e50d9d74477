/*
 * Edits one property-group assignment, whose code is put together from the chosen group, the house
 * number and the object number. Fill splits a stored code into the boxes and Write joins them
 * again, so both must agree on the positions. Between them, leaving a number box pads or restores
 * it, choosing a group may fill the description, and Checks refuses incomplete input.
 */
#include "KVR/passports/frmMajetkovaSkupinaDlg.h"

#include "KVR/session/cAgenda.h"
#include "KVR/session/cAgendaData.h"
#include "KVR/session/cFieldKeys.h"
#include "KVRControls/controls/LeaveCheck.h"
#include "KVRControls/controls/MaskEdBox.h"
#include "KVRControls/controls/ucTextBox.h"
#include "KVRZaklad/units/cMajetkovaSkupinaItem.h"
#include "KVRZaklad/units/cMajetkoveSkupiny.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

const QString kSkupinaTitle = QStringLiteral("Majetková skupina");

ucTextBox* SkupinaBox(QWidget* parent, const QString& Name, int MaxLength, bool Centred)
{
    auto* box = new ucTextBox(parent);
    box->setObjectName(Name);
    box->setMaxLength(MaxLength);
    box->setOwnLocalMenu(false);
    if (Centred)
        box->setAlignment(2);
    return box;
}

} // namespace

frmMajetkovaSkupinaDlg::frmMajetkovaSkupinaDlg(cAgenda& Agenda, QWidget* parent)
    : cUnitRecordDialog(QStringLiteral("frmMajetkovaSkupinaDlg"), kSkupinaTitle, parent), m_Skupiny(Agenda.Data().MajetkoveSkupiny())
{
    auto* frame1 = new QGroupBox(kSkupinaTitle, this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    m_Skupina = new QComboBox(frame1);
    m_Skupina->setObjectName(QStringLiteral("cboSkupina"));
    // Without the code book the list stays empty, and Checks then refuses the record for want of a
    // group.
    if (m_Skupiny)
        m_Skupiny->FillComboBox(*m_Skupina, false);
    cFieldKeys::Install(m_Skupina, cFieldKeys::Mode::Text);
    // Connected only after the list is filled: adding the first item to a combo box already
    // changes its index, and GroupRule reads m_Popis, which is created further down.
    connect(m_Skupina, &QComboBox::currentIndexChanged, this, [this] { GroupRule(); });
    m_Dum = SkupinaBox(frame1, QStringLiteral("txtCisloDomu"), 3, true);
    m_Objekt = SkupinaBox(frame1, QStringLiteral("txtObjekt"), 2, true);
    m_Dum->setFixedWidth(45);
    m_Objekt->setFixedWidth(45);
    // The focus is in the line edit inside the control, so the check is attached to that child.
    // The restore value is read at the moment of leaving, so one set after construction counts.
    LeaveCheck::Attach(m_Dum->findChild<QLineEdit*>(), [this] { return Pad(m_Dum, 3, m_DumRestore); });
    LeaveCheck::Attach(m_Objekt->findChild<QLineEdit*>(), [this] { return Pad(m_Objekt, 2, m_ObjektRestore); });
    auto* row1 = new QHBoxLayout(frame1);
    row1->addWidget(m_Skupina);
    row1->addWidget(m_Dum);
    row1->addWidget(m_Objekt);
    row1->addStretch();

    auto* frame2 = new QGroupBox(QStringLiteral("Popis"), this);
    frame2->setObjectName(QStringLiteral("Frame2"));
    m_Popis = SkupinaBox(frame2, QStringLiteral("txtPopis"), 50, false);
    (new QHBoxLayout(frame2))->addWidget(m_Popis);

    QGridLayout* layout = LayOut(1, QStringLiteral("Frame3"));
    layout->addWidget(frame1, 0, 0);
    layout->addWidget(frame2, 0, 1, 1, 2);
    setTabOrder(m_Skupina, m_Dum);
    setTabOrder(m_Dum, m_Objekt);
    setTabOrder(m_Objekt, m_Popis);
    TabsFrom(m_Popis);
    resize(460, 220);
}

frmMajetkovaSkupinaDlg::~frmMajetkovaSkupinaDlg() = default;

// Returns true when the box may be left. With length 3, "7" becomes "0007" and its right three
// characters give "007"; with length 2, "5" becomes "05".
bool frmMajetkovaSkupinaDlg::Pad(ucTextBox* Box, int Length, const QString& Restore)
{
    const QString text = Box->Text();
    if (text.size() >= Length)
        return true;
    // Restored or padded, the focus stays once; the next attempt passes.
    Box->setText(text.isEmpty() ? Restore : (QString(Length, u'0') + text).right(Length));
    return false;
}

void frmMajetkovaSkupinaDlg::setCisloDomu(const QString& value)
{
    if (m_Dum->Text().isEmpty())
        m_Dum->setText(value);
    // The opener's number becomes the restore value even when the box keeps another number.
    m_DumRestore = value;
}

void frmMajetkovaSkupinaDlg::setCisloObjektu(const QString& value)
{
    if (m_Objekt->Text().isEmpty())
        m_Objekt->setText(value);
    // Here the restore value is what the box now shows: a box with "12" that is offered "05" keeps
    // "12" and also restores "12".
    m_ObjektRestore = m_Objekt->Text();
}

void frmMajetkovaSkupinaDlg::GroupRule()
{
    // A description that is already there is never replaced, so choosing another group later
    // leaves it alone.
    if (m_Skupina->currentIndex() < 0 || !m_Popis->Text().isEmpty() || !m_Skupiny)
        return;
    if (const auto skupina = m_Skupiny->FindItem(m_Skupina->currentData().toInt(), QString()))
        m_Popis->setText(skupina->Popis());
}

bool frmMajetkovaSkupinaDlg::Checks()
{
    if (m_Skupina->currentIndex() < 0)
        return Refuse(m_Skupina, QStringLiteral("Musí být zvolena hlavní majetková skupina !"), kSkupinaTitle);
    // Tested here as well as on leaving, because an empty box with an empty restore value is still
    // empty after Pad.
    if (m_Dum->Text().size() < 3)
        return Refuse(m_Dum, QStringLiteral("Číslo domu musí být dlouhé 3 znaky !"), kSkupinaTitle);
    if (m_Objekt->Text().size() < 2)
        return Refuse(m_Objekt, QStringLiteral("Musí být zadáno číslo objektu na 2 místa !"), kSkupinaTitle);
    if (!PlatiOd().isValid())
        return Refuse(txtDatum(0), QStringLiteral("Musí být zadáno platné počáteční datum přidělení majetkové skupiny !"),
                      kSkupinaTitle);
    return true;
}

void frmMajetkovaSkupinaDlg::Fill(cEntityItem& Item)
{
    auto& skupina = static_cast<cMajetkovaSkupinaItem&>(Item);
    // The code "100705" splits into group character "1", house "007" and object "05". The group
    // itself is chosen by its stored number, not by that character.
    m_Dum->setText(skupina.Kod().mid(1, 3));
    m_Objekt->setText(skupina.Kod().mid(4));
    FillPlati(Item);
    m_Popis->setText(skupina.Popis());
    // Set last, so that GroupRule, run by the change of index, finds the item's own description
    // and fills only an empty one. A group missing from the list gives index -1, which Checks
    // refuses.
    m_Skupina->setCurrentIndex(m_Skupina->findData(skupina.Skupina()));
}

void frmMajetkovaSkupinaDlg::Write(cEntityItem& Item)
{
    auto& skupina = static_cast<cMajetkovaSkupinaItem&>(Item);
    // The first character of the group's text in the list opens the code, so group text "1...",
    // house "007" and object "05" give "100705".
    skupina.setKod(m_Skupina->currentText().left(1) + m_Dum->Text() + m_Objekt->Text());
    skupina.setSkupina(m_Skupina->currentData().toInt());
    WritePlati(Item);
    skupina.setPopis(m_Popis->Text());
}
