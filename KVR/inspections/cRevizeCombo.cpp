/*
 * Checks what was typed into an editable combo box when the user leaves it, and supplies the
 * checks and fillers for the type, person and firm boxes. Typing sets a mark; focus-out then calls
 * Leave, which runs the rule and clears the mark when it passes, while a refusal sends the focus
 * back. The static helpers keep no state of their own and work on the box's text, current index
 * and item data. The two Sleduj methods subscribe to the collections, so later loads and new
 * entries reach the box.
 */
#include "KVR/inspections/cRevizeCombo.h"

#include "KVR/helpers/DoCmd.h"
#include "KVRVystupy/inspections/cRevizeFiltr.h"
#include "KVRVystupy/inspections/cRevizeOsoby.h"
#include "KVRVystupy/inspections/cRevizeTypy.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "platform/core/jet/SqlLiteral.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"
#include "platform/widgets/keys/KeyCodes.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

namespace {

// The number beside a type is its inspection interval; a bare "(48)" told the clerk nothing.
QString RevizeComboTyp(const cRevizeTypyItem& type)
{
    return QStringLiteral("%1 (lhůta %2 měs.)").arg(type.Nazev()).arg(type.Lhuta());
}

// The default user role holds the type's ID, so the plain name needs a role of its own; the
// visible text cannot serve, as it also carries the interval.
constexpr int kTypNazevRole = Qt::UserRole + 1;

void RevizeComboNastavTyp(QComboBox* box, int index, const cRevizeTypyItem& type)
{
    box->setItemText(index, RevizeComboTyp(type));
    box->setItemData(index, type.Nazev(), kTypNazevRole);
}

void RevizeComboPridejTyp(QComboBox* box, const cRevizeTypyItem& type)
{
    // Added blank with the ID as its data; the caption and name then come from the same helper
    // that a later change of the type uses.
    box->addItem(QString(), type.ID());
    RevizeComboNastavTyp(box, box->count() - 1, type);
}

} // namespace

// The box is the QObject parent, so this object is deleted together with it.
cRevizeCombo::cRevizeCombo(QComboBox* Box, Rule OnLeave) : QObject(Box), m_Box(Box), m_Rule(std::move(OnLeave))
{
    Box->installEventFilter(this);
    // Only an editable box has a line edit, so the box must be made editable before Attach;
    // otherwise nothing sets the mark and the rule never runs.
    if (QLineEdit* edit = Box->lineEdit()) {
        edit->installEventFilter(this);
        // textEdited reports the user's typing and not setText, so filling the box from code
        // leaves it unmarked.
        connect(edit, &QLineEdit::textEdited, this, [this] { m_Marked = true; });
    }
}

cRevizeCombo* cRevizeCombo::Attach(QComboBox* Box, Rule OnLeave)
{
    return new cRevizeCombo(Box, std::move(OnLeave));
}

QComboBox* cRevizeCombo::Create(QWidget* Parent, const char* Name)
{
    auto* box = new QComboBox(Parent);
    box->setObjectName(QString::fromLatin1(Name));
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    // Must follow setEditable, which installs a default completer together with the line edit.
    box->setCompleter(nullptr);
    return box;
}

QString cRevizeCombo::TypNazev(const QComboBox* Box)
{
    const int index = Box->currentIndex();
    return index >= 0 ? Box->itemData(index, kTypNazevRole).toString() : QString();
}

bool cRevizeCombo::Leave()
{
    // A call that arrives while the rule is running passes at once, so a message box shown by the
    // rule cannot start the same check again.
    if (!m_Marked || m_Checking)
        return true;
    m_Checking = true;
    const bool ok = m_Rule(m_Box);
    m_Checking = false;
    if (ok)
        m_Marked = false;
    return ok;
}

bool cRevizeCombo::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
        // Each visit starts unmarked, so only text typed during it is checked. A focus return
        // while the rule still runs, as after its message box, keeps the mark.
        if (!m_Checking)
            m_Marked = false;
        break;
    case QEvent::FocusOut:
        if (m_Marked && !m_Checking && !Leave()) {
            const QPointer<QComboBox> box = m_Box;
            // The focus is still moving while this event is delivered, so the return is queued for
            // the event loop; the guarded pointer covers a box deleted in the meantime.
            QTimer::singleShot(0, m_Box, [box] {
                if (box)
                    box->setFocus();
            });
        }
        break;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            int ascii = kvrkeys::Return;
            DoCmd::KeyPressFilter(ascii, false);
            return true;
        }
        break;
    }
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

