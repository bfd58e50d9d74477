/*
 * Lets the user assign a person of the register to a unit, with the validity handled by the base
 * dialog. The constructor opens the list of persons and binds it to an editable box, whose row
 * numbers are then used directly as rows of the recordset. Because the box also accepts free text,
 * a person counts as chosen just when the current row and the visible text agree. Validation,
 * saving and the lookup on leaving the box all rest on that test, and Fill restores the choice by
 * ID.
 */
#include "KVR/passports/frmNajemceDlg.h"

#include "KVR/helpers/modUtils.h"
#include "KVR/session/cAgenda.h"
#include "KVR/session/cFieldKeys.h"
#include "KVRControls/controls/LeaveCheck.h"
#include "KVRControls/controls/MaskEdBox.h"
#include "KVRZaklad/persons/HledaniOsoby.h"
#include "KVRZaklad/persons/cNajemceItem.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/widgets/model/RecordsetModel.h"

#include <QComboBox>
#include <QCompleter>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

frmNajemceDlg::frmNajemceDlg(cAgenda& Agenda, QWidget* parent)
    : cUnitRecordDialog(QStringLiteral("frmNajemceDlg"), QStringLiteral("Nájemce"), parent)
{
    m_Najemci = new QComboBox(this);
    m_Najemci->setObjectName(QStringLiteral("dcboNajemci"));
    m_Najemci->setEditable(true);
    m_Najemci->setInsertPolicy(QComboBox::NoInsert);
    cFieldKeys::Install(m_Najemci, cFieldKeys::Mode::Text);
    // A failed loading leaves the list empty: "OK" then asks for a person.
    try {
        // The member is assigned before the opening, so the destructor can still close the
        // recordset if a later step throws.
        m_Osoby = std::make_shared<cADODBRecordset>();
        m_Osoby->setSource(Agenda.DataDBName());
        m_Osoby->setMainConnection(Agenda.DataDBConnection());
        m_Osoby->setsDataMember(QStringLiteral("Najemnici"));
        m_Osoby->OpenRecordset(QStringLiteral("SELECT * FROM sqlNajemnici ORDER BY Nazev;"), adoOpenStatic, adoLockOptimistic);
        if (const auto rows = m_Osoby->DataMember(m_Osoby->sDataMember())) {
            m_Najemci->setModel(new RecordsetModel(rows, m_Najemci));
            // An unknown column gives -1, which qMax turns into column 0, so the box still has a
            // column to show.
            m_Najemci->setModelColumn(qMax(0, rows->fieldIndex(QStringLiteral("Nazev"))));
        }
        // A name is found as it is typed; a number or a birth number is searched on leaving.
        auto* completer = new QCompleter(m_Najemci->model(), m_Najemci);
        // The completer must search the column the box displays, otherwise it would offer values
        // of another field.
        completer->setCompletionColumn(m_Najemci->modelColumn());
        completer->setCaseSensitivity(Qt::CaseInsensitive);
        completer->setCompletionMode(QCompleter::InlineCompletion);
        m_Najemci->setCompleter(completer);
    } catch (...) {
    }
    // Setting a filled model selects its first row; without this reset a new tenancy would open
    // with the first person already chosen.
    m_Najemci->setCurrentIndex(-1);
    m_Najemci->setEditText(QString());
    LeaveCheck::Attach(m_Najemci, [this] { return dcboNajemci_Validate(); }, [] {
        prompt::msgBox(QStringLiteral("Nájemník nenalezen !"), prompt::Buttons::Ok, prompt::Icon::Question,
                       QStringLiteral("Nájemník"));
    });
    // A click on Storno that leaves a person box holding an unknown name searches first.
    cmdStorno->setProperty("CausesValidation", true);

    QGridLayout* layout = LayOut(2);
    auto* label = new QLabel(QStringLiteral("Nájemce:"), this);
    label->setBuddy(m_Najemci);
    layout->addWidget(label, 0, 0);
    layout->addWidget(m_Najemci, 0, 1, 1, 3);
    TabsFrom(m_Najemci);
    m_Najemci->setFocus();
    resize(430, 180);
}

