/*
 * Edits one kind of service in a modal form. The constructor lays out the fields and fills the
 * lists, setDruhSluzby copies an item into them, and cmdOK_Click checks the entries and writes
 * them back. The item is not touched until all checks have passed, so a cancelled dialog leaves it
 * as it was. The choice of settlement method decides which extra list is visible, and with it the
 * place of the note and the height of the dialog. The search for duplicates needs the collection
 * from setDruhy.
 */
#include "KVR/rent/frmDruhySluzebDlg.h"

#include "KVR/helpers/modUtils.h"
#include "KVR/rent/RentTabOrder.h"
#include "KVR/session/cFieldKeys.h"
#include "KVRControls/controls/ucTextBox.h"
#include "KVRZaklad/rent/cDruhySluzeb.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/widgets/fit/TextRoom.h"
#include "platform/widgets/twips/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

namespace {

// Without a width the widget is only moved, as with the check box at 1230 + 1200 = 2430; with a
// width but no height it takes the height of its size hint.
void DruhySluzebDlgPlace(QWidget* w, int left, int top, int width = 0, int height = 0)
{
    w->move(twips::toPixels(left), twips::toPixels(top));
    if (width > 0)
        w->resize(twips::toPixels(width), height > 0 ? twips::toPixels(height) : w->sizeHint().height());
}

// The column of the fields and their right edge: the labels take the room their texts need.
constexpr int kField = 1230;
// Other measures follow from these two: a full field is 4005 - 1230 = 2775 twips wide, the buttons
// start at 4005 + 225 = 4230, and the dialog is 5565 wide.
constexpr int kRight = 4005;

// The caption beside the meter type or the kind of area the settlement takes.
const QString kTypMeridla = QStringLiteral("typ měřidla:");
const QString kPlocha = QStringLiteral("plocha:");

// The entry whose item data equals the value, -1 when none.
int DruhySluzebDlgIndex(const QComboBox* combo, int value)
{
    return combo->findData(value);
}

} // namespace

