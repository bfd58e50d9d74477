/*
 * Shows one code book (addresses, municipalities or land-registry offices) as a list window,
 * driven by a table of members that gives the query, table, columns and texts. Opening a row
 * creates a card on the list's own recordset and registers it under a key made of table and ID, so
 * a row has at most one card. The same key stops the deletion of a row being edited. After a save
 * the card calls RequeryData, which re-reads the rows and refreshes the agenda's address book.
 */
#include "KVR/codebooks/CodeBookList.h"

#include "KVR/codebooks/CodeBookCard.h"
#include "KVR/codebooks/frmAdresyDlg.h"
#include "KVR/codebooks/frmKatUradyDlg.h"
#include "KVR/codebooks/frmObceCRDlg.h"
#include "KVR/helpers/modResourceUtil.h"
#include "KVR/helpers/modStartup.h"
#include "KVR/session/cAgenda.h"
#include "KVR/shell/IMainWindow.h"
#include "KVR/shell/cMultiForms.h"
#include "KVR/windowparts/ListWindowParts.h"
#include "KVR/windowparts/ToolButtonIcons.h"
#include "KVR/windowparts/cReadOnlyCard.h"
#include "KVRZaklad/core/addressbook/cAdresar.h"
#include "KVRZaklad/core/bulk/BulkDatabase.h"
#include "KVRZaklad/core/cCiselnikPouziti.h"
#include "KVRZaklad/core/entity/EntityTransaction.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "KVRdata/access/cConnection.h"
#include "platform/core/jet/SqlLiteral.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"
#include "platform/widgets/cursor/cBusyCursor.h"
#include "platform/widgets/twips/Twips.h"

#include <optional>
#include <QMdiSubWindow>
#include <QTableView>
#include <QToolBar>

// The list is built once and stays for the life of the program, so pointers from FindMember remain
// valid. Column widths are in twips. An empty query, as for the municipalities, makes Form_Load
// take the text from the resources.
const QList<CodeBookList::Member>& CodeBookList::Members()
{
    static const QList<Member> members{
        {cmd::frmAdresy, QStringLiteral("Adresář"), QStringLiteral("SELECT * FROM Adresar ORDER BY Nazev"),
         QStringLiteral("Adresar"), QStringLiteral("Odstranit aktuální adresu z evidence ?"), QStringLiteral("frmAdresyFind"),
         {{"Název", "Nazev", 3000}, {"IČO", "ICO", 1200}, {"Ulice", "Ulice", 1515}, {"Město", "Mesto", 1515},
          {"Telefon", "Telefon1", 1515}}},
        {cmd::frmObceCR, QStringLiteral("Obce ČR"), QString(), QStringLiteral("ObceCR"),
         QStringLiteral("Odstranit aktuální záznam z evidence ?"), QStringLiteral("frmObceCRFind"),
         {{"Obec", "NazevObce", 3000}, {"PSČ", "PSC", 960}, {"Pošta", "Posta", 1995}, {"Okres", "Okres", 1995}}},
        {cmd::frmKatUrady, QStringLiteral("Katastrální úřady"),
         QStringLiteral("SELECT * FROM KatUrady ORDER BY Nazev"), QStringLiteral("KatUrady"),
         QStringLiteral("Odstranit aktuální záznam z evidence ?"), QStringLiteral("frmKatUradyFind"),
         {{"Název", "Nazev", 3000}, {"Ulice", "Ulice", 2505}, {"Město", "Mesto", 1995}, {"PSČ", "PSC", 720},
          {"Telefon", "Telefon", 1995}}},
    };
    return members;
}

// Null means that the command does not belong to a code book, so callers must check.
const CodeBookList::Member* CodeBookList::FindMember(cCommandName Name)
{
    for (const Member& m : Members())
        if (m.Name == Name)
            return &m;
    return nullptr;
}

