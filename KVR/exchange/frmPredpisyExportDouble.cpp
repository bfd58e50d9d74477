/*
 * Posts one period's prescriptions into the Double accounting data. BuildLayout creates the
 * controls, and NactiDouble fills three lists from Double's code books and restores the last
 * choices from the registry. A chosen centre also selects its price group. The export takes the
 * codes back out of the item texts by cutting their first characters, so the padding in
 * NactiDouble and the lengths in Exportuj and eventFilter belong together. cmdExport_Click checks
 * the choices, and Exportuj then loads them into a cPredpisyExportDouble and runs it.
 */
#include "KVR/exchange/frmPredpisyExportDouble.h"

#include "KVR/helpers/DoCmd.h"
#include "KVR/rent/cDoubleOsnova.h"
#include "KVR/session/cAgenda.h"
#include "KVR/session/cFieldKeys.h"
#include "KVR/shell/CommandNames.h"
#include "KVR/storage/DataFilesLog.h"
#include "KVR/windowparts/cRevizeKalendar.h"
#include "KVRControls/controls/ucDateBox.h"
#include "KVRZaklad/accounting/cPredpisyExportDouble.h"
#include "KVRdata/access/cDoubleDatabase.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/registry/Keys.h"
#include "platform/core/registry/Store.h"

#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Registry names for the last document kind and centre: eventFilter writes them when a list loses
// the focus, NactiDouble reads them at the next opening.
const QString kExportDoubleDruh = QStringLiteral("PredpisyExportDruhDokladu");
const QString kExportDoubleStredisko = QStringLiteral("PredpisyExportStrediskoDouble");

// A value not yet stored comes back empty, which NactiDouble takes as nothing remembered.
QString ExportDoubleRegistry(const QString& name)
{
    return registry::Store::instance().getString(registry::configKey(), name, QString());
}

QComboBox* ExportDoubleList(QWidget* parent, const char* name)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setMinimumContentsLength(32);
    // The width is taken from the 32 characters set above and not from the longest item, so a long
    // name in a code book cannot stretch the window.
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return list;
}

} // namespace

frmPredpisyExportDouble::frmPredpisyExportDouble(cAgenda& Agenda, QWidget* parent)
    : cExportDialog(Agenda, cmd::frmPredpisyExportDouble, QStringLiteral("Export předpisů"), parent)
{
    BuildLayout();
    Form_Load();
}

frmPredpisyExportDouble::~frmPredpisyExportDouble() = default;