int cRevizeCombo::IndexContaining(const QComboBox* Box, const QString& Text)
{
    // The first match in box order wins, not the best one: with "Plynový kotel" at 0 and "Plyn" at
    // 1, typing "plyn" gives 0. Empty text would match entry 0, so callers deal with it
    // beforehand.
    for (int i = 0; i < Box->count(); ++i)
        if (Box->itemText(i).contains(Text, Qt::CaseInsensitive))
            return i;
    return -1;
}

bool cRevizeCombo::VyberTyp(QComboBox* Box, const QString& Title)
{
    const QString text = Box->currentText();
    // Empty text is accepted and means that no type is chosen.
    if (text.isEmpty()) {
        Box->setCurrentIndex(-1);
        return true;
    }
    const int index = IndexContaining(Box, text);
    if (index < 0) {
        prompt::msgBox(QStringLiteral("Musí být vybrán nebo zadán platný název typu zařízení!"), prompt::Buttons::Ok,
                       prompt::Icon::Exclamation, Title);
        return false;
    }
    Box->setCurrentIndex(index);
    Box->setEditText(Box->itemText(index));
    return true;
}

// Returns true on each path, so this rule never holds the focus.
bool cRevizeCombo::VyberOsobu(QComboBox* Box, cRevizeOsoby& Osoby)
{
    const QString text = Box->currentText();
    if (text.isEmpty())
        return true;
    const int index = IndexContaining(Box, text);
    if (index >= 0) {
        Box->setCurrentIndex(index);
        Box->setEditText(Box->itemText(index));
        return true;
    }
    // Adding to cRevizeOsoby refills the bound boxes; put the typed text back.
    Osoby.PridejOsobu(text);
    Box->setEditText(text);
    return true;
}

void cRevizeCombo::NaplnFirmy(QComboBox* Box, cADODBRecordset& Dodavatele)
{
    Box->clear();
    // The loop moves through a clone, so the moves are not made on the recordset the caller passed
    // in.
    const auto rows = Dodavatele.Clone();
    if (!rows || rows->RecordCount() <= 0)
        return;
    for (rows->MoveFirst(); !rows->isEOF(); rows->MoveNext()) {
        const auto row = rows->innerRecordset();
        Box->addItem(vb::CStr(vb::Nz(row->value(QStringLiteral("Nazev")), QString())), row->value(QStringLiteral("ID")));
    }
    // A combo box selects its first entry by itself when it is filled; this leaves the firm
    // unchosen.
    Box->setCurrentIndex(-1);
}

bool cRevizeCombo::VyberFirmu(QComboBox* Box, cADODBRecordset& Dodavatele)
{
    const QString text = Box->currentText();
    // Text that still equals the chosen firm's caption is not searched again, so the choice cannot
    // jump to another firm with a similar name.
    if (text.isEmpty() || FirmaID(Box) != 0)
        return true;
    // Escaped so that * ? # [ in the text match themselves.
    const QString pattern = jet::likePattern(text, jet::LikeSyntax::Ado);
    // Tried in this order: start of the name, any part of it, the whole ICO, start of the contact
    // person. For "Nova", the firm "Nova servis" is taken before "Stavby Nova", whichever stands
    // first in the list.
    const QStringList criteria{
        QStringLiteral("Nazev LIKE %1").arg(jet::textLiteral(pattern + u'%')),
        QStringLiteral("Nazev LIKE %1").arg(jet::textLiteral(u'%' + pattern + u'%')),
        QStringLiteral("ICO = %1").arg(jet::textLiteral(text)),
        QStringLiteral("KontaktniOsoba LIKE %1").arg(jet::textLiteral(pattern + u'%')),
    };
    for (const QString& criterion : criteria) {
        if (Dodavatele.RecordCount() <= 0)
            break;
        // The criterion before this one ran to the end of the rows, so each search has to start
        // again from the first.
        Dodavatele.MoveFirst();
        Dodavatele.Find(criterion, 0, 1);
        if (Dodavatele.isEOF())
            continue;
        NastavFirmu(Box, vb::CLng(vb::Nz(Dodavatele.innerRecordset()->value(QStringLiteral("ID")), 0)));
        return true;
    }
    prompt::msgBox(QStringLiteral("Adresa nebyla v seznamu nalezena ! Vyberte existující adresu !"), prompt::Buttons::Ok,
                   prompt::Icon::Exclamation, QStringLiteral("Revizní firma"));
    return false;
}

