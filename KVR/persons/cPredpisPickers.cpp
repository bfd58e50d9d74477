/*
 * Links three editable combos so that a chosen house fills the unit combo, and a unit's label can
 * carry a tenant name taken from the person register. Text typed for a house or unit sets a tag
 * and is resolved when the focus leaves; the tenant combo has no tag and compares its text with
 * its current row instead. Labels are built while the units load, so the house collection, the
 * person rows and the naming callback have to be in place before a house is chosen. The combos'
 * current indexes hold the selection, and the ID getters read it from there.
 */
#include "KVR/persons/cPredpisPickers.h"

#include "KVR/helpers/modUtils.h"
#include "KVR/persons/frmNajemniciDlg.h"
#include "KVR/persons/modNajemnici.h"
#include "KVR/session/cAgenda.h"
#include "KVR/shell/IMainWindow.h"
#include "KVRControls/controls/LeaveCheck.h"
#include "KVRZaklad/passports/cPasport.h"
#include "KVRZaklad/passports/cPasporty.h"
#include "KVRZaklad/persons/HledaniOsoby.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "platform/core/jet/SqlLiteral.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbLike.h"
#include "platform/core/vb/VbVariant.h"
#include "platform/core/vberror/VbError.h"
#include "platform/widgets/model/RecordsetModel.h"

#include <QComboBox>
#include <QEventLoop>
#include <QLineEdit>
#include <QMdiSubWindow>

namespace {

const QString kPickerEdit = QStringLiteral("EDIT");

// Typed text has to reach the leave check as the user wrote it. Without NoInsert, Enter would add
// it to the list as an entry, and the default completer would complete it in place to some
// existing one.
void PickerCombo(QComboBox* combo)
{
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);
}

// The first entry whose text matches "*typed*" as a pattern, case-blind; -1 for none (also
// for a malformed pattern).
int PickerMatch(const QComboBox* combo, const QString& typed)
{
    for (int i = 0; i < combo->count(); ++i) {
        try {
            // The first hit in list order wins, not the closest: with "112" listed before "12",
            // typing "12" gives the pattern "*12*" and selects "112". Wildcards typed by the user
            // work as such.
            if (vb::Like(combo->itemText(i), u'*' + typed + u'*', true))
                return i;
        } catch (const vb::VbError&) {
            return -1;
        }
    }
    return -1;
}

} // namespace

cPredpisPickers::cPredpisPickers(IMainWindow& Main, QComboBox* Dum, QComboBox* Objekt, QComboBox* Najemnik, QString Source)
    : QObject(Dum), m_Main(Main), m_Dum(Dum), m_Objekt(Objekt), m_Najemnik(Najemnik), m_Source(std::move(Source))
{
    for (QComboBox* combo : {m_Dum, m_Objekt, m_Najemnik})
        PickerCombo(combo);
    auto* dum = LeaveCheck::Attach(m_Dum, [this] { return ValidateDum(); }, [this] {
        Warn(QStringLiteral("Musí být zadáno platné číslo popisné, nebo musí být vybrán existující dům!"));
    });
    // Entering the combo forgets earlier typing, so passing through it without a keystroke is
    // accepted unchecked. The tag is set from textEdited, which the line edit emits for user input
    // but not for setEditText.
    connect(dum, &LeaveCheck::Entered, this, [this] { m_DumTag.clear(); });
    connect(m_Dum->lineEdit(), &QLineEdit::textEdited, this, [this] { m_DumTag = kPickerEdit; });
    connect(m_Dum, &QComboBox::currentIndexChanged, this, [this] { LoadObjekty(); });
    auto* objekt = LeaveCheck::Attach(m_Objekt, [this] { return ValidateObjekt(); }, [this] {
        Warn(QStringLiteral("Musí být vybrán nebo zadán platný název objektu zvoleného domu!"));
    });
    connect(objekt, &LeaveCheck::Entered, this, [this] { m_ObjektTag.clear(); });
    connect(m_Objekt->lineEdit(), &QLineEdit::textEdited, this, [this] { m_ObjektTag = kPickerEdit; });
    // An empty text or one equal to the current row passes without a search. Anything else is
    // looked up in the register, and a miss leads to the offer of a new person.
    LeaveCheck::Attach(m_Najemnik, [this] { return TenantChosen() || ValidateNajemnik(); },
                       [this] { OfferNewPerson(m_Najemnik->currentText()); });
}

cPredpisPickers::~cPredpisPickers() = default;

