/*
 * Shows one room-position coefficient in a modal dialog and stores it in the code book. PridejDo
 * starts the dialog without an item and UpravV hands it the collection's own item; in both,
 * cmdOK_Click writes the fields into the item the dialog holds. The dialog itself does not save:
 * the two static functions look at CloseStyle() after exec() and call SaveData on the collection
 * when it is 1. An item has to be set before exec(), because OK creates a new one when none is
 * there.
 */
#include "KVR/codebooks/frmVlivPolohyMistnostiDlg.h"

#include "KVR/helpers/modUtils.h"
#include "KVR/session/cFieldKeys.h"
#include "KVRControls/controls/ucTextBox.h"
#include "KVRZaklad/units/cVlivPolohyMistnosti.h"
#include "KVRZaklad/units/cVlivPolohyMistnostiItem.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbFormat.h"
#include "platform/widgets/cursor/cBusyCursor.h"
#include "platform/widgets/twips/Twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Room for "Ochlazované stěny:" in the system's font.
constexpr int kFieldLeft = 2040;

// findData returns -1 for a value the combo does not list. The first entry is then chosen, so the
// combo never stands empty and currentData() has a value to give when OK reads it.
void Select(QComboBox* combo, int value)
{
    const int index = combo->findData(value);
    combo->setCurrentIndex(index >= 0 ? index : 0);
}

} // namespace

frmVlivPolohyMistnostiDlg::frmVlivPolohyMistnostiDlg(QWidget* parent) : CodeBookDialog(parent)
{
    setObjectName(QStringLiteral("frmVlivPolohyMistnostiDlg"));
    setWindowTitle(QStringLiteral("Vliv polohy místnosti"));
    setFixedSize(twips::toPixels(7830), twips::toPixels(3135));
    auto* frame = new QGroupBox(QStringLiteral("Nastavení"), this);
    frame->setGeometry(twips::toPixels(120), twips::toPixels(120), twips::toPixels(7575), twips::toPixels(2415));
    // Nothing lays out the frame, so each caption is sized to its text here. The two extra pixels
    // lower it against the field placed at the same twip position, which brings the two texts
    // closer to one line.
    const auto label = [frame](const char* text, int left, int top) {
        auto* l = new QLabel(QString::fromUtf8(text), frame);
        l->move(twips::toPixels(left), twips::toPixels(top) + 2);
        l->adjustSize();
    };
    label("Poloha:", 240, 480);
    label("Podlaží:", 240, 840);
    label("Ochlazované stěny:", 240, 1200);
    label("Koeficient:", 240, 1920);
    label("Poznámka:", 4200, 480);
    m_cboPoloha = new QComboBox(frame);
    m_cboPoloha->setObjectName(QStringLiteral("cboPoloha"));
    m_cboPoloha->setGeometry(twips::toPixels(kFieldLeft), twips::toPixels(480), twips::toPixels(2040), twips::toPixels(315));
    m_cboPoloha->addItem(QStringLiteral("Střední"), kvrVlivPolohyPoloha_Stredni);
    m_cboPoloha->addItem(QStringLiteral("Nárožní"), kvrVlivPolohyPoloha_Narozni);
    m_cboPodlazi = new QComboBox(frame);
    m_cboPodlazi->setObjectName(QStringLiteral("cboPodlazi"));
    m_cboPodlazi->setGeometry(twips::toPixels(kFieldLeft), twips::toPixels(840), twips::toPixels(2040), twips::toPixels(315));
    m_cboPodlazi->addItem(QStringLiteral("Podstřešní"), kvrVlivPolohyPodlazi_Podstresni);
    m_cboPodlazi->addItem(QStringLiteral("Přízemí (podsklepený)"), kvrVlivPolohyPodlazi_Prizemi);
    m_cboPodlazi->addItem(QStringLiteral("Střední"), kvrVlivPolohyPodlazi_Stredni);
    const auto number = [frame](const char* name, int top) {
        auto* box = new ucTextBox(frame);
        box->setObjectName(QString::fromLatin1(name));
        box->setNumericOnly(true);
        box->setAlignment(2);
        box->setGeometry(twips::toPixels(kFieldLeft), twips::toPixels(top), twips::toPixels(615), twips::toPixels(285));
        return box;
    };
    m_txtOchlSteny = number("txtOchlSteny", 1200);
    // A new row starts with one cooled wall; setVlivPolohyItem overwrites this when an existing
    // row is opened.
    m_txtOchlSteny->setText(QStringLiteral("1"));
    m_chkSever = new QCheckBox(QStringLiteral("Sever:"), frame);
    m_chkSever->setObjectName(QStringLiteral("chkSever"));
    m_chkSever->setLayoutDirection(Qt::RightToLeft);
    // Right-to-left layout puts the box after its caption, at the right end of the widget. The
    // width is 2040 + 300 - 240 = 2100 twips, so from 240 it ends at 2340 and the box stands at
    // the left edge of the field column.
    m_chkSever->setGeometry(twips::toPixels(240), twips::toPixels(1560), twips::toPixels(kFieldLeft + 300 - 240), twips::toPixels(285));
    m_txtKoeficient = number("txtKoeficient", 1920);
    m_txtPoznamka = new QLineEdit(frame);
    m_txtPoznamka->setObjectName(QStringLiteral("txtPoznamka"));
    m_txtPoznamka->setGeometry(twips::toPixels(4200), twips::toPixels(720), twips::toPixels(3135), twips::toPixels(1455));
    m_txtPoznamka->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The casts give the initializer list a single element type, which the differing widget
    // classes could not agree on by themselves.
    for (QWidget* field : {static_cast<QWidget*>(m_cboPoloha), static_cast<QWidget*>(m_cboPodlazi),
                           static_cast<QWidget*>(m_chkSever), static_cast<QWidget*>(m_txtPoznamka)})
        cFieldKeys::Install(field, cFieldKeys::Mode::Text);
    m_cmdOK = OKButton("cmdOK", QStringLiteral("OK"));
    m_cmdOK->setGeometry(twips::toPixels(5160), twips::toPixels(2640), twips::toPixels(1215), twips::toPixels(375));
    m_cmdClose = StornoButton("cmdClose");
    m_cmdClose->setGeometry(twips::toPixels(6480), twips::toPixels(2640), twips::toPixels(1215), twips::toPixels(375));
    setTabOrder(m_cboPoloha, m_cboPodlazi);
    setTabOrder(m_cboPodlazi, m_txtOchlSteny);
    setTabOrder(m_txtOchlSteny, m_chkSever);
    setTabOrder(m_chkSever, m_txtKoeficient);
    setTabOrder(m_txtKoeficient, m_txtPoznamka);
    setTabOrder(m_txtPoznamka, m_cmdOK);
    setTabOrder(m_cmdOK, m_cmdClose);

    connect(m_cmdOK, &QPushButton::clicked, this, &frmVlivPolohyMistnostiDlg::cmdOK_Click);
}

