/*
 * Lets the user pick one of three summary reports with its period or year and hands the choice to
 * the agenda's report service. The constructor builds the controls, fills both lists and selects
 * the first option before it connects the lists' signals; from then on a change of option or list
 * looks up the notice of unassigned payments again. ShowReport reads the same option and list,
 * checks a typed period first and sends the notice along with the parameters. m_Typed and
 * m_Checking link the event filter with that check, so it runs just for typed text and not again
 * while its own warning is shown.
 */
#include "KVR/prescriptions/frmPredpisySouhrny.h"

#include "KVR/helpers/modUtils.h"
#include "KVR/reports/ReportService.h"
#include "KVR/session/cAgenda.h"
#include "KVR/windowparts/cUpozorneniBox.h"
#include "KVRZaklad/prescriptions/cPredpisySestavy.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/reports/ReportParameters.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

struct SouhrnVolba {
    // UTF-8 bytes, so the caption has to go through QString::fromUtf8 to keep its Czech letters.
    const char* Caption;
    Sestava Druh;
};

// The position is the option's number: the constructor makes button i from row i, Volba() returns
// i and ShowReport takes the report from row i. Row 0 must stay the one that works with a period,
// as the code treats the others as yearly.
const SouhrnVolba kSouhrnVolby[] = {{"Přehled za zvolené období", Sestava::PredpisySouhrnObdobi},
                                    {"Roční přehled pro všechny domy", Sestava::PredpisySouhrnRok},
                                    {"Roční přehled po měsících a domech", Sestava::PredpisySouhrnRokMesice}};

void SouhrnVarovani(const QString& text)
{
    prompt::msgBox(text, prompt::Buttons::Ok, prompt::Icon::Exclamation);
}

} // namespace

// The controls get the dialog or its frame as parent, so Qt deletes them with it. Agenda is kept
// by reference and must outlive the dialog.
frmPredpisySouhrny::frmPredpisySouhrny(cAgenda& Agenda, QWidget* parent)
    : QDialog(parent), m_Agenda(Agenda), m_Obdobi(new QComboBox(this)), m_Rok(new QComboBox(this)),
      m_Nahled(new QPushButton(QStringLiteral("&Náhled"), this)), m_Print(new QPushButton(QStringLiteral("&Tisk"), this)),
      m_Close(new QPushButton(QStringLiteral("&Zavřít"), this)),
      m_Neprirazene(new cUpozorneniBox(QStringLiteral("lblNeprirazene"), this))
{
    setObjectName(QStringLiteral("frmPredpisySouhrny"));
    setWindowTitle(QStringLiteral("Souhrnné přehledy předpisů za domy"));
    m_Obdobi->setObjectName(QStringLiteral("cboObdobi"));
    m_Obdobi->setEditable(true);
    // Without NoInsert, Enter would add the typed text to the list as an item with no period value
    // behind it, and ShowReport reads that value.
    m_Obdobi->setInsertPolicy(QComboBox::NoInsert);
    m_Obdobi->setMinimumContentsLength(12);
    m_Rok->setObjectName(QStringLiteral("cboRok"));
    m_Rok->setMinimumContentsLength(12);
    m_Nahled->setObjectName(QStringLiteral("cmdNahled"));
    m_Print->setObjectName(QStringLiteral("cmdPrint"));
    m_Close->setObjectName(QStringLiteral("cmdClose"));

    auto* frame = new QGroupBox(QStringLiteral("Způsob zobrazení"), this);
    m_Options = new QGridLayout(frame);
    for (int i = 0; i < 3; ++i) {
        m_Volby[i] = new QRadioButton(QString::fromUtf8(kSouhrnVolby[i].Caption), frame);
        m_Volby[i]->setObjectName(QStringLiteral("optZobrazeni%1").arg(i));
        m_Volby[i]->installEventFilter(this);
        m_Options->addWidget(m_Volby[i], i, 0);
        // A change of option fires toggled twice, for the button going off and for the one going
        // on; the test leaves one refresh.
        connect(m_Volby[i], &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                optZobrazeni_Click();
        });
    }
    m_Options->addWidget(m_Obdobi, 0, 1);
    m_Options->setColumnStretch(0, 1);
    m_Options->setColumnMinimumWidth(1, 130);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_Nahled);
    buttons->addWidget(m_Print);
    buttons->addWidget(m_Close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addWidget(m_Neprirazene);
    layout->addLayout(buttons);

    m_Obdobi->installEventFilter(this);
    m_Rok->installEventFilter(this);
    // textEdited comes from the user's typing alone, so setEditText in cboObdobi_Validate does not
    // mark the box as typed again.
    connect(m_Obdobi->lineEdit(), &QLineEdit::textEdited, this, [this] { m_Typed = true; });
    connect(m_Nahled, &QPushButton::clicked, this, [this] { ShowReport(true); });
    connect(m_Print, &QPushButton::clicked, this, [this] { ShowReport(false); });
    connect(m_Close, &QPushButton::clicked, this, [this] { reject(); });

    // The lists have to be filled before an option is checked, since checking it already reads the
    // current item for the notice.
    LoadData();
    m_Volby[0]->setChecked(true);
    optZobrazeni_Click();
    // Connected last, so the index changes made while LoadData fills the lists do not each look up
    // the notice.
    for (QComboBox* list : {m_Obdobi, m_Rok})
        connect(list, &QComboBox::currentIndexChanged, this, [this] { ZobrazNeprirazene(); });
}

QLabel* frmPredpisySouhrny::lblNeprirazene() const
{
    return m_Neprirazene->Label();
}