bool cPredpisPickers::Warn(const QString& Text) const
{
    prompt::msgBox(Text, prompt::Buttons::Ok, prompt::Icon::Exclamation, m_WarnTitle);
    return false;
}

// ---- houses and units

void cPredpisPickers::setPasportyDomy(cPasporty* value)
{
    m_PasportyDomy = value;
    // Filling the combo moves its current index; unblocked, that would run LoadObjekty for a house
    // nobody chose.
    const QSignalBlocker quiet(m_Dum);
    NaplnDomy(m_Dum, value);
}

void cPredpisPickers::NaplnDomy(QComboBox* Dum, cPasporty* Domy)
{
    if (!Domy)
        return;
    for (const auto& dum : *Domy)
        Dum->addItem(vb::CStr(vb::Nz(dum->Caption(), QString())), dum->ID());
    // A combo that was empty makes its first added entry current by itself; this undoes it.
    Dum->setCurrentIndex(-1);
}

// Runs on a change of the house index, including the change to none, which leaves the unit list
// empty.
void cPredpisPickers::LoadObjekty()
{
    // The collection and its connection are set up once, at the first load, and reused for later
    // houses. The house collection must therefore be known before the first house index change.
    if (!m_Objekty) {
        m_Objekty = std::make_unique<cPasporty>();
        m_Objekty->setConnection(m_PasportyDomy ? m_PasportyDomy->Connection() : nullptr);
    }
    m_Objekty->Clear();
    m_Objekt->clear();
    if (m_Dum->currentIndex() < 0 || !m_Objekty->Connection())
        return;
    m_Objekty->NactiObjekty(m_Dum->currentData().toInt());
    // The tenancies must be read before the loop below, because NajemceObjektu hands them to the
    // callback for the units it names.
    if (m_Jmenovany)
        m_Najmy.NactiDum(m_Objekty->Connection(), m_Dum->currentData().toInt());
    const QSignalBlocker quiet(m_Objekt);
    for (const auto& objekt : *m_Objekty) {
        // A unit nobody rents that day is named alone, not with empty brackets.
        const QString nazev = vb::CStr(vb::Nz(objekt->Caption(), QString()));
        const QString najemce = NajemceObjektu(*objekt);
        // The label includes the tenant, so typing part of a tenant's name also finds the unit.
        // Both parts go into one arg call, which keeps a "%1" inside a caption from being
        // replaced. The ID travels as item data.
        m_Objekt->addItem(najemce.isEmpty() ? nazev : QStringLiteral("%1 (%2)").arg(nazev, najemce), objekt->ID());
    }
    m_Objekt->setCurrentIndex(-1);
}

QString cPredpisPickers::NajemceObjektu(const cPasport& Objekt) const
{
    const QString ulozeny = vb::CStr(vb::Nz(Objekt.NajemceCaption(), QString()));
    if (!m_Jmenovany)
        return ulozeny;
    const QVariant jmenovany = m_Jmenovany(m_Najmy, Objekt.ID(), Objekt.Najemce());
    // When the callback agrees with the passport, the stored caption is used and the register is
    // not needed. For a different person the name comes from the tenant combo's row, or is empty
    // if that person is not listed.
    if (jmenovany == Objekt.Najemce())
        return ulozeny;
    const int row = PersonRow(jmenovany);
    return row >= 0 ? m_Najemnik->itemText(row) : QString();
}

bool cPredpisPickers::ValidateDum()
{
    return ValidateTyped(m_Dum, m_DumTag, true);
}

bool cPredpisPickers::ValidateObjekt()
{
    return ValidateTyped(m_Objekt, m_ObjektTag, false);
}

bool cPredpisPickers::ValidateTyped(QComboBox* Combo, QString& Tag, bool EmptyClears)
{
    if (Tag != kPickerEdit)
        return true;
    const QString typed = Combo->currentText();
    if (typed.isEmpty()) {
        Tag.clear();
        // An emptied house takes its units with it; an emptied unit leaves the list as it is.
        const QSignalBlocker quiet(EmptyClears ? nullptr : Combo);
        // For a house the blocker holds null and blocks nothing, so this change reaches
        // LoadObjekty and empties the units. For a unit the signal is held back.
        Combo->setCurrentIndex(-1);
        return true;
    }
    const int found = PickerMatch(Combo, typed);
    if (found < 0)
        return false;
    Tag.clear();
    // For a house this loads the units if the index really changes; resolving to the house already
    // chosen keeps the unit list and its selection.
    Combo->setCurrentIndex(found);
    Combo->setEditText(Combo->itemText(found));
    return true;
}

