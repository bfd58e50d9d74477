/*
 * Keeps a tick list and an editable text showing one state, m_Vyber, from which both are drawn.
 * Widget signals write into m_Vyber, and Show() then redraws both widgets with their signals
 * blocked, so that a redraw does not come back as user input. This class reads and adds groups
 * through the two callbacks given to m_Vyber, which use m_DAODB as it stands when they run. The
 * services therefore have to be set before anything is loaded or added.
 */
#include "KVR/codebooks/frmSkupiny.h"

#include "KVR/codebooks/frmSkupinySeznam.h"
#include "KVR/helpers/modUtils.h"
#include "KVRZaklad/units/cSkupiny.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

frmSkupiny::frmSkupiny(QWidget* parent) : CodeBookDialog(parent)
{
    setObjectName(QStringLiteral("frmSkupiny"));
    setWindowTitle(QStringLiteral("Skupiny"));
    m_lstSkupiny = new QListWidget(this);
    m_lstSkupiny->setObjectName(QStringLiteral("lstSkupiny"));
    m_txtSkupiny = new QPlainTextEdit(this);
    m_txtSkupiny->setObjectName(QStringLiteral("txtSkupiny"));
    m_txtSkupiny->setTabChangesFocus(true);
    m_txtSkupiny->setFixedHeight(60);
    m_cmdAddList = Button("cmdAddList", QStringLiteral("Přidat do &seznamu"));
    m_cmdSeznam = Button("cmdSeznam", QStringLiteral("Seznam &všech skupin ..."));
    m_cmdOK = OKButton("cmdOK", QStringLiteral("OK"));
    m_cmdStorno = StornoButton("cmdStorno");

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Dostupné skupiny:"), this), 0, 0);
    grid->addWidget(m_lstSkupiny, 1, 0);
    auto* side = new QVBoxLayout;
    side->addWidget(m_cmdOK);
    side->addWidget(m_cmdStorno);
    side->addStretch();
    side->addWidget(m_cmdSeznam);
    grid->addLayout(side, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Položka patří do těchto skupin:"), this), 2, 0);
    grid->addWidget(m_txtSkupiny, 3, 0);
    grid->addWidget(m_cmdAddList, 3, 1, Qt::AlignTop);
    resize(460, 380);
    setTabOrder(m_lstSkupiny, m_cmdOK);
    setTabOrder(m_cmdOK, m_cmdStorno);
    setTabOrder(m_cmdStorno, m_cmdSeznam);
    setTabOrder(m_cmdSeznam, m_txtSkupiny);
    setTabOrder(m_txtSkupiny, m_cmdAddList);
    m_lstSkupiny->setFocus();
    m_lstSkupiny->installEventFilter(this);
    m_txtSkupiny->installEventFilter(this);

    // Each call reads the table anew through its own collection. A failed load returns false
    // before anything is appended to out.
    m_Vyber.Nacti = [this](cSkupinyVyber::Skupiny& out) {
        cSkupiny skupiny;
        skupiny.setDAODB(m_DAODB);
        if (!skupiny.LoadData())
            return false;
        for (const auto& skupina : skupiny)
            out.append({skupina->Nazev().toString(), skupina->ID().toInt()});
        return true;
    };
    m_Vyber.Vloz = [this](const QString& nazev) {
        cSkupiny skupiny;
        skupiny.setDAODB(m_DAODB);
        return skupiny.Pridej(nazev);
    };

    // Row and tick are read before Show(), because Show() clears the list and that deletes the
    // item passed in here.
    connect(m_lstSkupiny, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        m_Vyber.setOznacena(m_lstSkupiny->row(item), item->checkState() == Qt::Checked);
        Show();
    });
    // Typing updates the state but does not redraw the list; the ticks on screen follow at the
    // next Show(), for instance from cmdAddList or OK. The focus test keeps a text set by code
    // from moving the default button.
    connect(m_txtSkupiny, &QPlainTextEdit::textChanged, this, [this] {
        m_Vyber.setText(m_txtSkupiny->toPlainText());
        if (!m_Vyber.IgnoreItemCheck() && m_txtSkupiny->hasFocus())
            TextButtons();
    });
    connect(m_cmdAddList, &QPushButton::clicked, this, [this] {
        m_Vyber.NastavOznaceni(true);
        Show();
    });
    // The text is worked in first, just as cmdAddList does it, so names typed but not yet added
    // are handled before the dialog confirms.
    connect(m_cmdOK, &QPushButton::clicked, this, [this] {
        m_Vyber.NastavOznaceni(true);
        Show();
        Confirm();
    });
    connect(m_cmdSeznam, &QPushButton::clicked, this, &frmSkupiny::cmdSeznam_Click);
}

