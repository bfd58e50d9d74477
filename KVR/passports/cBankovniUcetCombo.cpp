/*
 * Keeps an editable combo in step with a shared collection of accounts and turns typed text into a
 * selection. The collection's events add, rename and remove entries, found again by the account ID
 * held as item data. Typing sets a tag, and the check made on leaving the combo looks at the text
 * only while that tag is set. A change of the selection, by hand or by program, comes out as
 * Changed.
 */
#include "KVR/passports/cBankovniUcetCombo.h"

#include "KVRControls/controls/LeaveCheck.h"
#include "KVRZaklad/core/cBankovniUcty.h"
#include "platform/core/prompt/Prompt.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

const QString kEdit = QStringLiteral("EDIT");

} // namespace

cBankovniUcetCombo::cBankovniUcetCombo(QComboBox* Combo, std::function<QString()> Title)
    : QObject(Combo), m_Combo(Combo), m_Title(std::move(Title))
{
    m_Combo->setEditable(true);
    m_Combo->setInsertPolicy(QComboBox::NoInsert);
    // The combo's built-in completer would fill in text while the clerk types; the matching is
    // left to Validate, which also finds a part in the middle of an entry.
    m_Combo->setCompleter(nullptr);
    auto* check = LeaveCheck::Attach(
        m_Combo, [this] { return Validate(); },
        [this] {
            prompt::msgBox(QStringLiteral("Musí být zvolen existující bankovní účet !"), prompt::Buttons::Ok,
                           prompt::Icon::Exclamation, m_Title());
        });
    connect(check, &LeaveCheck::Entered, this, [this] { m_Tag.clear(); });
    // textEdited comes only from the clerk's typing, not from setEditText, so entries set by the
    // program are not checked on leaving.
    connect(m_Combo->lineEdit(), &QLineEdit::textEdited, this, [this] { m_Tag = kEdit; });
    connect(m_Combo, &QComboBox::currentIndexChanged, this, &cBankovniUcetCombo::Changed);
}

cBankovniUcetCombo::~cBankovniUcetCombo() = default;

// "2900456782 / 2010", with its name "2900456782 / 2010 – Účet nájemného".
QString cBankovniUcetCombo::EntryText(const cEntityItem& item) const
{
    const auto& ucet = static_cast<const cBankovniUctyItem&>(item);
    const QString cislo = ucet.Ucet() + QStringLiteral(" / ") + ucet.SmerovyKod();
    const QString nazev = ucet.NazevUctu().trimmed();
    return !m_SNazvem || nazev.isEmpty() ? cislo : cislo + QStringLiteral(" – ") + nazev;
}

void cBankovniUcetCombo::setBankovniUcty(std::shared_ptr<cBankovniUcty> value)
{
    m_Ucty = std::move(value);
    if (!m_Ucty)
        return;
    // The handlers go in before the load, because the combo is filled by the DataLoad that the
    // load raises.
    Connect();
    m_Ucty->LoadData();
}

void cBankovniUcetCombo::Connect()
{
    // The collection outlives the card and keeps its handlers: they go quiet with the card.
    const std::weak_ptr<bool> alive = m_Alive;
    // Wraps a handler so that it runs only while m_Alive exists. The handler holds a weak pointer,
    // since a shared one would keep the flag alive after this object is gone.
    const auto guarded = [alive, this](auto action) {
        return [alive, this, action](auto&&... args) {
            if (alive.lock())
                action(args...);
        };
    };
    m_Ucty->DataLoad.Connect(guarded([this] {
        // The collection is shared, so another window may load it again; a filled combo is left
        // alone, which avoids duplicate entries and keeps the selection.
        if (m_Combo->count() > 0)
            return;
        for (const auto& item : *m_Ucty)
            Append(*item);
    }));
    m_Ucty->NewRecord.Connect(guarded([this](const auto& item, const auto&) { Append(*item); }));
    m_Ucty->ItemChanged.Connect(guarded([this](const auto& item) {
        if (const int index = IndexOf(item->ID()); index >= 0)
            m_Combo->setItemText(index, EntryText(*item));
    }));
    m_Ucty->ItemRemoved.Connect(guarded([this](const auto& item) {
        if (const int index = IndexOf(item->ID()); index >= 0)
            m_Combo->removeItem(index);
    }));
}

void cBankovniUcetCombo::Append(const cEntityItem& item)
{
    m_Combo->addItem(EntryText(item), item.ID());
    // An editable combo takes its first entry by itself; an account is chosen only on purpose.
    if (m_Combo->count() == 1 && m_Combo->currentIndex() == 0) {
        const QSignalBlocker quiet(m_Combo);
        m_Combo->setCurrentIndex(-1);
    }
}

int cBankovniUcetCombo::IndexOf(qint32 ID) const
{
    return m_Combo->findData(ID);
}

qint32 cBankovniUcetCombo::Ucet() const
{
    return m_Combo->currentIndex() >= 0 ? m_Combo->currentData().toInt() : 0;
}

void cBankovniUcetCombo::setUcet(qint32 ID)
{
    m_Combo->setCurrentIndex(ID == 0 ? -1 : IndexOf(ID));
    // With nothing selected, text typed earlier must not stay and look like an account.
    if (m_Combo->currentIndex() < 0)
        m_Combo->setEditText(QString());
    // A long account shows from its start.
    m_Combo->lineEdit()->setCursorPosition(0);
}

bool cBankovniUcetCombo::Validate()
{
    if (m_Tag != kEdit)
        return true;
    const QString typed = m_Combo->currentText();
    if (typed.isEmpty()) {
        m_Tag.clear();
        // Dropping a selection emits Changed through the index signal. When the index is already
        // -1 no such signal comes, so Changed is emitted directly.
        if (m_Combo->currentIndex() >= 0)
            m_Combo->setCurrentIndex(-1);
        else
            emit Changed();
        return true;
    }
    for (int index = 0; index < m_Combo->count(); ++index) {
        // The first match in list order wins: "2010" selects the first entry with that bank code,
        // or with those digits in its number.
        if (m_Combo->itemText(index).contains(typed, Qt::CaseInsensitive)) {
            m_Combo->setCurrentIndex(index);
            // Completes the typed part to the full entry, also when that entry was already the
            // current one.
            m_Combo->setEditText(m_Combo->itemText(index));
            m_Tag.clear();
            return true;
        }
    }
    return false;
}
