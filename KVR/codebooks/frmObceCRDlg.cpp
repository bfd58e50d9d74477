#include "KVR/codebooks/frmObceCRDlg.h"

#include "KVR/codebooks/CardFields.h"
#include "KVR/codebooks/CodeBookList.h"
#include "KVR/shell/CommandNames.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/widgets/twips/Twips.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const CodeBookCard::Design kObceCRDlg{QStringLiteral("frmObceCRDlg"), QStringLiteral("Obec: "),
                                      QStringLiteral("Obec ČR"), cmd::frmObceCR,
                                      QStringLiteral("ObceCRDlg")};

} // namespace

struct frmObceCRDlg::Lookup {
    QComboBox* Combo;
    QString DataMember;
    QString Query;
    QString NameColumn;
    QString Missing;         // when nothing begins with the typed text
    QString IdColumn;        // the list's column that holds the chosen ID
    std::unique_ptr<cADODBRecordset> Rows;
};

frmObceCRDlg::frmObceCRDlg(IMainWindow& Main, QWidget* parent) : CodeBookCard(kObceCRDlg, Main, parent)
{
    setWindowTitle(QStringLiteral("Obec:"));
    MakeButtons();
    auto* layout = new QHBoxLayout(this);
    auto* frame = new QGroupBox(QStringLiteral("Obec"), this);
    frame->setObjectName(QStringLiteral("fraObec"));
    auto* form = new QFormLayout(frame);
    m_Nazev = new QLineEdit(this);
    m_Nazev->setObjectName(QStringLiteral("txtNazev"));
    m_Nazev->setMaxLength(50);
    m_Nazev->setMinimumWidth(twips::toPixels(2895));
    CardFields::Bind(m_Nazev, QStringLiteral("NazevObce"));
    m_PSC = new QLineEdit(this);
    m_PSC->setObjectName(QStringLiteral("txtPSC"));
    m_PSC->setMaxLength(6);
    m_PSC->setFixedWidth(twips::toPixels(900));
    CardFields::Bind(m_PSC, QStringLiteral("PSC"));
    const auto combo = [this](const char* name) {
        auto* box = new QComboBox(this);
        box->setObjectName(QString::fromLatin1(name));
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setCompleter(nullptr);
        box->lineEdit()->installEventFilter(this);
        return box;
    };
    m_Posta = combo("dcboPosta");
    m_Okres = combo("dcboOkres");
    form->addRow(QStringLiteral("Název obce:"), m_Nazev);
    form->addRow(QStringLiteral("PSČ:"), m_PSC);
    form->addRow(QStringLiteral("Pošta:"), m_Posta);
    form->addRow(QStringLiteral("Okres:"), m_Okres);
    layout->addWidget(frame, 1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdOK());
    buttons->addWidget(cmdStorno());
    buttons->addStretch(1);
    layout->addLayout(buttons);
    setTabOrder(m_Nazev, m_PSC);
    setTabOrder(m_PSC, m_Posta);
    setTabOrder(m_Posta, m_Okres);
    setTabOrder(m_Okres, cmdOK());
    setTabOrder(cmdOK(), cmdStorno());
    CardFields::FilterKeys(this, true);
    setNameBox(m_Nazev);
    m_Posty.reset(new Lookup{m_Posta, QStringLiteral("Posty"), QStringLiteral("SELECT DodaciPosty.* FROM DodaciPosty ORDER BY Nazev;"),
                             QStringLiteral("Nazev"), QStringLiteral("Musí být zvolena dodací pošta z evidence !"),
                             QStringLiteral("PostaID"), nullptr});
    m_Okresy.reset(new Lookup{m_Okres, QStringLiteral("OkresniMesta"),
                              QStringLiteral("SELECT OkresniMesta.* FROM OkresniMesta ORDER BY Okres;"),
                              QStringLiteral("Okres"), QStringLiteral("Musí být zvolen okres z evidence !"),
                              QStringLiteral("OkresID"), nullptr});
}

frmObceCRDlg::~frmObceCRDlg() = default;