frmNajemceDlg::~frmNajemceDlg()
{
    // The recordset stays open as long as the dialog, because NajemnikID and Fill read IDs from
    // it.
    if (m_Osoby)
        m_Osoby->CloseMe();
}

std::shared_ptr<jet::Recordset> frmNajemceDlg::Rows() const
{
    return m_Osoby ? m_Osoby->innerRecordset() : nullptr;
}

bool frmNajemceDlg::Chosen() const
{
    // An editable box can keep its row while the text is being changed. With row 4 showing "Novák"
    // and the text cut to "Nov", the index may still be 4, but the texts differ and nobody is
    // chosen.
    const int row = m_Najemci->currentIndex();
    return row >= 0 && m_Najemci->itemText(row) == m_Najemci->currentText();
}

QVariant frmNajemceDlg::NajemnikID() const
{
    const auto rows = Rows();
    if (!rows || m_Najemci->currentText().isEmpty() || !Chosen())
        return QVariant();
    // The box row serves as the recordset row, so the model must present the rows in the
    // recordset's own order; sorting one of them alone would return another person's ID.
    return rows->value(m_Najemci->currentIndex(), rows->fieldIndex(QStringLiteral("ID")));
}

void frmNajemceDlg::SelectRow(int Row)
{
    // Row and text are set together, as Chosen demands that they match.
    m_Najemci->setCurrentIndex(Row);
    m_Najemci->setEditText(m_Najemci->itemText(Row));
}

bool frmNajemceDlg::dcboNajemci_Validate()
{
    const QString typed = m_Najemci->currentText();
    if (typed.isEmpty() || Chosen())
        return true;
    // A listed name picks its row; several persons of one name keep the one already chosen.
    const int listed = m_Najemci->findText(typed, Qt::MatchExactly);
    // The exact match comes before the search, so a complete name never falls through to the
    // looser lookup by beginnings.
    if (listed >= 0) {
        SelectRow(listed);
        return true;
    }
    // An error of the search is reported and lets the focus go.
    return modUtils::Log().Frame(QStringLiteral("frmNajemceDlg.dcboNajemci_Validate"), true, [&] {
        const auto rows = Rows();
        // Without an opened recordset the result is -1, the same as for a person not found, and
        // the focus stays in the box.
        const int row = rows ? HledaniOsoby::NajdiOsobu(*rows, typed) : -1;
        if (row < 0)
            return false;
        SelectRow(row);
        return true;
    });
}

bool frmNajemceDlg::Checks()
{
    // The Null returned for an unlisted name becomes an empty text here, so typing a name alone is
    // not enough to pass.
    if (NajemnikID().toString().isEmpty())
        return Refuse(m_Najemci, QStringLiteral("Musí být zvolen nájemník z evidence !"), QStringLiteral("Nájemce"));
    return CheckPlatiOd(QStringLiteral("Nájemce"));
}

void frmNajemceDlg::Fill(cEntityItem& Item)
{
    auto& najemce = static_cast<cNajemceItem&>(Item);
    const auto rows = Rows();
    // A missing recordset also gives -1; the loop tests that first and therefore never touches a
    // null pointer.
    const int idColumn = rows ? rows->fieldIndex(QStringLiteral("ID")) : -1;
    int row = -1;
    for (int i = 0; idColumn >= 0 && i < rows->viewCount() && row < 0; ++i)
        if (rows->value(i, idColumn).toInt() == najemce.Najemnik())
            row = i;
    // A tenant who is not in the list is shown by the stored name without selecting a row. Checks
    // then refuses the dialog until a listed person is picked or found.
    if (row >= 0)
        SelectRow(row);
    else
        m_Najemci->setEditText(najemce.Nazev());
    FillPlati(Item);
}

void frmNajemceDlg::Write(cEntityItem& Item)
{
    auto& najemce = static_cast<cNajemceItem&>(Item);
    // A Null ID would turn into 0 here; Checks refuses the box in that state.
    najemce.setNajemnik(NajemnikID().toInt());
    najemce.setNazev(m_Najemci->currentText());
    WritePlati(Item);
}