void frmPredpisyExportDouble::BuildLayout()
{
    QGroupBox* predpisy = RamecObdobi(QStringLiteral("Předpisy"));
    // Fills the three date members, which are null until now; the array of boxes further down
    // copies these pointers and would otherwise hold nulls.
    VytvorDatumy(this, m_Vystaveno, m_Plneni, m_Splatno);
    m_DruhDokladu = ExportDoubleList(this, "cboDruhDokladu");
    m_Stredisko = ExportDoubleList(this, "cboStredisko");
    m_CenovaSkupina = ExportDoubleList(this, "cboCenovaSkupina");
    VytvorTlacitka();
    m_MenuStredisko = new QMenu(QStringLiteral("Středisko"), this);
    m_MenuStredisko->setObjectName(QStringLiteral("mnuStredisko"));
    m_Kalendar = new cRevizeKalendar(this, true);
    QAction* clear = m_MenuStredisko->addAction(QStringLiteral("Zrušit výběr"));
    clear->setObjectName(QStringLiteral("mnuStrediskoClear"));
    // A list that is not editable gives the user no way back to an empty choice, so the menu
    // offers one. Exportuj then sends blanks for the centre.
    connect(clear, &QAction::triggered, this, [this] { m_Stredisko->setCurrentIndex(-1); });

    auto* datum = new QGroupBox(QStringLiteral("Datum"), this);
    auto* datumForm = new QGridLayout(datum);
    const std::pair<const char*, ucDateBox*> boxes[] = {
        {"vystavení:", m_Vystaveno}, {"plnění:", m_Plneni}, {"splatnosti:", m_Splatno}};
    int row = 0;
    for (const auto& [label, box] : boxes) {
        auto* button = new QToolButton(datum);
        // The button takes its box's name with the first three letters exchanged: a box called
        // txtPlneni gives cmdPlneni.
        button->setObjectName(QStringLiteral("cmd") + box->objectName().mid(3));
        button->setText(QStringLiteral("…"));
        button->setToolTip(QStringLiteral("Kalendář"));
        // The button does not take the focus, so a click on it leaves the field the clerk was in
        // as the active one.
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QToolButton::clicked, this, [this, box] { m_Kalendar->Show(box); });
        m_Kalendar->Attach(box);
        datumForm->addWidget(new QLabel(QString::fromUtf8(label), datum), row, 0);
        datumForm->addWidget(box, row, 1);
        datumForm->addWidget(button, row, 2);
        ++row;
    }
    datumForm->setColumnStretch(1, 1);

    auto* ucetnictvi = new QGroupBox(QStringLiteral("Účetnictví"), this);
    auto* ucetnictviForm = new QGridLayout(ucetnictvi);
    ucetnictviForm->addWidget(new QLabel(QStringLiteral("Druh dokladu:"), ucetnictvi), 0, 0);
    ucetnictviForm->addWidget(m_DruhDokladu, 0, 1);
    ucetnictviForm->addWidget(new QLabel(QStringLiteral("Středisko:"), ucetnictvi), 1, 0);
    ucetnictviForm->addWidget(m_Stredisko, 1, 1);
    ucetnictviForm->addWidget(new QLabel(QStringLiteral("Cenová skupina:"), ucetnictvi), 2, 0);
    ucetnictviForm->addWidget(m_CenovaSkupina, 2, 1);
    ucetnictviForm->setColumnStretch(1, 1);

    auto* top = new QHBoxLayout;
    top->addWidget(predpisy, 1);
    top->addWidget(datum, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_cmdExport);
    buttons->addWidget(m_cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(ucetnictvi);
    layout->addWidget(m_prbExport);
    layout->addLayout(buttons);

    connect(m_cboObdobi, &QComboBox::currentIndexChanged, this, [this] { NastavDatumy(); });
    // activated fires only on the user's choice; after a selection by program NactiDouble has to
    // call the same method itself.
    connect(m_Stredisko, &QComboBox::activated, this, [this] { cboStredisko_Click(); });
    // Both lists are watched for losing the focus, when their code is saved; the centre's filter
    // also catches the right click for the menu.
    m_DruhDokladu->installEventFilter(this);
    m_Stredisko->installEventFilter(this);
    // Enter in the lists moves on.
    for (QWidget* w : std::initializer_list<QWidget*>{m_DruhDokladu, m_Stredisko, m_CenovaSkupina})
        cFieldKeys::Install(w, cFieldKeys::Mode::Text);
}

// The lists are filled before the window is sized, so that the size hint is taken from the
// finished contents.
void frmPredpisyExportDouble::Form_Load()
{
    DatumyDnes(m_Vystaveno, m_Plneni, m_Splatno);
    m_chkOnlyNew->setChecked(true);
    m_prbExport->hide();
    NactiDouble();
    resize(sizeHint());
}