qint32 cPredpisPickers::DumID() const
{
    // Goes by the index, not the text: while a new house is being typed and not yet resolved, the
    // previous one is still reported.
    return m_Dum->currentIndex() >= 0 ? m_Dum->currentData().toInt() : -1;
}

void cPredpisPickers::setDumID(qint32 value)
{
    // findData gives -1 for an unknown ID, so "none" and "not listed" end the same way, with the
    // text emptied too.
    m_Dum->setCurrentIndex(value == -1 ? -1 : m_Dum->findData(value));
    if (m_Dum->currentIndex() < 0)
        m_Dum->setEditText(QString());
}

qint32 cPredpisPickers::ObjektID() const
{
    // The text is tested as well, because deleting it leaves the index in place until the focus
    // moves on. An emptied unit thus counts as none at once.
    return m_Objekt->currentIndex() >= 0 && !m_Objekt->currentText().isEmpty() ? m_Objekt->currentData().toInt() : -1;
}

void cPredpisPickers::setObjektID(qint32 value)
{
    // Searches the units currently loaded, so the house has to be set first.
    m_Objekt->setCurrentIndex(value == -1 ? -1 : m_Objekt->findData(value));
    if (m_Objekt->currentIndex() < 0)
        m_Objekt->setEditText(QString());
}

QString cPredpisPickers::ObjektNajemce() const
{
    const qint32 id = ObjektID();
    const auto objekt = m_Objekty && id != -1 ? m_Objekty->FindItem(id) : nullptr;
    return objekt ? NajemceObjektu(*objekt) : QString();
}

// ---- tenants

std::shared_ptr<cADODBRecordset> cPredpisPickers::OtevriOsoby(cAgenda& Agenda)
{
    auto rows = std::make_shared<cADODBRecordset>();
    rows->setSource(Agenda.DataDBName());
    rows->setMainConnection(Agenda.DataDBConnection());
    // setNajemnici asks for the rows under this same member name.
    rows->setsDataMember(QStringLiteral("Najemnici"));
    rows->OpenRecordset(QStringLiteral("SELECT * FROM sqlNajemnici;"), adoOpenStatic, adoLockOptimistic);
    return rows;
}

void cPredpisPickers::setNajemnici(std::shared_ptr<cADODBRecordset> value)
{
    m_Najemnici = std::move(value);
    if (!m_Najemnici)
        return;
    const auto rows = m_Najemnici->DataMember(m_Najemnici->sDataMember());
    if (!rows)
        return;
    m_Persons = new RecordsetModel(rows, this);
    m_Najemnik->setModel(m_Persons);
    // Falls back to the first column if the rows have no "Nazev" field.
    m_Najemnik->setModelColumn(qMax(0, rows->fieldIndex(QStringLiteral("Nazev"))));
    // setModel selects the first row by itself; no tenant may be chosen yet.
    m_Najemnik->setCurrentIndex(-1);
}

// Empty text counts as valid, since a tenant is optional. With "Alfa" current and the text cut to
// "Alf", the index still points at the row but the texts differ, so the result is false.
bool cPredpisPickers::TenantChosen() const
{
    const QString text = m_Najemnik->currentText();
    return text.isEmpty() || (m_Najemnik->currentIndex() >= 0 && m_Najemnik->itemText(m_Najemnik->currentIndex()) == text);
}

QVariant cPredpisPickers::NajemceID() const
{
    const auto rows = m_Najemnici ? m_Najemnici->innerRecordset() : nullptr;
    if (!rows || m_Najemnik->currentText().isEmpty() || !TenantChosen())
        return QVariant();
    // The combo index serves directly as the record row, so the model must show the rows
    // unfiltered and in the recordset's own order.
    return rows->value(m_Najemnik->currentIndex(), rows->fieldIndex(QStringLiteral("ID")));
}

void cPredpisPickers::setNajemceID(const QVariant& value)
{
    if (const int row = PersonRow(value); row >= 0)
        SelectPersonRow(row);
}

int cPredpisPickers::PersonRow(const QVariant& ID) const
{
    const auto rows = m_Najemnici ? m_Najemnici->innerRecordset() : nullptr;
    const auto id = vb::isNullOrEmpty(ID) ? std::nullopt : vb::TryCDbl(ID);
    if (!rows || !id)
        return -1;
    const int column = rows->fieldIndex(QStringLiteral("ID"));
    // IDs are compared as doubles, so 12 stored as a whole number matches 12 given as a text or a
    // double.
    for (int row = 0; row < rows->viewCount(); ++row)
        if (rows->value(row, column).toDouble() == *id)
            return row;
    return -1;
}