QString CodeBookList::PrefixCriterion(const QString& Field, const QString& Text)
{
    // The recordset's search takes % and _ as wildcards; the typed ones stand for themselves.
    QString pattern;
    // A wildcard is put in brackets to lose its meaning, and so is the bracket that would open
    // such a group. Typing 50% gives the pattern 50[%]%, which finds names beginning with "50%".
    for (const QChar c : Text)
        pattern += (c == u'%' || c == u'_' || c == u'[') ? u'[' + QString(c) + u']' : QString(c);
    return QStringLiteral("(%1) Like %2").arg(Field, jet::textLiteral(pattern + u'%'));
}

QString CodeBookList::Criterion(const QString& Field, const QString& FindText)
{
    // One closing star is dropped, because the search is by prefix anyway: "Nov" and "Nov*" both
    // become Nov%. A star elsewhere is searched for as typed.
    return PrefixCriterion(Field, FindText.endsWith(u'*') ? FindText.chopped(1) : FindText);
}

CodeBookList::CodeBookList(const Member& member, IMainWindow& Main, std::shared_ptr<cConnection> Connection,
                           const QString& DatabaseName, cAgenda* Agenda, QWidget* parent)
    : cListWindow(Main, member.Name.ToString(), member.FindDialog, parent), m_Member(member), m_Agenda(Agenda),
      m_Connection(std::move(Connection)), m_DatabaseName(DatabaseName)
{
    setWindowTitle(member.Caption);
    setWindowIcon(ToolButtonIcon(QStringLiteral("KONTAKTY"), style()));
    Toolbar()->setObjectName(QStringLiteral("tlbAdresy"));
    Grid()->setObjectName(QStringLiteral("dgdAdresy"));
    Grid()->setSelectionBehavior(QAbstractItemView::SelectRows);
    AddButtons({{"NEW", "Nový záznam"},
                {"EDIT", "Upravit údaje záznamu"},
                {"", ""},
                {"PREVIEW", "Náhled sestavy"},
                {"PRINT", "Tisk sestavy"},
                {"", ""},
                {"FIND", "Vyhledávání"},
                {"", ""},
                {"SORTASC", "Seřadit vzestupně"},
                {"SORTDESC", "Seřadit sestupně"},
                {"SORTDEL", "Zruší uživatelské řazení"},
                {"", ""},
                {"DELETE", "Odstranění záznamu"}});
    Form_Load();
}

// ---- loading

void CodeBookList::Form_Load()
{
    for (const Column& c : m_Member.Columns)
        AddColumn({QString::fromLatin1(c.Field), QString::fromUtf8(c.Caption), kvrGridColAllign_Left, {}}, c.WidthTwips);
    // The member's own query wins; the resource text serves only a member without one.
    const QString query = m_Member.Query.isEmpty() ? modResourceUtil::LoadResString(3002) : m_Member.Query;
    OpenRows(m_Connection, m_DatabaseName, query, m_Member.DataMember);
    // Connected after the rows are open, so nothing reported during the opening reaches the
    // handler.
    connect(rsADO().get(), &cADODBRecordset::RecordChangeComplete, this,
            [this](EventReasonEnum reason, int, EventStatusEnum*) { rsADO_RecordChangeComplete(int(reason)); });
}

void CodeBookList::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_Placed)
        return;
    // Only the first showing sets the size; later ones keep what the user made of it. At 96 dpi
    // the frame is 618 by 328 pixels.
    m_Placed = true;
    // Every opening at the design size.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
        frame->resize(twips::toPixels(9270), twips::toPixels(4920));
    FitColumns(0);
}

// ---- the current row

void CodeBookList::rsADO_RecordChangeComplete(int Reason)
{
    // Address pickers of other windows see an updated address.
    cAdresar* adresar = m_Agenda ? m_Agenda->Adresar() : nullptr;
    // Without an agenda there is no address book to refresh, and one that holds no members yet is
    // left alone instead of being read for nothing.
    if (Reason == adoRsnUpdate && adresar && adresar->MembersCount() > 0)
        adresar->Requery();
}

QVariant CodeBookList::CurrentID() const
{
    return CurrentValue(QStringLiteral("ID"));
}