frmVlivPolohyMistnostiDlg::~frmVlivPolohyMistnostiDlg() = default;

// The item is shared and not copied, so what OK writes later reaches every holder of the same
// object. With null the fields keep what they showed.
void frmVlivPolohyMistnostiDlg::setVlivPolohyItem(std::shared_ptr<cVlivPolohyMistnostiItem> value)
{
    m_Item = std::move(value);
    if (!m_Item)
        return;
    Select(m_cboPoloha, m_Item->Poloha());
    Select(m_cboPodlazi, m_Item->Podlazi());
    m_txtOchlSteny->setText(QString::number(m_Item->OchlSteny()));
    m_chkSever->setChecked(m_Item->Sever());
    // OK reads this text back, so the two shown decimals are what the item receives: 1.234 is
    // shown as 1.23 and written as 1.23.
    m_txtKoeficient->setText(vb::Format(m_Item->Koeficient(), QStringLiteral("0.00")));
    m_txtPoznamka->setText(m_Item->Poznamka());
}

// Confirm() runs only when the logged frame reports that its body succeeded; otherwise the dialog
// stays open with what was typed.
void frmVlivPolohyMistnostiDlg::cmdOK_Click()
{
    const bool written = modUtils::Log().Frame(QStringLiteral("frmVlivPolohyMistnostiDlg.cmdOK_Click"), [&] {
        if (!m_Item)
            m_Item = std::make_shared<cVlivPolohyMistnostiItem>();
        m_Item->setPoloha(m_cboPoloha->currentData().toInt());
        m_Item->setPodlazi(m_cboPodlazi->currentData().toInt());
        m_Item->setOchlSteny(vb::CLng(m_txtOchlSteny->Text()));
        m_Item->setSever(m_chkSever->isChecked());
        m_Item->setKoeficient(vb::CSng(m_txtKoeficient->Text()));
        m_Item->setPoznamka(m_txtPoznamka->text());
    });
    if (written)
        Confirm();
}

void frmVlivPolohyMistnostiDlg::PridejDo(cVlivPolohyMistnosti& Kniha, QWidget* Parent, const QString& Source)
{
    frmVlivPolohyMistnostiDlg dialog(Parent);
    modUtils::Log().Frame(Source, [&] {
        dialog.exec();
        if (dialog.CloseStyle() != 1)
            return;
        // Created after exec() returns, so the busy cursor covers the saving and not the time the
        // user spends in the dialog.
        const cBusyCursor busy;
        const auto item = dialog.VlivPolohyItem();
        // The new item is passed along without a key. If saving fails, it is removed under the key
        // it carries by then, so the collection does not go on listing a row the file lacks.
        if (!Kniha.SaveData(QString(), item))
            Kniha.Remove(item->Key());
    });
    dialog.setVlivPolohyItem(nullptr);
}

void frmVlivPolohyMistnostiDlg::UpravV(cVlivPolohyMistnosti& Kniha, const QString& Key, QWidget* Parent,
                                       const QString& Source, cAgenda* Agenda)
{
    frmVlivPolohyMistnostiDlg dialog(Parent);
    modUtils::Log().Frame(Source, [&] {
        const auto item = Kniha.Item(Key);
        if (!item)
            return;
        dialog.setVlivPolohyItem(item);
        // Comes after the fields are filled and before exec(), so the dialog already has its
        // reading state when it appears. Agenda may be null here, as it is by default.
        dialog.OpenForReading(Agenda);
        dialog.exec();
        if (dialog.CloseStyle() != 1)
            return;
        const cBusyCursor busy;
        // The key is enough: the dialog wrote into the very object the collection holds.
        Kniha.SaveData(item->Key());
    });
    dialog.setVlivPolohyItem(nullptr);
}