frmDruhySluzebDlg::frmDruhySluzebDlg(QWidget* parent) : CodeBookDialog(parent)
{
    setObjectName(QStringLiteral("frmDruhySluzebDlg"));
    setWindowTitle(QStringLiteral("Druh položky"));
    // Sets the text 30 twips below the given top, so a caption and its field can share one number,
    // as 480 for the name.
    const auto label = [this](const char* text, int top) {
        auto* l = new QLabel(QString::fromUtf8(text), this);
        DruhySluzebDlgPlace(l, 120, top + 30);
        return l;
    };
    const auto text = [this](const char* name, int maxLength) {
        auto* t = new ucTextBox(this);
        t->setObjectName(QString::fromLatin1(name));
        t->setMaxLength(maxLength);
        return t;
    };
    const auto list = [this](const char* name) {
        auto* c = new QComboBox(this);
        c->setObjectName(QString::fromLatin1(name));
        cFieldKeys::Install(c, cFieldKeys::Mode::Text);
        return c;
    };
    label("Kód", 120);
    m_txtKod = text("txtKod", 4);
    DruhySluzebDlgPlace(m_txtKod, kField, 120, 735, 285);
    m_chkUse = new QCheckBox(QStringLiteral("Používat"), this);
    m_chkUse->setObjectName(QStringLiteral("chkUse"));
    m_chkUse->setToolTip(QStringLiteral("Pokud je zaškrtnuto, je druh služby používán"));
    DruhySluzebDlgPlace(m_chkUse, kField + 1200, 150);
    cFieldKeys::Install(m_chkUse, cFieldKeys::Mode::Text);
    label("Název:", 480);
    m_txtNazev = text("txtNazev", 50);
    DruhySluzebDlgPlace(m_txtNazev, kField, 480, kRight - kField, 285);
    label("Zkratka:", 840);
    m_txtNazevShort = text("txtNazevShort", 20);
    DruhySluzebDlgPlace(m_txtNazevShort, kField, 840, kRight - kField, 285);
    label("Použití:", 1320);
    m_cboPouziti = list("cboPouziti");
    DruhySluzebDlgPlace(m_cboPouziti, kField, 1320, kRight - kField, 315);
    m_lblVyuctovani = label("Vyúčtování", 1830);
    m_cboVyuctovani = list("cboVyuctovani");
    DruhySluzebDlgPlace(m_cboVyuctovani, kField, 1800, kRight - kField, 315);
    m_lblVyuctovaniSub = label("Měřidlo:", 2175);
    m_lblVyuctovaniSub->setObjectName(QStringLiteral("lblVyuctovaniSub"));
    // As wide as the longer of its captions in the dialog's font, which the twips did not foresee.
    int sirka = twips::toPixels(kField - 150);
    for (const QString& text : {kTypMeridla, kPlocha})
        sirka = std::max(sirka, fit::TextRoom::ElidedWidth(m_lblVyuctovaniSub->font(), text));
    m_lblVyuctovaniSub->resize(sirka, m_lblVyuctovaniSub->sizeHint().height());
    m_cboTypMeridla = list("cboTypMeridla");
    DruhySluzebDlgPlace(m_cboTypMeridla, kField, 2160, kRight - kField, 315);
    // Takes the same place as the meter list; cboVyuctovani_Click never shows both.
    m_cboTypPlochy = list("cboTypPlochy");
    DruhySluzebDlgPlace(m_cboTypPlochy, kField, 2160, kRight - kField, 315);
    m_lblPoznamka = label("Poznámka:", 2490);
    m_txtPoznamka = new QPlainTextEdit(this);
    m_txtPoznamka->setObjectName(QStringLiteral("txtPoznamka"));
    m_txtPoznamka->setTabChangesFocus(true);
    cFieldKeys::Install(m_txtPoznamka, cFieldKeys::Mode::Text);
    DruhySluzebDlgPlace(m_txtPoznamka, 120, 2760, kRight - 120, 975);
    m_cmdOK = OKButton("cmdOK", QStringLiteral("OK"));
    DruhySluzebDlgPlace(m_cmdOK, kRight + 225, 120, 1215, 375);
    auto* cmdStorno = StornoButton("cmdStorno");
    DruhySluzebDlgPlace(cmdStorno, kRight + 225, 600, 1215, 375);
    RentTabOrder({m_txtKod, m_chkUse, m_txtNazev, m_txtNazevShort, m_cboPouziti, m_cboVyuctovani, m_cboTypMeridla,
                 m_cboTypPlochy, m_txtPoznamka, m_cmdOK, cmdStorno});

    // Here the item data equals the index, and setDruhSluzby relies on that by using the stored
    // value as the index. A new entry has to keep to it.
    m_cboPouziti->addItem(QStringLiteral("neurčeno"), 0);
    m_cboPouziti->addItem(QStringLiteral("přímá platba"), 1);
    m_cboPouziti->addItem(QStringLiteral("záloha"), 2);
    m_cboPouziti->setCurrentIndex(0);
    // These values start at 1, so index and value differ and a stored type is looked up by its
    // data.
    m_cboTypMeridla->addItem(QStringLiteral("Studená voda"), 1);
    m_cboTypMeridla->addItem(QStringLiteral("Teplá voda"), 2);
    m_cboTypMeridla->addItem(QStringLiteral("Topení"), 3);
    m_cboTypMeridla->addItem(QStringLiteral("Elektroměry"), 4);
    m_cboTypMeridla->addItem(QStringLiteral("Plynoměry"), 5);
    m_cboTypMeridla->setCurrentIndex(-1);
    m_cboTypPlochy->addItem(QStringLiteral("celková"), 1);
    m_cboTypPlochy->addItem(QStringLiteral("podlahová"), 2);
    m_cboTypPlochy->addItem(QStringLiteral("započitatelná (TUV)"), 3);
    m_cboTypPlochy->addItem(QStringLiteral("Započitatelná (teplo)"), 4);
    // Index 1 is the entry with value 2, the same default that setDruhSluzby takes for an unknown
    // area.
    m_cboTypPlochy->setCurrentIndex(1);
    // Filling the list on the next line can already raise this signal, so the labels, both extra
    // lists and the note must exist by now.
    connect(m_cboVyuctovani, &QComboBox::currentIndexChanged, this, &frmDruhySluzebDlg::cboVyuctovani_Click);
    cDruhySluzeb::FillComboVyuctovani(*m_cboVyuctovani);
    m_chkUse->setChecked(true);
    setFixedWidth(twips::toPixels(kRight + 225 + 1215 + 120));
    // Sets the layout even if filling the list raised no change of index.
    cboVyuctovani_Click();

    connect(m_cmdOK, &QPushButton::clicked, this, &frmDruhySluzebDlg::cmdOK_Click);
}