// The order of the lists matters: the price groups have to be there before the centre is restored,
// because the centre selects one of them.
void frmPredpisyExportDouble::NactiDouble()
{
    cDoubleDatabase& data = m_Agenda.DoubleData();
    // Without Double's configuration the lists stay empty, and cmdExport_Click then refuses the
    // export for want of a document kind.
    if (!data.JoinConfigTable(cDoubleOsnova::DoublePath()))
        return;
    data.setCodePage(static_cast<enmDoubleCodePage>(m_Agenda.Nastaveni(QStringLiteral("DOUBLECODEPAGE")).toInt()));
    const QString active = m_Agenda.Nastaveni(QStringLiteral("DOUBLEACTIVE")).toString();
    // The setting's name is put together from the active firm's mark: with "2" in DOUBLEACTIVE the
    // value is read from DOUBLE2.
    data.setStatusFirma(m_Agenda.Nastaveni(QStringLiteral("DOUBLE") + active).toString());

    data.ZacniCteni();
    DoubleRows rows;
    const int druhy = data.DruhDokladu(QStringLiteral("FV"), rows);
    // Rows and columns count from 1, with the column first. The code is padded or cut to 3
    // characters, so the name begins at the fourth and left(2) later finds only characters of the
    // code.
    for (int r = 1; r <= druhy; ++r)
        m_DruhDokladu->addItem(rows.at(1, r).toString().leftJustified(3, u' ', true) + rows.at(2, r).toString() + QStringLiteral(" (")
                               + rows.at(3, r).toString() + u'/' + rows.at(4, r).toString() + u')');
    if (m_DruhDokladu->count() > 0) {
        const QString last = ExportDoubleRegistry(kExportDoubleDruh);
        // A find selects the item by itself; the first kind is taken only when nothing is
        // remembered or the code is no longer in the list.
        if (last.isEmpty() || !DoCmd::ComboFindString(m_DruhDokladu, last, false))
            m_DruhDokladu->setCurrentIndex(0);
    }
    const int skupiny = data.CenoveSkupiny(rows);
    for (int r = 1; r <= skupiny; ++r)
        m_CenovaSkupina->addItem(rows.at(1, r).toString().leftJustified(2, u' ', true) + rows.at(2, r).toString());
    // Qt selects the first item added to an empty list. Clearing that lets the test further down
    // see whether the centre has chosen a group.
    m_CenovaSkupina->setCurrentIndex(-1);
    const int strediska = data.Strediska(rows);
    // The third column goes into the item's data as a number: it is the price group that
    // cboStredisko_Click looks for.
    for (int r = 1; r <= strediska; ++r)
        m_Stredisko->addItem(rows.at(1, r).toString().leftJustified(4, u' ', true) + rows.at(2, r).toString(),
                             rows.at(3, r).toInt());
    // A centre is optional, so the one Qt selected on filling must go; otherwise the first centre
    // would be exported without anyone having picked it.
    m_Stredisko->setCurrentIndex(-1);
    const QString last = ExportDoubleRegistry(kExportDoubleStredisko);
    if (m_Stredisko->count() > 0 && !last.isEmpty() && DoCmd::ComboFindString(m_Stredisko, last, false))
        cboStredisko_Click();
    // Reached without a group when no centre was restored or its group is not in the list; the
    // export needs one, so the first is offered.
    if (m_CenovaSkupina->currentIndex() < 0 && m_CenovaSkupina->count() > 0)
        m_CenovaSkupina->setCurrentIndex(0);
    // A damaged code book leaves its list empty: the clerk learns why, not only the log.
    if (!data.Chyby().isEmpty())
        prompt::msgBox(data.Chyby().join(QStringLiteral("\n\n")), prompt::Buttons::Ok, prompt::Icon::Exclamation, windowTitle());
}

QStringList frmPredpisyExportDouble::Obdobi()
{
    return cPredpisyExportDouble::ObdobiKExportu(m_Connection, m_chkOnlyNew->isChecked());
}

void frmPredpisyExportDouble::ObdobiVytvorena()
{
    m_cmdExport->setEnabled(m_cboObdobi->count() > 0);
}

void frmPredpisyExportDouble::NastavDatumy()
{
    DatumyObdobi(m_Vystaveno, m_Plneni, m_Splatno);
}

// Selects the price group belonging to the centre. The group's number is compared with the start
// of each item's text, so 2 finds "2 " and its name; the first match wins, and without one the
// present group stays.
void frmPredpisyExportDouble::cboStredisko_Click()
{
    if (m_Stredisko->currentIndex() < 0)
        return;
    const QString skupina = QString::number(m_Stredisko->currentData().toInt());
    for (int i = 0; i < m_CenovaSkupina->count(); ++i) {
        if (m_CenovaSkupina->itemText(i).startsWith(skupina)) {
            m_CenovaSkupina->setCurrentIndex(i);
            return;
        }
    }
}

