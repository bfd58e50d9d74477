/*
 * Builds the shared condition controls of a filter dialog, fills their lists and turns what was
 * entered into values. Nacti supplies the tenants and periods, ValidateObdobi brings a typed
 * period to the listed form when the focus leaves, and the period getters cut that form down to
 * six characters. House, unit and tenant are kept by m_Pickers, to which the id accessors forward.
 * Close is the path of both "Výběr" and "Storno": it checks the amounts for the first only, then
 * records the close style and ends the dialog.
 */
#include "KVR/prescriptions/cPodminkyDialog.h"

#include "KVR/persons/cPredpisPickers.h"
#include "KVR/session/cAgenda.h"
#include "KVR/shell/IMainWindow.h"
#include "KVRControls/controls/ucTextBox.h"
#include "KVRControls/controls/LeaveCheck.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbFormat.h"
#include "platform/core/vb/VbVariant.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The period combos: typed text is checked when the focus leaves.
void PodminkyObdobi(QComboBox* combo)
{
    // The combo must be editable first, because the completer belongs to its line edit. NoInsert
    // keeps Enter from adding typed text to the list, and without a completer the text stays
    // exactly as typed until the check.
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);
    // Both lambdas share this string and outlive the function: the check writes the reason for a
    // refusal, the second lambda shows it.
    auto message = std::make_shared<QString>();
    LeaveCheck::Attach(combo, [combo, message] { return cPodminkyDialog::ValidateObdobi(combo, *message); }, [message] {
        prompt::msgBox(*message, prompt::Buttons::Ok, prompt::Icon::Exclamation, QStringLiteral("Období"));
    });
}

// Relies on the form "rrrr / mm" that ValidateObdobi leaves in the box: "2000 / 07" gives "2000" +
// "07" = "200007".
QString PodminkyObdobiOf(const QComboBox* combo)
{
    const QString text = combo->currentText();
    return text.isEmpty() ? QString() : text.left(4) + text.right(2);
}

void PodminkySelectObdobi(QComboBox* combo, const QString& value)
{
    if (value.isEmpty())
        return;
    // Nacti stores the period as integer data, so the text is converted before the search:
    // "200007" looks for 200007 and selects "2000 / 07".
    const int index = combo->findData(value.toInt());
    if (index >= 0)
        combo->setCurrentIndex(index);
}

} // namespace

cPodminkyDialog::cPodminkyDialog(IMainWindow& Main, const QString& Name, const QString& Source, QWidget* parent)
    : QDialog(parent), m_Dum(new QComboBox(this)), m_Objekt(new QComboBox(this)), m_Najemnik(new QComboBox(this)),
      m_Obdobi{new QComboBox(this), new QComboBox(this)}, m_Castka{new QLineEdit(this), new QLineEdit(this)},
      m_Podminka(new QCheckBox(QStringLiteral("&Platí současně"), this)),
      m_Vyber(new QPushButton(QStringLiteral("&Výběr"), this)), m_Clear(new QPushButton(QStringLiteral("&Zrušit výběr"), this)),
      m_Storno(new QPushButton(QStringLiteral("Storno"), this))
{
    setObjectName(Name);
    m_Dum->setObjectName(QStringLiteral("cboDum"));
    m_Objekt->setObjectName(QStringLiteral("cboObjekt"));
    m_Najemnik->setObjectName(QStringLiteral("cboNajemnik"));
    m_Podminka->setObjectName(QStringLiteral("chkPodminka"));
    m_Podminka->setChecked(true);
    m_Vyber->setObjectName(QStringLiteral("cmdVyber"));
    m_Clear->setObjectName(QStringLiteral("cmdClear"));
    m_Clear->setToolTip(QStringLiteral("Zruší aktuální definici podmínek"));
    m_Storno->setObjectName(QStringLiteral("cmdStorno"));
    // Index 0 of the periods is the lower bound and 1 the upper, as the getters and setters below
    // read them.
    for (int i = 0; i < 2; ++i) {
        m_Obdobi[i]->setObjectName(QStringLiteral("cboObdobi%1").arg(i));
        PodminkyObdobi(m_Obdobi[i]);
        m_Castka[i]->setObjectName(QStringLiteral("txtCastka%1").arg(i));
        m_Castka[i]->setAlignment(Qt::AlignRight);
        QLineEdit* box = m_Castka[i];
        // An amount is shown formatted when the box is left; anything else stays as typed, to be
        // refused by "Výběr".
        connect(box, &QLineEdit::editingFinished, box, [box] {
            if (const auto castka = ucTextBox::Castka(box->text(), vb::MoneyText::Places::Four))
                box->setText(vb::Format(QVariant::fromValue(*castka), QStringLiteral("#,##0.00")));
        });
    }
    // Push buttons in a QDialog are auto-default, so Enter in an amount box would press one;
    // switched off, Enter only finishes the editing and formats the amount.
    for (QPushButton* button : {m_Vyber, m_Clear, m_Storno})
        button->setAutoDefault(false);
    m_Pickers = new cPredpisPickers(Main, m_Dum, m_Objekt, m_Najemnik, Source);
    connect(m_Vyber, &QPushButton::clicked, this, [this] { Close(1); });
    connect(m_Storno, &QPushButton::clicked, this, [this] { Close(2); });
}

