/*
 * Lays out the address form from tables of fields and checks the name before a card is stored.
 * BuildForm and NameMissing are static, so a dialog that is no code book card can use them as
 * well. Each box is bound to its column by CardFields, which leaves no code here for reading or
 * writing single fields. The card adds two checks of its own: a missing name and a name that the
 * table Adresar already has.
 */
#include "KVR/codebooks/frmAdresyDlg.h"

#include "KVR/codebooks/CardFields.h"
#include "KVR/helpers/DoCmd.h"
#include "KVR/shell/CommandNames.h"
#include "KVRControls/controls/ucTextBox.h"
#include "KVRZaklad/core/bulk/BulkDatabase.h"
#include "KVRZaklad/core/cCiselnikPouziti.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"
#include "platform/widgets/twips/Twips.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const CodeBookCard::Design kAdresyDlg{QStringLiteral("frmAdresyDlg"), QStringLiteral("Adresa: "),
                                      QStringLiteral("Adresa"), cmd::frmAdresy,
                                      QStringLiteral("AdresyDlg")};

// One line of the form. Name and Column are read as Latin-1, Label as UTF-8 because of its Czech
// letters. Name is also what BuildForm looks the box up by when it sets the tab order.
struct AdresaField {
    const char* Name;
    const char* Column;
    int MaxLength;
    const char* Label;
};

// The boxes of each part of the form, in tab order, each taking what its column holds.
const AdresaField kAdresyHead[] = {{"txtNazev", "Nazev", 40, "Název:"}, {"txtOsoba", "KontaktniOsoba", 40, "Kontaktní osoba:"}};
const AdresaField kAdresyAdresa[] = {{"txtAdresa0", "Ulice", 50, "Ulice:"}, {"txtAdresa1", "Mesto", 50, "Město:"},
                               {"txtAdresa2", "PSC", 6, "PSČ:"}, {"txtAdresa3", "Stat", 40, "Stát:"}};
// The empty label leaves the second phone box standing under "Telefony:", which serves both.
const AdresaField kAdresySpojeni[] = {{"txtSpojeni0", "Telefon1", 30, "Telefony:"}, {"txtSpojeni1", "Telefon2", 30, ""},
                                {"txtSpojeni2", "Fax", 30, "Fax:"}, {"txtSpojeni3", "E-MAIL", 30, "e-mail:"},
                                {"txtSpojeni4", "WWW", 30, "WWW:"}};
const AdresaField kAdresyPlatby[] = {{"txtPlatby0", "ICO", 8, "IČO:"}, {"txtPlatby1", "DIC", 14, "DIČ:"},
                               {"txtPlatby2", "Banka", 50, "Banka:"}, {"txtPlatby3", "Ucet", 30, "Účet:"}};

// Adds one row per field, label left and box right, and returns the first box. N comes from the
// array itself, so a table can grow without a count to keep in step. Rows start at the grid's
// present row count and do not overwrite what it holds.
template <std::size_t N>
QWidget* AdresyFields(QWidget* form, QGridLayout* grid, const AdresaField (&fields)[N])
{
    QWidget* first = nullptr;
    int row = grid->rowCount();
    for (const AdresaField& f : fields) {
        auto* box = new ucTextBox(form);
        box->setObjectName(QString::fromLatin1(f.Name));
        CardFields::Bind(box, QString::fromLatin1(f.Column));
        // The limit sits on the inner line edit; a box without one gets no limit.
        if (QLineEdit* line = DoCmd::TextField(box))
            line->setMaxLength(f.MaxLength);
        grid->addWidget(new QLabel(QString::fromUtf8(f.Label), form), row, 0);
        grid->addWidget(box, row++, 1);
        if (!first)
            first = box;
    }
    return first;
}

// Hands the new grid back through the pointer. The group box owns it, so the caller only fills it.
QGroupBox* AdresyFrame(QWidget* form, const QString& caption, QGridLayout** grid)
{
    auto* frame = new QGroupBox(caption, form);
    *grid = new QGridLayout(frame);
    (*grid)->setColumnMinimumWidth(0, 90);
    return frame;
}

} // namespace