// Serves two purposes: the centre's right-click menu and the saving of both codes when their list
// is left.
bool frmPredpisyExportDouble::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_Stredisko && event->type() == QEvent::ContextMenu) {
        if (m_Stredisko->currentIndex() >= 0)
            m_MenuStredisko->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
        // The event is consumed even when no centre is chosen and no menu appears, so the list
        // does not handle the right click itself.
        return true;
    }
    // Only the code is saved, not the name. The centre's padding is trimmed off, and a cleared
    // centre is saved as an empty text, so the next opening restores none.
    if (event->type() == QEvent::FocusOut) {
        if (watched == m_DruhDokladu)
            registry::Store::instance().setString(registry::configKey(), kExportDoubleDruh, m_DruhDokladu->currentText().left(2));
        else if (watched == m_Stredisko)
            registry::Store::instance().setString(registry::configKey(), kExportDoubleStredisko,
                                                  m_Stredisko->currentText().left(3).trimmed());
    }
    return QDialog::eventFilter(watched, event);
}

void frmPredpisyExportDouble::reject()
{
    if (m_Kalendar->Close())
        return;
    QDialog::reject();
}

// The centre is not demanded, unlike the document kind and the price group. A missing period ends
// the method without a message, as the button is disabled while the list is empty.
void frmPredpisyExportDouble::cmdExport_Click()
{
    if (m_cboObdobi->currentIndex() < 0)
        return;
    if (m_DruhDokladu->currentIndex() < 0)
        return Odmitni(QStringLiteral("Musíte zvolit druh dokladu !"), m_DruhDokladu);
    if (m_CenovaSkupina->currentIndex() < 0)
        return Odmitni(QStringLiteral("Musíte zvolit cenovou skupinu !"), m_CenovaSkupina);
    // Both conditions must hold in this order: a refusal at the question starts nothing, and the
    // period list is rebuilt only after a run that succeeded.
    if (PotvrzenoPredpisy(QStringLiteral("Exportovat předpisy plateb do účetnictví ?"), cExportUpozorneni::Ucetnictvi::Double)
        && Spust([this] { Exportuj(); }))
        VytvorObdobi();
}

void frmPredpisyExportDouble::Exportuj()
{
    // An empty or unreadable date gives an invalid QDate and raises error 13. The dates are
    // fetched before ExportujPredpisy is called, so the export does not begin with one missing.
    const auto date = [](ucDateBox* box) {
        const QDate value = box->Value().toDate();
        if (!value.isValid())
            datafiles::Raise(13, QStringLiteral("Type mismatch"));
        return value;
    };
    cPredpisyExportDouble export_;
    // The exporter is a local object, and Qt drops the connection when it goes at the end of the
    // method.
    connect(&export_, &cPredpisyExportDouble::ProcessStep, this, [this](int done, int total) { Prubeh(done, total); });
    export_.setConnectionKVR(m_Connection);
    export_.setDoubleData(&m_Agenda.DoubleData());
    export_.setObdobi(QString::number(m_cboObdobi->currentData().toInt()));
    export_.setOnlyNew(m_chkOnlyNew->isChecked());
    export_.setDruhDokladu(m_DruhDokladu->currentText().left(2));
    // No centre is sent as three blanks, the same width as a real code: from an item with code "A"
    // the cut gives "A" and two blanks, untrimmed here in contrast to the registry value.
    export_.setStredisko(m_Stredisko->currentIndex() < 0 ? QStringLiteral("   ")
                                                         : m_Stredisko->currentText().left(3));
    // The item begins with the group's code padded to 2 characters, of which only the first is
    // passed on.
    export_.setCenovaSkupina(m_CenovaSkupina->currentText().left(1));
    export_.setVystaveno(date(m_Vystaveno));
    export_.setPlneni(date(m_Plneni));
    export_.setSplatno(date(m_Splatno));
    export_.ExportujPredpisy();
    export_.setConnectionKVR(nullptr);
    export_.setDoubleData(nullptr);
}