frmDruhySluzebDlg::~frmDruhySluzebDlg() = default;

void frmDruhySluzebDlg::cboVyuctovani_Click()
{
    // No choice becomes -1, because toInt on missing data gives 0, which could pass for a method.
    const int metoda = m_cboVyuctovani->currentIndex() < 0 ? -1 : m_cboVyuctovani->currentData().toInt();
    const bool meridla = metoda == kvrDruhSluzbyVyuctovani_MeridlaPomer || metoda == kvrDruhSluzbyVyuctovani_MeridlaPrimo;
    const bool plocha = metoda == kvrDruhSluzbyVyuctovani_Plocha;
    m_lblVyuctovaniSub->setText(meridla ? kTypMeridla : kPlocha);
    m_lblVyuctovaniSub->setVisible(meridla || plocha);
    m_cboTypMeridla->setVisible(meridla);
    m_cboTypPlochy->setVisible(plocha);
    // The note closes the gap when the extra row is hidden: its top is 2160 + 600 = 2760 twips
    // with the row and 1800 + 600 = 2400 without. The caption above it moves between 2520 and
    // 2160.
    if (meridla || plocha) {
        m_txtPoznamka->move(m_txtPoznamka->x(), m_cboTypMeridla->y() + twips::toPixels(600));
        m_lblPoznamka->move(m_lblPoznamka->x(), m_lblVyuctovaniSub->y() + twips::toPixels(315));
    } else {
        m_txtPoznamka->move(m_txtPoznamka->x(), m_cboVyuctovani->y() + twips::toPixels(600));
        m_lblPoznamka->move(m_lblPoznamka->x(), m_lblVyuctovani->y() + twips::toPixels(300));
    }
    // QRect::bottom is the last row inside the rectangle, hence the 1. In twips the height comes
    // to 2760 + 975 + 120 = 3855 with the extra row and 3495 without.
    setFixedHeight(m_txtPoznamka->geometry().bottom() + 1 + twips::toPixels(120));
}

void frmDruhySluzebDlg::setDruhSluzby(std::shared_ptr<cDruhySluzebItem> value)
{
    m_DruhSluzby = std::move(value);
    // Null only lets go of the item and leaves the fields as they are; frmDruhySluzeb::Edit does
    // this after the dialog has closed.
    if (!m_DruhSluzby)
        return;
    modUtils::Log().Frame(QStringLiteral("frmDruhySluzebDlg.DruhSluzby[Set]"), [&] {
        const cDruhySluzebItem& item = *m_DruhSluzby;
        m_txtKod->setText(item.Kod());
        m_txtNazev->setText(item.Nazev());
        m_txtNazevShort->setText(item.NazevShort());
        m_chkUse->setChecked(item.Use());
        // A use outside 0 to 2 leaves the list without a choice.
        m_cboPouziti->setCurrentIndex(item.Pouziti() >= 0 && item.Pouziti() <= 2 ? item.Pouziti() : -1);
        // A change of index runs cboVyuctovani_Click through the signal, so the layout follows the
        // loaded method.
        m_cboVyuctovani->setCurrentIndex(DruhySluzebDlgIndex(m_cboVyuctovani, item.Vyuctovani()));
        m_txtPoznamka->setPlainText(item.Poznamka());
        const int plocha = DruhySluzebDlgIndex(m_cboTypPlochy, item.Typ_plochy());
        m_cboTypPlochy->setCurrentIndex(plocha < 0 ? 1 : plocha);
        m_cboTypMeridla->setCurrentIndex(DruhySluzebDlgIndex(m_cboTypMeridla, item.Typ_meridla()));
    });
}