void frmSkupiny::setDAODBServices(std::shared_ptr<cDAODBServices> value)
{
    // Must come before LoadData(), since the loading callback reads this member.
    m_DAODB = std::move(value);
    m_Vyber.setIgnoreItemCheck(true);
    LoadData();
}

void frmSkupiny::setSkupiny(const QString& value)
{
    m_Vyber.setSkupiny(value);
    Show();
}

void frmSkupiny::LoadData()
{
    modUtils::Log().Frame(QStringLiteral("frmSkupiny.LoadData"), [&] { m_Vyber.LoadData(); });
    Show();
}

void frmSkupiny::Show()
{
    // Setting data or a tick on an item already in the list emits itemChanged, which would lead
    // straight back into Show().
    const QSignalBlocker listBlock(m_lstSkupiny);
    const int current = m_lstSkupiny->currentRow();
    m_lstSkupiny->clear();
    for (const cSkupinyVyber::Polozka& polozka : m_Vyber.Polozky()) {
        auto* item = new QListWidgetItem(polozka.Text, m_lstSkupiny);
        item->setData(Qt::UserRole, polozka.Cislo);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(polozka.Oznacena ? Qt::Checked : Qt::Unchecked);
    }
    // The current row is restored by position, not by group. If the list became shorter than that,
    // no row is made current.
    if (current >= 0 && current < m_lstSkupiny->count())
        m_lstSkupiny->setCurrentRow(current);
    // Written only when different, since setPlainText() puts the cursor back to the start and
    // drops the undo history.
    if (m_txtSkupiny->toPlainText() != m_Vyber.Text()) {
        const QSignalBlocker textBlock(m_txtSkupiny);
        m_txtSkupiny->setPlainText(m_Vyber.Text());
    }
}

void frmSkupiny::TextButtons()
{
    const bool text = !m_txtSkupiny->toPlainText().isEmpty();
    m_cmdAddList->setEnabled(text);
    m_cmdAddList->setDefault(text);
    m_cmdOK->setDefault(!text);
}

bool frmSkupiny::eventFilter(QObject* watched, QEvent* event)
{
    // The default button follows the focus: in the text it depends on whether anything is typed,
    // in the list it is OK. The event is not consumed.
    if (event->type() == QEvent::FocusIn) {
        if (watched == m_txtSkupiny) {
            TextButtons();
        } else if (watched == m_lstSkupiny) {
            m_cmdAddList->setEnabled(false);
            m_cmdAddList->setDefault(false);
            m_cmdOK->setDefault(true);
        }
    }
    return CodeBookDialog::eventFilter(watched, event);
}

void frmSkupiny::cmdSeznam_Click()
{
    modUtils::Log().Frame(QStringLiteral("frmSkupiny.cmdSeznam_Click"), [&] {
        frmSkupinySeznam seznam(this);
        seznam.setDAODBServices(m_DAODB);
        seznam.exec();
    });
    // The groups window stores its changes at once, so the state is refreshed however that window
    // was closed.
    m_Vyber.Obnov();
    Show();
}