void cPredpisPickers::SelectPersonRow(int Row)
{
    m_Najemnik->setCurrentIndex(Row);
    m_Najemnik->setEditText(m_Najemnik->itemText(Row));
}

int cPredpisPickers::FindPerson(const QString& Text) const
{
    const auto rows = m_Najemnici ? m_Najemnici->innerRecordset() : nullptr;
    return rows ? HledaniOsoby::NajdiOsobu(*rows, Text) : -1;
}

// Reached only when TenantChosen is false, so the text here is neither empty nor the current
// row's.
bool cPredpisPickers::ValidateNajemnik()
{
    const int row = FindPerson(m_Najemnik->currentText());
    if (row < 0)
        return false;
    SelectPersonRow(row);
    return true;
}

bool cPredpisPickers::OfferNewPerson(const QString& Typed)
{
    const auto answer = prompt::msgBox(QStringLiteral("Nájemník nenalezen ! Vytvořit nového nájemníka ?"),
                                       prompt::Buttons::YesNo, prompt::Icon::Question, QStringLiteral("Nájemník"));
    if (answer != prompt::Answer::Yes)
        return false;
    const auto rows = m_Najemnici ? m_Najemnici->innerRecordset() : nullptr;
    const int idColumn = rows ? rows->fieldIndex(QStringLiteral("ID")) : -1;
    // The highest ID before the card opens marks the border: with 41 as the highest, a row 42
    // found after the refresh is the new person. An empty register starts from 0.
    qint64 before = 0;
    for (int row = 0; rows && row < rows->viewCount(); ++row)
        before = qMax(before, rows->value(row, idColumn).toLongLong());
    QPointer<frmNajemniciDlg> card = modNajemnici::NovaOsoba(m_Main);
    if (!card)
        return false;
    // The dialog that asks is modal: the card comes over it as a modal window of its own.
    QWidget* frame = card->parentWidget();
    // The card leaves its MDI frame before the frame is closed, otherwise it would go down with
    // it. setParent also hides a widget, hence the show() below.
    card->setParent(nullptr, Qt::Dialog);
    card->setAttribute(Qt::WA_DeleteOnClose);
    card->setWindowModality(Qt::ApplicationModal);
    if (auto* sub = qobject_cast<QMdiSubWindow*>(frame)) {
        sub->setWidget(nullptr);
        sub->close();
    }
    card->show();
    QEventLoop wait;
    // The wait ends when the card is destroyed, which depends on WA_DeleteOnClose above. Without
    // it, closing would merely hide the card and the loop would never return.
    connect(card, &QObject::destroyed, &wait, &QEventLoop::quit);
    wait.exec();
    RefreshNajemnik();
    // The person the card stored, the newest of the register.
    int newest = -1;
    for (int row = 0; rows && row < rows->viewCount(); ++row) {
        if (rows->value(row, idColumn).toLongLong() > before)
            newest = row;
    }
    // The card was closed without a new person: the typed text goes back so that the user can
    // correct it.
    if (newest < 0) {
        m_Najemnik->setEditText(Typed);
        return false;
    }
    SelectPersonRow(newest);
    return true;
}

void cPredpisPickers::RefreshNajemnik()
{
    if (!m_Najemnici)
        return;
    // Choice and text are read before the requery, because afterwards the same index may point at
    // another person. If the chosen person is gone from the new rows, setNajemceID changes nothing
    // and the combo stays empty.
    const QVariant chosen = NajemceID();
    const QString typed = m_Najemnik->currentText();
    if (!m_Najemnici->Requery()) {
        modUtils::WriteLog(QStringLiteral("%1.RefreshNajemnik: %2 - %3")
                               .arg(m_Source)
                               .arg(m_Najemnici->CallError().number)
                               .arg(m_Najemnici->CallError().description),
                           false, 0);
        return;
    }
    m_Najemnik->setCurrentIndex(-1);
    if (!vb::isNullOrEmpty(chosen))
        setNajemceID(chosen);
    else
        m_Najemnik->setEditText(typed);
}

void cPredpisPickers::Clear()
{
    // Leaving a chosen house also empties the unit list through LoadObjekty; the unit lines below
    // cover the case where no house was chosen.
    m_Dum->setCurrentIndex(-1);
    m_Dum->setEditText(QString());
    m_Objekt->setCurrentIndex(-1);
    m_Objekt->setEditText(QString());
    m_Najemnik->setCurrentIndex(-1);
    m_Najemnik->setEditText(QString());
}