// The form must have no layout yet, as this one is installed on it. The buttons are created by the
// caller, and the returned name box is what NameMissing expects.
QWidget* frmAdresyDlg::BuildForm(QWidget* Form, QPushButton* OK, QPushButton* Storno)
{
    auto* columns = new QHBoxLayout(Form);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);

    auto* head = new QGridLayout;
    head->setColumnMinimumWidth(0, 100);
    QWidget* nazev = AdresyFields(Form, head, kAdresyHead);
    nazev->setToolTip(QStringLiteral("Obchodní název firmy"));
    left->addLayout(head);
    QGridLayout* grid = nullptr;
    // The variable grid is redirected by each AdresyFrame call, so a group has to be filled before
    // the next one is made. The payment group is the exception: it is left empty here and filled
    // after the contacts.
    left->addWidget(AdresyFrame(Form, QStringLiteral("Adresa"), &grid));
    AdresyFields(Form, grid, kAdresyAdresa);
    left->addWidget(AdresyFrame(Form, QStringLiteral("Platební údaje"), &grid));
    right->addWidget(AdresyFrame(Form, QStringLiteral("Spojení"), &grid));
    AdresyFields(Form, grid, kAdresySpojeni);
    // The payment boxes follow the contacts in tab order, as the table of the form lists them.
    auto* platby = qobject_cast<QGroupBox*>(left->itemAt(left->count() - 1)->widget());
    // By now grid points to the contacts, so the payment grid is taken from its frame. That frame
    // is found as the last item of the left column, which holds only until the stretch is added
    // below.
    AdresyFields(Form, qobject_cast<QGridLayout*>(platby->layout()), kAdresyPlatby);

    right->addWidget(new QLabel(QStringLiteral("Poznámka:"), Form));
    auto* note = new QPlainTextEdit(Form);
    note->setObjectName(QStringLiteral("txtPoznamka"));
    // Tab leaves the note instead of typing a tab character into it.
    note->setTabChangesFocus(true);
    CardFields::Bind(note, QStringLiteral("Poznamka"));
    right->addWidget(note, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OK);
    buttons->addWidget(Storno);
    right->addLayout(buttons);
    left->addStretch(1);
    // Tab order as the table of the form: name, person, address, contacts, payments, note.
    QWidget* previous = nullptr;
    // Links each widget to the one before it. A null widget would cut the chain, since the next
    // one would have nothing to follow.
    const auto chain = [&](QWidget* w) {
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    };
    // These names must match the Name entries of the field tables. A box added to a table has to
    // be added here too, or it stays outside this order.
    for (const char* name : {"txtNazev", "txtOsoba", "txtAdresa0", "txtAdresa1", "txtAdresa2", "txtAdresa3",
                             "txtSpojeni0", "txtSpojeni1", "txtSpojeni2", "txtSpojeni3", "txtSpojeni4", "txtPlatby0",
                             "txtPlatby1", "txtPlatby2", "txtPlatby3"})
        chain(Form->findChild<QWidget*>(QString::fromLatin1(name)));
    chain(note);
    chain(OK);
    chain(Storno);
    CardFields::FilterKeys(Form, false);
    Form->setMinimumWidth(twips::toPixels(8400));
    return nazev;
}

// An empty result means the name is there, and Message is then left untouched. Otherwise the text
// is both returned and written to Message, which must not be null.
QString frmAdresyDlg::NameMissing(const QWidget* NameBox, QString* Message)
{
    if (!CardFields::Text(NameBox).isEmpty())
        return {};
    *Message = QStringLiteral("Musí být zadán název firmy (adresy) !");
    return *Message;
}

// MakeButtons comes before BuildForm, which lays out cmdOK and cmdStorno.
frmAdresyDlg::frmAdresyDlg(IMainWindow& Main, QWidget* parent) : CodeBookCard(kAdresyDlg, Main, parent)
{
    setWindowTitle(QStringLiteral("Adresa - nová"));
    MakeButtons();
    m_Nazev = BuildForm(this, cmdOK(), cmdStorno());
    setNameBox(m_Nazev);
}

// Null lets the store go on; otherwise the box at fault is returned, with the reason in Message.
QWidget* frmAdresyDlg::MissingField(QString* Message) const
{
    return NameMissing(m_Nazev, Message).isEmpty() ? nullptr : m_Nazev;
}

// True lets the store go on, false keeps the card open for another name.
bool frmAdresyDlg::ConfirmStore()
{
    // Without a connection there is nothing to look the name up in, so no question is asked.
    const auto rows = WorkingCopy();
    if (!rows || !rows->MainConnection())
        return true;
    const QString nazev = CardFields::Text(m_Nazev).trimmed();
    // The condition covers both tests: a new card, or one with an empty ID, passes 0. A card of
    // the row 17 passes 17, so its own row can be told from another of the same name.
    const int id = NewMode() || vb::isNullOrEmpty(RecordID()) ? 0 : vb::CLng(RecordID());
    if (!cCiselnikPouziti::JinyStejnehoNazvu(BulkDatabase::Of(rows->MainConnection()), QStringLiteral("Adresar"),
                                              QStringLiteral("Nazev"), nazev, id))
        return true;
    // Anything but Yes counts as a refusal and puts the cursor back in the name box.
    if (prompt::msgBox(QStringLiteral("V adresáři je již adresa „%1“. Uložit přesto další adresu téhož názvu ?").arg(nazev),
                       prompt::Buttons::YesNo, prompt::Icon::Question, QStringLiteral("Adresa"), 2)
        == prompt::Answer::Yes)
        return true;
    m_Nazev->setFocus();
    return false;
}
