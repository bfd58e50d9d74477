/*
 * Shows the resident-count records of one passport in a list and supplies the base window with
 * what is particular to them: the columns, the cell texts, the edit dialog and the storing calls.
 * The base keeps the collection handed in through Hold, and PocetObyvatel() casts it back to its
 * real type for the overrides. The co-residents button stands apart from that cycle and opens a
 * separate window registered under the passport's number.
 */
#include "KVR/passports/frmPocetObyvatel.h"

#include "KVR/helpers/modUtils.h"
#include "KVR/passports/frmPocetObyvatelDlg.h"
#include "KVR/passports/frmSpolubydlici.h"
#include "KVR/passports/modPasportKarta.h"
#include "KVR/shell/IMainWindow.h"
#include "KVR/shell/cMultiForms.h"
#include "KVRZaklad/persons/cPocetObyvatel.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/vb/VbFormat.h"
#include "platform/widgets/cursor/cBusyCursor.h"
#include "platform/widgets/twips/Twips.h"

#include <QPushButton>
#include <QTreeWidget>

namespace {

// The lookup, the window's own ID and ShowChild must share this kind; with differing values an
// open window would not be found and a second one would appear.
const QString kSpolubydliciKind = QStringLiteral("PASBYTSPOLUBYDLICI");

// The five columns stand in the order in which RowTexts delivers its five texts, so a column added
// or moved here needs the same change there.
cUnitRecordWindow::Member PocetObyvatelMember()
{
    cUnitRecordWindow::Member member;
    member.Frame = {cmd::frmPocetObyvatel, QStringLiteral("lvwPocty"),
                    {{QString(), QString(), 0, false},
                     // Wide enough for their headers in the program's font.
                     {QStringLiteral("Počet obyvatel"), QString(), 1560, false, true},
                     {QStringLiteral("Osoby na výtah"), QString(), 1560, false, true},
                     {QStringLiteral("Platí od"), QStringLiteral("PlatiOd"), 1080, false, true},
                     {QStringLiteral("Platí do"), QStringLiteral("PlatiDo"), 1080, false, true}},
                    4140, 6705, true, 2550};
    member.RemoveTitle = QStringLiteral("Počet obyvatel");
    // A new record is listed last until the window is opened again.
    member.Ordered = false;
    member.HandlesCleared = true;
    return member;
}

// One decimal for display only: 2 is shown as 2.0, while the record keeps its full value.
QString PocetObyvatelCislo(float Value)
{
    return vb::Format(QVariant(double(Value)), QStringLiteral("#0.0"));
}

} // namespace

frmPocetObyvatel::frmPocetObyvatel(IMainWindow& Main, cAgenda& Agenda, QWidget* parent)
    : cUnitRecordWindow(Main, PocetObyvatelMember(), parent), m_Agenda(Agenda)
{
    setWindowTitle(QStringLiteral("Počet obyvatel"));
    m_Spolubydlici = new QPushButton(QStringLiteral("&Spolubydlící"), this);
    m_Spolubydlici->setObjectName(QStringLiteral("cmdSpolubydlici"));
    m_Spolubydlici->resize(cmdAdd()->size());
    connect(m_Spolubydlici, &QPushButton::clicked, this, &frmPocetObyvatel::cmdSpolubydlici_Click);
    setFocusProxy(List());
    const QList<QWidget*> chain{List(), cmdAdd(), cmdEdit(), cmdRemove(), cmdClose(), m_Spolubydlici};
    // Each step links a widget to its predecessor, so six widgets give five links and the
    // co-residents button comes last, after Close.
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

void frmPocetObyvatel::setPocetObyvatel(std::shared_ptr<cPocetObyvatel> value)
{
    Hold(std::move(value));
}

void frmPocetObyvatel::setPasportNebyt(bool value)
{
    if (value)
        m_Spolubydlici->setVisible(false);
}

// Needs a held collection, as the pointer is dereferenced unchecked; code that can run earlier
// tests Collection() first, as the button's handler does.
cPocetObyvatel& frmPocetObyvatel::PocetObyvatel() const
{
    return static_cast<cPocetObyvatel&>(*Collection());
}

void frmPocetObyvatel::resizeEvent(QResizeEvent* event)
{
    cUnitRecordWindow::resizeEvent(event);
    // Placed after the base has handled the resize, so that x follows the Add button's current
    // position. At 96 dots per inch 1560 twips are 104 pixels.
    m_Spolubydlici->move(cmdAdd()->x(), twips::toPixels(1560));
}

QStringList frmPocetObyvatel::RowTexts(const cEntityItem& Item) const
{
    const auto& zaznam = static_cast<const cPocetObyvatelItem&>(Item);
    return {QStringLiteral(" "), PocetObyvatelCislo(zaznam.PocetObyvatel()), PocetObyvatelCislo(zaznam.OsobyVytah()),
            DatumBunka(zaznam.PlatiOd(), false), DatumBunka(zaznam.PlatiDo(), false)};
}

std::unique_ptr<cUnitRecordDialog> frmPocetObyvatel::NewDialog()
{
    return std::make_unique<frmPocetObyvatelDlg>(m_Agenda, this);
}

bool frmPocetObyvatel::StoreNew(const ItemPtr& Item)
{
    return PocetObyvatel().UlozZaznam(cPocetObyvatel::Typed(Item), true);
}

bool frmPocetObyvatel::StoreEdited(const ItemPtr& Item)
{
    return PocetObyvatel().UlozZaznam(cPocetObyvatel::Typed(Item), false);
}

// The dialog changes the further-persons rows in their collection at once, while the counts wait
// in its boxes until Write. Abandoning the edit therefore has to reload only those rows.
void frmPocetObyvatel::EditAbandoned(const ItemPtr& Item)
{
    PocetObyvatel().NactiOsobySluzby(cPocetObyvatel::Typed(Item));
}

void frmPocetObyvatel::cmdSpolubydlici_Click()
{
    if (!Collection())
        return;
    const QString ident = QString::number(PocetObyvatel().Pasport());
    if (QWidget* open = m_Main.MultiForms().Item(cMultiForms::MakeKey(kSpolubydliciKind, ident))) {
        modPasportKarta::BringForward(open);
        return;
    }
    const cBusyCursor busy(this);
    modUtils::Log().Frame(Source("cmdSpolubydlici_Click"), [&] {
        auto window = std::make_unique<frmSpolubydlici>(m_Main);
        window->setMultiFormID(cMultiForms::MakeKey(kSpolubydliciKind, ident));
        window->setSpolubydlici(PocetObyvatel().Spolubydlici());
        window->setWindowTitle(QStringLiteral("Spolubydlící - ") + m_PasportCaption);
        if (!window->LoadData()) {
            // The failed window is destroyed before the message appears; the return below leaves
            // only the lambda.
            window.reset();
            prompt::msgBox(QStringLiteral("Nelze načíst tabulku dalších obyvatel bytu !"), prompt::Buttons::Ok,
                           prompt::Icon::Exclamation, QStringLiteral("Chyba"));
            return;
        }
        modPasportKarta::ShowChild(m_Main, window.release(), kSpolubydliciKind, ident);
    });
}