void frmObceCRDlg::OpenLookup(Lookup& lookup)
{
    lookup.Rows = std::make_unique<cADODBRecordset>();
    lookup.Rows->setSource(m_Source->Source());
    lookup.Rows->setMainConnection(m_Source->MainConnection());
    lookup.Rows->setsDataMember(lookup.DataMember);
    lookup.Rows->OpenRecordset(lookup.Query, adoOpenStatic, adoLockOptimistic);
    lookup.Combo->clear();
    const auto rows = lookup.Rows->innerRecordset();
    if (!rows || lookup.Rows->RecordCount() <= 0)
        return;
    const int id = rows->fieldIndex(QStringLiteral("ID"));
    const int name = rows->fieldIndex(lookup.NameColumn);
    for (int i = 0; i < rows->viewCount(); ++i)
        lookup.Combo->addItem(rows->value(i, name).toString(), rows->value(i, id));
    lookup.Combo->setCurrentIndex(-1);
    lookup.Combo->setEditText(QString());
}

void frmObceCRDlg::Prepare()
{
    if (!m_Source)
        return;
    OpenLookup(*m_Posty);
    OpenLookup(*m_Okresy);
}

void frmObceCRDlg::Select(QComboBox* Combo, const QVariant& ID)
{
    const int index = ID.isNull() ? -1 : Combo->findData(ID);
    Combo->setCurrentIndex(index);
    if (index < 0)
        Combo->setEditText(QString());
}

void frmObceCRDlg::LoadRest(const jet::Recordset& Rows)
{
    Select(m_Posta, Rows.value(QStringLiteral("PostaID")));
    Select(m_Okres, Rows.value(QStringLiteral("OkresID")));
}

QVariant frmObceCRDlg::BoundValue(const QComboBox* Combo)
{
    const int index = Combo->currentIndex();
    if (index < 0 || Combo->currentText() != Combo->itemText(index))
        return {};
    return Combo->itemData(index);
}

QWidget* frmObceCRDlg::MissingField(QString* Message) const
{
    if (m_Nazev->text().isEmpty()) {
        *Message = QStringLiteral("Musí být zadán název !");
        return m_Nazev;
    }
    if (BoundValue(m_Posta).isNull()) {
        *Message = QStringLiteral("Musí být vybrán dodací pošta !");
        return m_Posta;
    }
    if (BoundValue(m_Okres).isNull()) {
        *Message = QStringLiteral("Musí být vybrán okres !");
        return m_Okres;
    }
    return nullptr;
}

void frmObceCRDlg::StoreRest(jet::Recordset& Rows)
{
    if (!Rows.setValue(QStringLiteral("PostaID"), BoundValue(m_Posta))
        || !Rows.setValue(QStringLiteral("OkresID"), BoundValue(m_Okres)))
        throw Rows.lastError();
}

bool frmObceCRDlg::Validate(QComboBox* Combo)
{
    const QString typed = Combo->currentText();
    if (typed.isEmpty() || !BoundValue(Combo).isNull())
        return true;
    Lookup& lookup = Combo == m_Posta ? *m_Posty : *m_Okresy;
    cADODBRecordset* rows = lookup.Rows.get();
    bool found = false;
    if (rows && rows->RecordCount() > 0) {
        rows->MoveFirst();
        rows->Find(CodeBookList::PrefixCriterion(lookup.NameColumn, typed), 0, 1);
        found = !rows->isEOF();
    }
    if (!found) {
        m_Validating = true;
        prompt::msgBox(lookup.Missing, prompt::Buttons::Ok, prompt::Icon::Exclamation, QStringLiteral("Obce ČR"));
        Combo->setFocus();
        m_Validating = false;
        return false;
    }
    Select(Combo, rows->innerRecordset()->value(QStringLiteral("ID")));
    return true;
}

bool frmObceCRDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && !m_Validating) {
        // Storno and closing leave the combo without a check.
        const QWidget* next = QApplication::focusWidget();
        for (QComboBox* combo : {m_Posta, m_Okres}) {
            if (watched == combo->lineEdit() && next != cmdStorno() && isVisible())
                Validate(combo);
        }
    }
    return CodeBookCard::eventFilter(watched, event);
}