cPodminkyDialog::~cPodminkyDialog()
{
    // The recordset exists only after Nacti, so a dialog that never loaded has nothing to close.
    if (m_Najemnici)
        m_Najemnici->CloseMe();
}

void cPodminkyDialog::Nacti(cAgenda& Agenda, const QString& ObdobiSql)
{
    m_Najemnici = std::make_shared<cADODBRecordset>();
    m_Najemnici->setSource(Agenda.DataDBName());
    m_Najemnici->setMainConnection(Agenda.DataDBConnection());
    m_Najemnici->setsDataMember(QStringLiteral("Najemnici"));
    m_Najemnici->OpenRecordset(QStringLiteral("SELECT * FROM sqlNajemnici;"), adoOpenStatic, adoLockOptimistic);
    m_Pickers->setNajemnici(m_Najemnici);
    const auto db = Agenda.DAODataDB();
    // Without a database or a recordset the loop does not run and the period lists stay empty,
    // with no message from here.
    const auto rs = db ? db->OpenRecordset(ObdobiSql, 4) : nullptr;
    for (; rs && !rs->isEOF(); rs->MoveNext()) {
        // A Null period becomes an empty string and is skipped. "200007" is shown as "2000 / 07"
        // and carries 200007 as its data, in both combos.
        const QString obdobi = vb::CStr(vb::Nz(rs->value(0), QString()));
        if (obdobi.isEmpty())
            continue;
        for (QComboBox* combo : m_Obdobi)
            combo->addItem(QStringLiteral("%1 / %2").arg(obdobi.left(4), obdobi.mid(4)), obdobi.toInt());
    }
    // Qt selects the first item added to an empty combo, which would read as a bound nobody chose.
    for (QComboBox* combo : m_Obdobi)
        combo->setCurrentIndex(-1);
}

// Adding a widget to the grid makes the box its parent in place of the dialog. An empty label
// leaves column 0 of its row free, so the fields stay aligned in column 1, which takes the spare
// width.
QGroupBox* cPodminkyDialog::Ramecek(const QString& Title, std::initializer_list<std::pair<QString, QWidget*>> Rows,
                                    const QString& Unit)
{
    auto* box = new QGroupBox(Title, this);
    auto* grid = new QGridLayout(box);
    int row = 0;
    for (const auto& [label, widget] : Rows) {
        if (!label.isEmpty())
            grid->addWidget(new QLabel(label, box), row, 0);
        grid->addWidget(widget, row, 1);
        if (!Unit.isEmpty())
            grid->addWidget(new QLabel(Unit, box), row, 2);
        ++row;
    }
    grid->setColumnStretch(1, 1);
    return box;
}

void cPodminkyDialog::Rozvrzeni(QLayout* Frames)
{
    auto* navod = new QLabel(QStringLiteral("Zadejte podmínky výběru a určete, zda platí vše současně."), this);
    navod->setWordWrap(true);
    auto* column = new QVBoxLayout;
    column->addWidget(navod);
    column->addLayout(Frames);
    column->addWidget(m_Podminka);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_Vyber);
    buttons->addWidget(m_Clear);
    buttons->addWidget(m_Storno);
    buttons->addStretch(1);
    // Installs the dialog's own layout, of which a widget can have one, so this is to be called
    // once. Frames passes into the ownership of the column's layout.
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(column, 1);
    layout->addLayout(buttons);
    m_Dum->setMinimumWidth(300);
}