void frmDruhySluzebDlg::cmdOK_Click()
{
    // Returns nothing, so "return refuse(...)" shows the message, moves the focus and leaves the
    // dialog open, all in one statement.
    const auto refuse = [this](const char* text, QWidget* field) {
        prompt::msgBox(QString::fromUtf8(text), prompt::Buttons::Ok, prompt::Icon::Exclamation, QStringLiteral("Služby"));
        field->setFocus();
    };
    // The code is stored without blanks around it: "05 " is the code "05".
    const QString kod = m_txtKod->Text().trimmed();
    if (kod.isEmpty())
        return refuse("Musí být zadán kód druhu služby !", m_txtKod);
    if (m_txtNazev->Text().trimmed().isEmpty())
        return refuse("Musí být zadán název druhu služby !", m_txtNazev);
    // Goes into both searches so that an edited kind is not reported as its own duplicate; a new
    // one passes 0.
    const int id = m_DruhSluzby ? m_DruhSluzby->ID() : 0;
    // A code held by another kind is refused outright, while a repeated name below is only
    // questioned. Without a collection both checks are skipped.
    if (const auto jiny = m_Druhy ? m_Druhy->JinyKodu(kod, id) : nullptr) {
        prompt::msgBox(QStringLiteral("Kód „%1“ má již druh „%2“. Zadejte jiný kód.").arg(kod, jiny->KodNazev()), prompt::Buttons::Ok,
                       prompt::Icon::Exclamation, QStringLiteral("Služby"));
        m_txtKod->setFocus();
        return;
    }
    if (const auto jiny = m_Druhy ? m_Druhy->JinyNazvu(m_txtNazev->Text(), id) : nullptr)
        if (prompt::msgBox(QStringLiteral("Druh „%1“ je již v číselníku. Uložit přesto další druh téhož názvu ?").arg(jiny->KodNazev()),
                           prompt::Buttons::YesNo, prompt::Icon::Question, QStringLiteral("Služby"), 2)
            != prompt::Answer::Yes) {
            m_txtNazev->setFocus();
            return;
        }
    // Made only after the last check, so a refused entry leaves no half-filled item behind for the
    // caller.
    if (!m_DruhSluzby)
        m_DruhSluzby = std::make_shared<cDruhySluzebItem>();
    cDruhySluzebItem& item = *m_DruhSluzby;
    item.setKod(kod);
    item.setNazev(m_txtNazev->Text());
    item.setNazevShort(m_txtNazevShort->Text());
    item.setUse(m_chkUse->isChecked());
    item.setPouziti(m_cboPouziti->currentData().toInt());
    // A stored method the list does not know is kept as it was.
    if (m_cboVyuctovani->currentIndex() >= 0)
        item.setVyuctovani(m_cboVyuctovani->currentData().toInt());
    // No choice is stored as 0. As no entry carries 0, setDruhSluzby shows it as no choice again.
    // Both extra lists are stored even while hidden.
    item.setTyp_meridla(m_cboTypMeridla->currentIndex() < 0 ? 0 : m_cboTypMeridla->currentData().toInt());
    item.setTyp_plochy(m_cboTypPlochy->currentData().toInt());
    item.setPoznamka(m_txtPoznamka->toPlainText());
    // Comes last: each early return above keeps the dialog open with the typed values.
    Confirm();
}