int cRevizeCombo::FirmaID(const QComboBox* Box)
{
    const int index = Box->currentIndex();
    // Typing changes the text but not the current index, which may still point at the firm picked
    // earlier; the two must agree before the ID counts.
    if (index < 0 || Box->itemText(index) != Box->currentText())
        return 0;
    return Box->itemData(index).toInt();
}

void cRevizeCombo::NastavFirmu(QComboBox* Box, int ID)
{
    // An ID without an entry gives -1 too, so it clears the selection just as 0 does.
    const int index = ID == 0 ? -1 : Box->findData(ID);
    Box->setCurrentIndex(index);
    if (index >= 0)
        Box->setEditText(Box->itemText(index));
}

void cRevizeCombo::SledujTypy(QComboBox* Box, const std::shared_ptr<cRevizeTypy>& Typy, QObject* Owner)
{
    const QPointer<QComboBox> box = Box;
    const QPointer<QObject> owner = Owner;
    // Weak, because a shared pointer held by a handler of the list's own event would keep the list
    // alive for good.
    const std::weak_ptr<cRevizeTypy> weak = Typy;
    const auto alive = [box, owner] { return box && owner; };
    const auto typed = [](const cEntityCollectionBase::ItemPtr& item) { return cRevizeTypy::Typed(item); };
    Typy->DataLoad.Connect([alive, box, weak] {
        auto typy = weak.lock();
        // Only an empty box is filled, so a repeated load adds no duplicates.
        if (!alive() || !typy || box->count() > 0)
            return;
        for (const auto& item : *typy)
            RevizeComboPridejTyp(box, *cRevizeTypy::Typed(item));
        box->setCurrentIndex(-1);
    });
    Typy->NewRecord.Connect([alive, box, typed](const cEntityCollectionBase::ItemPtr& item, const cEntityCollectionBase::ItemPtr&) {
        if (alive())
            RevizeComboPridejTyp(box, *typed(item));
    });
    Typy->ItemChanged.Connect([alive, box, typed](const cEntityCollectionBase::ItemPtr& item) {
        if (!alive())
            return;
        // Found by ID, since the caption may be the very thing that changed.
        const int index = box->findData(typed(item)->ID());
        if (index >= 0)
            RevizeComboNastavTyp(box, index, *typed(item));
    });
    Typy->ItemDeleted.Connect([alive, box, typed](const cEntityCollectionBase::ItemPtr& item) {
        if (!alive())
            return;
        const int index = box->findData(typed(item)->ID());
        if (index < 0)
            return;
        // Cleared before the entry is removed; otherwise the combo box would move its selection to
        // a neighbouring type that nobody chose.
        if (index == box->currentIndex()) {
            box->setCurrentIndex(-1);
            box->setEditText(QString());
        }
        box->removeItem(index);
    });
}

void cRevizeCombo::SledujOsoby(QComboBox* Box, cRevizeOsoby& Osoby, QObject* Owner)
{
    const QPointer<QComboBox> box = Box;
    const QPointer<QObject> owner = Owner;
    cRevizeOsoby* osoby = &Osoby;
    Osoby.DataLoad.Connect([box, owner, osoby] {
        if (!box || !owner || box->count() > 0)
            return;
        // The box may already show a person before the list is loaded, and adding entries and
        // clearing the index would wipe that text, so it is put back afterwards.
        const QString text = box->currentText();
        for (const auto& item : *osoby)
            box->addItem(item->Osoba());
        box->setCurrentIndex(-1);
        box->setEditText(text);
    });
    Osoby.NewRecord.Connect([box, owner](const cRevizeOsoby::ItemPtr& item, const cRevizeOsoby::ItemPtr&) {
        if (box && owner)
            box->addItem(item->Osoba());
    });
}