// Ident is the row's ID or NEW, so there is one key per row and a single one for a new record,
// whichever way the card is opened.
QString CodeBookList::CardKey(const QString& Ident) const
{
    return cMultiForms::MakeKey(m_Member.DataMember, Ident);
}

// ---- the main window's protocol

void CodeBookList::ShowReport(bool Preview)
{
    Q_UNUSED(Preview);
    modStartup::ShowNotAvailable();
}

std::optional<int> CodeBookList::MainFormAction(const QString& ActionName)
{
    // The actions common to list windows come first; only what the base does not handle is matched
    // against this list's table name.
    if (cListWindow::MainFormAction(ActionName) == Handled)
        return Handled;
    if (!ActionName.startsWith(m_Member.DataMember, Qt::CaseInsensitive))
        return NotHandled;
    // What follows the table name decides: AdresarNEW opens a new card, Adresar15 the row with ID
    // 15, while AdresarX, or an ID that is not in the list, is reported as not handled.
    const QString ident = ActionName.mid(m_Member.DataMember.size());
    bool number = false;
    const int id = ident.toInt(&number);
    if (ident.compare(QLatin1String("NEW"), Qt::CaseInsensitive) == 0)
        OpenNewCard();
    else if (!number || !OpenCardOf(id))
        return NotHandled;
    return Handled;
}

// ---- cards

CodeBookCard* CodeBookList::NewCard() const
{
    if (m_Member.DataMember == QLatin1String("ObceCR"))
        return new frmObceCRDlg(m_Main);
    if (m_Member.DataMember == QLatin1String("KatUrady"))
        return new frmKatUradyDlg(m_Main);
    // Every member other than the two above gets the address card, so a new code book needs its
    // own branch here.
    return new frmAdresyDlg(m_Main);
}

CodeBookCard* CodeBookList::OpenNewCard()
{
    const QString key = CardKey(QStringLiteral("NEW"));
    // The open card is looked for before the read-only check, so it comes forward even where a new
    // one would be refused.
    if (ListWindowParts::FocusCard(m_Main, key))
        return qobject_cast<CodeBookCard*>(m_Main.MultiForms().Item(key));
    if (cReadOnlyCard::Refuses(m_Agenda))
        return nullptr;
    auto* card = NewCard();
    // Key and mode come before the data source, because setDataSource loads or skips the row
    // according to the mode.
    card->setMultiFormID(key);
    card->AddNew();
    card->setDataSource(rsADO());
    ShowCard(card, key);
    return card;
}

CodeBookCard* CodeBookList::OpenCurrentCard()
{
    const QVariant id = CurrentID();
    // An empty list or no current row gives no ID, and then there is nothing to open.
    if (vb::isNullOrEmpty(id))
        return nullptr;
    const QString key = CardKey(QString::number(vb::CLng(id)));
    // Unlike a new card, an existing row is not refused on a read-only file; ShowCard opens it for
    // reading.
    if (ListWindowParts::FocusCard(m_Main, key))
        return qobject_cast<CodeBookCard*>(m_Main.MultiForms().Item(key));
    const cBusyCursor busy;
    auto* card = NewCard();
    card->setRecordID(id);
    card->setMultiFormID(key);
    // As the ID is set above, the card finds its row by ID; the position only has to be 0 or more
    // for the card to look at all.
    card->Edit(rsADO()->AbsolutePosition());
    card->setDataSource(rsADO());
    ShowCard(card, key);
    return card;
}

CodeBookCard* CodeBookList::OpenCardOf(int ID)
{
    // The search moves the list's current row, so the card opens on the row now marked in the
    // grid. On a miss no card opens.
    if (!rsADO()->FindKey(QStringLiteral("ID"), ID))
        return nullptr;
    UpdateStatus();
    return OpenCurrentCard();
}

// Whether the card may be edited is known only from the answer of ListWindowParts::ShowCard, so it
// is switched to reading after it has been shown.
void CodeBookList::ShowCard(CodeBookCard* Card, const QString& Key)
{
    // The municipalities and land-registry offices live in the system database.
    if (ListWindowParts::ShowCard(m_Main, Card, Key, m_Agenda != nullptr))
        Card->OpenForReading();
}