void frmPredpisySouhrny::ZobrazNeprirazene()
{
    m_Neprirazene->Zobraz(Neprirazene());
}

// Empty when the list in use has nothing selected. The flag tells VPrehledu whether the number
// passed is a year or a period, so it has to match the list the number comes from.
QString frmPredpisySouhrny::Neprirazene() const
{
    const bool rok = Volba() != 0;
    const QComboBox* list = rok ? m_Rok : m_Obdobi;
    if (list->currentIndex() < 0)
        return QString();
    return m_Platby.VPrehledu(m_Agenda.DataDBConnection(), QString::number(list->currentData().toInt()), rok);
}

void frmPredpisySouhrny::LoadData()
{
    m_Obdobi->clear();
    m_Rok->clear();
    modUtils::Log().Frame(QStringLiteral("frmPredpisySouhrny.LoadData"), [this] {
        const auto obdobi = cPredpisySestavy::Obdobi(m_Agenda.DataDBConnection());
        for (const auto& [text, value] : obdobi)
            m_Obdobi->addItem(text, value);
        // The years are derived from the periods just read, so the two lists cannot disagree.
        for (const auto& [text, value] : cPredpisySestavy::Roky(obdobi))
            m_Rok->addItem(text, value);
    });
    m_Platby.Nacti(m_Agenda.DataDBConnection());
    // An empty list gets -1, the value that Neprirazene and ShowReport test before they read the
    // item's data.
    m_Obdobi->setCurrentIndex(m_Obdobi->count() > 0 ? 0 : -1);
    m_Rok->setCurrentIndex(m_Rok->count() > 0 ? 0 : -1);
}

int frmPredpisySouhrny::Volba() const
{
    for (int i = 0; i < 3; ++i)
        if (m_Volby[i]->isChecked())
            return i;
    // With no option checked the period report counts as chosen, so the result is a valid index
    // into kSouhrnVolby in any case.
    return 0;
}

void frmPredpisySouhrny::optZobrazeni_Click()
{
    const int volba = Volba();
    m_Obdobi->setVisible(volba == 0);
    m_Rok->setVisible(volba != 0);
    // The year list stands beside the chosen option.
    m_Options->removeWidget(m_Rok);
    // Option 1 gives row 1 and option 2 gives row 2. Option 0 also gives row 1, where the list is
    // hidden, so it never lands in row 0 on top of the period list.
    m_Options->addWidget(m_Rok, qMax(volba, 1), 1);
    ZobrazNeprirazene();
}

// True also when nothing was typed or the box is empty, so true does not mean that a period is
// selected; ShowReport tests that itself.
bool frmPredpisySouhrny::cboObdobi_Validate()
{
    if (!m_Typed)
        return true;
    const QString typed = m_Obdobi->currentText();
    if (typed.isEmpty())
        return true;
    const QString text = cPredpisySestavy::NormalizujObdobi(typed);
    for (int i = 0; i < m_Obdobi->count(); ++i) {
        // Part of an item's text is enough, in any letter case, and the first match in list order
        // wins.
        if (m_Obdobi->itemText(i).trimmed().contains(text, Qt::CaseInsensitive)) {
            m_Obdobi->setCurrentIndex(i);
            m_Obdobi->setEditText(m_Obdobi->itemText(i));
            // The text now comes from the list, so the next check passes at once until the user
            // types again.
            m_Typed = false;
            return true;
        }
    }
    m_Obdobi->setFocus();
    m_Checking = true;   // the box takes the focus: no second check meanwhile
    SouhrnVarovani(QStringLiteral("Musí být vybráno platné zúčtovací období !"));
    m_Checking = false;
    return false;
}

void frmPredpisySouhrny::ShowReport(bool Preview)
{
    const int volba = Volba();
    qint32 hodnota = 0;
    if (volba == 0) {
        if (!cboObdobi_Validate())
            return;
        // Both tests are needed: erased text passes the check above, and an editable box can keep
        // its old index while its text is empty.
        if (m_Obdobi->currentIndex() < 0 || m_Obdobi->currentText().isEmpty()) {
            SouhrnVarovani(QStringLiteral("Vyberte, prosím, období, pro které chcete sestavu zobrazit !"));
            m_Obdobi->setFocus();
            return;
        }
        hodnota = m_Obdobi->currentData().toInt();
    } else {
        if (m_Rok->currentIndex() < 0) {
            SouhrnVarovani(QStringLiteral("Vyberte, prosím, kalendářní rok, pro který chcete sestavu zobrazit !"));
            m_Rok->setFocus();
            return;
        }
        hodnota = m_Rok->currentData().toInt();
    }
    // The notice is looked up again for the value being reported, so the printed text belongs to
    // the same period or year as the table.
    const reports::ReportParameters items = cPredpisySestavy::ParametrySouhrnu(volba != 0, hodnota, Neprirazene());
    m_Agenda.Sestavy().Show(kSouhrnVolby[volba].Druh, Preview ? Zobrazeni::Nahled : Zobrazeni::Tisk, items);
}

// Focus entering the period box starts a new edit; focus leaving it checks the text. The
// visibility test skips the check when choosing a yearly report hides the box.
bool frmPredpisySouhrny::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_Obdobi && event->type() == QEvent::FocusIn)
        m_Typed = false;
    else if (watched == m_Obdobi && event->type() == QEvent::FocusOut && m_Obdobi->isVisible() && !m_Checking)
        cboObdobi_Validate();
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Enter in the lists and on the options moves on.
            focusNextChild();
            // Taken as handled, otherwise Enter would reach the dialog and could press its default
            // button.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