// Leaves the "Platí současně" box as it is. An editable combo can hold typed text at index -1, so
// the index and the text are both reset.
void cPodminkyDialog::VyprazdniPodminky()
{
    for (QComboBox* combo : m_Obdobi) {
        combo->setCurrentIndex(-1);
        combo->setEditText(QString());
    }
    for (QLineEdit* box : m_Castka)
        box->clear();
    m_Pickers->Clear();
}

// With Style 1 the first unreadable amount stops the closing: the dialog stays open, the close
// style is unchanged and the text is selected for retyping. An empty box passes as no condition,
// and Style 2 skips the check.
void cPodminkyDialog::Close(int Style)
{
    // The amounts are read as every box of amounts reads them: no condition is dropped unseen.
    for (QLineEdit* box : m_Castka)
        if (Style == 1 && !box->text().trimmed().isEmpty() && !ucTextBox::Castka(box->text(), vb::MoneyText::Places::Four)) {
            prompt::msgBox(QStringLiteral("Musí být zadána platná částka v Kč, například 1 000,50 !"), prompt::Buttons::Ok,
                           prompt::Icon::Exclamation, windowTitle());
            box->setFocus();
            box->selectAll();
            return;
        }
    // Set before accept or reject, so whatever runs on their signals already reads the new style.
    m_CloseStyle = Style;
    Style == 1 ? accept() : reject();
}

// The close box does not pass through Close, so the style is set here and the amounts are not
// checked.
void cPodminkyDialog::closeEvent(QCloseEvent* event)
{
    m_CloseStyle = 2;
    QDialog::closeEvent(event);
}

void cPodminkyDialog::setPasportyDomy(cPasporty* value)
{
    m_Pickers->setPasportyDomy(value);
}

qint32 cPodminkyDialog::DumID() const
{
    return m_Pickers->DumID();
}

void cPodminkyDialog::setDumID(qint32 value)
{
    m_Pickers->setDumID(value);
}

qint32 cPodminkyDialog::ObjektID() const
{
    return m_Pickers->ObjektID();
}

void cPodminkyDialog::setObjektID(qint32 value)
{
    m_Pickers->setObjektID(value);
}

QVariant cPodminkyDialog::NajemceID() const
{
    return m_Pickers->NajemceID();
}

void cPodminkyDialog::setNajemceID(const QVariant& value)
{
    m_Pickers->setNajemceID(value);
}

QString cPodminkyDialog::ObdobiDolni() const
{
    return PodminkyObdobiOf(m_Obdobi[0]);
}

void cPodminkyDialog::setObdobiDolni(const QString& value)
{
    PodminkySelectObdobi(m_Obdobi[0], value);
}

QString cPodminkyDialog::ObdobiHorni() const
{
    return PodminkyObdobiOf(m_Obdobi[1]);
}

void cPodminkyDialog::setObdobiHorni(const QString& value)
{
    PodminkySelectObdobi(m_Obdobi[1], value);
}

// Returns true for an empty box (no bound) or the untouched text of the selected item. Otherwise
// the text is split at the first slash and trimmed: "2000/07" becomes "2000 / 07", while "2000/7"
// is refused for its one-digit month. Message is written only on refusal.
bool cPodminkyDialog::ValidateObdobi(QComboBox* Combo, QString& Message)
{
    const QString text = Combo->currentText();
    if (text.isEmpty() || (Combo->currentIndex() >= 0 && Combo->itemText(Combo->currentIndex()) == text))
        return true;
    const int slash = text.indexOf(u'/');
    if (slash < 0) {
        Message = QStringLiteral("Musí být zadáno období ve formátu \"rrrr / mm\", např. 2000 / 07 !");
        return false;
    }
    const QString rok = text.left(slash).trimmed();
    const QString mesic = text.mid(slash + 1).trimmed();
    if (rok.size() != 4) {
        Message = QStringLiteral("Rok musí být zadán na 4 místa !");
        return false;
    }
    if (mesic.size() != 2) {
        Message = QStringLiteral("Musí být zadán měsíc na 2 místa !");
        return false;
    }
    const QString rewritten = QStringLiteral("%1 / %2").arg(rok, mesic);
    // A period missing from the list is still accepted; it stays as text with no item selected,
    // and the getters read it from there.
    const int index = Combo->findText(rewritten, Qt::MatchFixedString);
    if (index >= 0)
        Combo->setCurrentIndex(index);
    else
        Combo->setCurrentIndex(-1);
    // Must follow setCurrentIndex, since index -1 empties the edit text and the typed period would
    // be lost.
    Combo->setEditText(rewritten);
    return true;
}