// ---- deleting

void CodeBookList::DeleteCurrentRecord()
{
    // The refusals come before the question, so the user is not asked to confirm a deletion that
    // cannot happen: first an open card of the row, then a read-only file, then other records that
    // use the entry.
    const QVariant id = CurrentID();
    if (vb::isNullOrEmpty(id))
        return;
    const int rowID = vb::CLng(id);
    const QString key = CardKey(QString::number(rowID));
    // A card open on the row would go on to save into a record that no longer exists, so it is
    // brought forward instead.
    if (m_Main.MultiForms().Contains(key)) {
        prompt::msgBox(QStringLiteral("Záznam nelze odstranit. Aktuálně je editován !"), prompt::Buttons::Ok,
                       prompt::Icon::Exclamation, QStringLiteral("Blokace"));
        ListWindowParts::FocusCard(m_Main, key);
        return;
    }
    if (cReadOnlyCard::Refuses(m_Agenda))
        return;
    // An entry that other records name stays: they would name nothing.
    if (m_Connection) {
        const QString blokace = cCiselnikPouziti::Blokace(BulkDatabase::Of(m_Connection), m_Member.DataMember, rowID);
        if (!blokace.isEmpty()) {
            prompt::msgBox(blokace, prompt::Buttons::Ok, prompt::Icon::Exclamation, m_Member.Caption);
            return;
        }
    }
    if (prompt::msgBox(m_Member.DeleteQuestion, prompt::Buttons::YesNo, prompt::Icon::Question, m_Member.Caption, 2)
        != prompt::Answer::Yes)
        return;
    const cBusyCursor busy;
    // The table name comes from the fixed member table and the ID is a number, so the text needs
    // no quoting: for row 15 of the addresses it is DELETE * FROM Adresar WHERE ID=15.
    const QString sql = QStringLiteral("DELETE * FROM %1 WHERE ID=%2").arg(m_Member.DataMember).arg(rowID);
    // The entry goes with its own rows (an address's contact persons and branches), or nothing goes.
    std::optional<EntityTransaction> transaction;
    // Kept optional because it can begin only with a connection and must be ended by hand below.
    if (m_Connection)
        transaction.emplace(m_Connection);
    // The order matters: the missing connection is tested first, so nothing behind it runs on
    // null; then the entry's own rows go, then the entry, and Commit runs only if both succeeded.
    if (!m_Connection || !cCiselnikPouziti::OdstranVlastni(BulkDatabase::Of(m_Connection), m_Member.DataMember, rowID)
        || !m_Connection->Execute(sql) || !transaction->Commit()) {
        // The error is copied before the transaction ends, as undoing the work could replace the
        // connection's last error. The transaction in turn ends before the report, so it is not
        // held open while a message waits.
        const jet::Error error = m_Connection ? m_Connection->CallError() : jet::Error{91, QStringLiteral("Databáze není otevřena.")};
        transaction.reset();
        ReportError(QStringLiteral("DeleteCurrentRecord"), error.description, error.number);
    }
    // Runs after a failure too, so the grid shows what the database really holds.
    rsADO()->Requery();
    UpdateStatus();
}

// ---- re-reading

void CodeBookList::RequeryData()
{
    // Read before Requery, which moves the current row.
    const int position = rsADO()->AbsolutePosition();
    const cBusyCursor busy;
    if (!rsADO()->Requery()) {
        ReportError(QStringLiteral("RequeryData"), rsADO()->CallError().description, rsADO()->CallError().number);
        return;
    }
    // Values below 1 mean that there was no current row to return to. The place is kept by number,
    // not by ID, so a row that now sorts elsewhere is not followed.
    if (position >= 1)
        rsADO()->setAbsolutePosition(position);
    UpdateStatus();
    // Re-reading is not an update of a record, so the handler is called by hand to let the address
    // book see what a card has saved.
    rsADO_RecordChangeComplete(adoRsnUpdate);
}
