/*
 * Shows one inspection record in a modal form and copies the entered values back into it when OK
 * passes its checks. The widgets hold the working copy: setPolozkaRevize fills them, and the
 * shared record stays unchanged until cmdOK_Click writes all five values together. A newly entered
 * inspection date overwrites the next date through Navrhni, so the interval has to be set before
 * the date is entered. Both ways out set m_CloseStyle before the dialog closes, so a caller can
 * read the outcome afterwards.
 */
#include "KVR/inspections/frmRevizePolozka.h"

#include "KVR/helpers/modDokumentySoubor.h"
#include "KVR/helpers/modUtils.h"
#include "KVR/windowparts/cRevizeKalendar.h"
#include "KVRControls/controls/ucDateBox.h"
#include "KVRControls/controls/ucTextBox.h"
#include "KVRVystupy/inspections/cRevizePolozkyItem.h"
#include "KVRZaklad/core/PoradiDat.h"
#include "KVRVystupy/inspections/cRevizeTerminy.h"
#include "platform/core/home/ProgramFolder.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/widgets/twips/Twips.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Shared by the date checks and the file checks, so that each refusal looks the same and differs
// just in text and title.
void RevizePolozkaWarn(const QString& text, const QString& title)
{
    prompt::msgBox(text, prompt::Buttons::Ok, prompt::Icon::Exclamation, title);
}

} // namespace

frmRevizePolozka::frmRevizePolozka(QWidget* parent)
    : cStavDialog(parent), m_DatumRevize(new ucDateBox(this)), m_DatumPristi(new ucDateBox(this)),
      m_Protokol(new QLineEdit(this)), m_ProtokolFile(new ucTextBox(this)), m_Open(new QPushButton(this)),
      m_Poznamka(new QPlainTextEdit(this)), m_OK(new QPushButton(QStringLiteral("OK"), this)),
      m_Storno(new QPushButton(QStringLiteral("Storno"), this)), m_Kalendar(new cRevizeKalendar(this, true))
{
    setObjectName(QStringLiteral("frmRevizePolozka"));
    setWindowTitle(QStringLiteral("Záznam o provedené revizi"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    m_DatumRevize->setObjectName(QStringLiteral("txtDatumRevize"));
    m_DatumPristi->setObjectName(QStringLiteral("txtDatumPristi"));
    m_Protokol->setObjectName(QStringLiteral("txtProtokol"));
    m_ProtokolFile->setObjectName(QStringLiteral("txtProtokolFile"));
    m_Open->setObjectName(QStringLiteral("cmdOpen"));
    m_Open->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    m_Open->setToolTip(QStringLiteral("Vybrat nebo otevřít dokument protokolu"));
    m_Open->setFixedWidth(twips::toPixels(450));
    m_Poznamka->setObjectName(QStringLiteral("txtPoznamka"));
    m_OK->setObjectName(QStringLiteral("cmdOK"));
    m_Storno->setObjectName(QStringLiteral("cmdStorno"));
    // Both boxes share one calendar, which reject() must ask first. Ten characters are enough for
    // a full date such as 31.12.2024.
    for (ucDateBox* box : {m_DatumRevize, m_DatumPristi}) {
        box->setMaxLength(10);
        box->setFixedWidth(twips::toPixels(1200));
        m_Kalendar->Attach(box);
    }

    auto* datum = new QGroupBox(QStringLiteral("Datum revize"), this);
    datum->setObjectName(QStringLiteral("fraDatum"));
    auto* dates = new QHBoxLayout(datum);
    dates->addWidget(new QLabel(QStringLiteral("provedené:"), datum));
    dates->addWidget(m_DatumRevize);
    dates->addSpacing(twips::toPixels(240));
    dates->addWidget(new QLabel(QStringLiteral("příští:"), datum));
    dates->addWidget(m_DatumPristi);
    dates->addStretch(1);

    auto* protokol = new QGroupBox(QStringLiteral("Revizní protokol"), this);
    protokol->setObjectName(QStringLiteral("Frame2"));
    auto* grid = new QGridLayout(protokol);
    grid->addWidget(new QLabel(QStringLiteral("Protokol:"), protokol), 0, 0);
    grid->addWidget(m_Protokol, 0, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Soubor:"), protokol), 1, 0);
    grid->addWidget(m_ProtokolFile, 1, 1);
    grid->addWidget(m_Open, 1, 2);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_OK);
    buttons->addWidget(m_Storno);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(datum);
    layout->addWidget(protokol);
    layout->addWidget(new QLabel(QStringLiteral("Poznámka:"), this));
    layout->addWidget(m_Poznamka, 1);
    layout->addLayout(buttons);
    resize(twips::toPixels(6000), twips::toPixels(4200));

    // Hooks the proposal to the box's own update signal. The next date has no such handler, so a
    // correction there stays until the inspection date is updated again.
    connect(m_DatumRevize, &ucDateBox::AfterUpdate, this, [this] { Navrhni(); });
    connect(m_ProtokolFile, &ucTextBox::AfterUpdate, this, [this] { KontrolaSouboru(); });
    connect(m_OK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(m_Storno, &QPushButton::clicked, this, [this] { reject(); });
    connect(m_Open, &QPushButton::clicked, this, [this] { cmdOpen_Click(); });
    setPotvrzeni(m_OK);
}

frmRevizePolozka::~frmRevizePolozka() = default;

// Loads the record into the widgets and keeps a shared reference for the write in cmdOK_Click. A
// null record returns early and leaves the widgets with the values they already show.
void frmRevizePolozka::setPolozkaRevize(std::shared_ptr<cRevizePolozkyItem> value)
{
    m_Polozka = std::move(value);
    if (!m_Polozka)
        return;
    m_Protokol->setText(m_Polozka->Protokol());
    m_ProtokolFile->setText(m_Polozka->ProtokolFile());
    m_DatumRevize->setValue(m_Polozka->DatumRevize());
    m_DatumPristi->setValue(m_Polozka->DatumPristi());
    m_Poznamka->setPlainText(m_Polozka->Poznamka());
}

void frmRevizePolozka::Navrhni()
{
    const QVariant date = m_DatumRevize->Value();
    // An empty or unreadable date leaves the next date as it is. Otherwise the proposal replaces
    // whatever was there, including a date typed by hand. With an interval of 12, 15 March 2024
    // proposes 15 March 2025.
    if (date.canConvert<QDate>() && date.toDate().isValid())
        m_DatumPristi->setValue(cRevizeTerminy::Pristi(date.toDate(), m_LhutaRevize));
}

void frmRevizePolozka::KontrolaSouboru()
{
    const QString path = m_ProtokolFile->Text();
    // A folder fails this test as well as a missing file, while an empty path passes because the
    // document is optional. This is just a warning: the text stays in the box, and cmdOK_Click
    // does not test the path again.
    if (!path.isEmpty() && !QFileInfo(path).isFile())
        RevizePolozkaWarn(QStringLiteral("Upozornění! Zadaný název souboru není platný! Soubor nenalezen!"),
                          QStringLiteral("Protokol revize"));
}

// Checks in order: inspection date, next date, then their sequence. The first failure shows its
// message, puts the focus on the box to correct and returns with the dialog open. Nothing is
// written before all three pass, so a refused OK cannot leave the record half changed.
void frmRevizePolozka::cmdOK_Click()
{
    const QVariant revize = m_DatumRevize->Value();
    const QVariant pristi = m_DatumPristi->Value();
    if (!revize.canConvert<QDate>() || !revize.toDate().isValid()) {
        RevizePolozkaWarn(QStringLiteral("Musí být uvedeno datum provedení revize!"), QStringLiteral("Revize"));
        m_DatumRevize->setFocus();
        return;
    }
    if (!pristi.canConvert<QDate>() || !pristi.toDate().isValid()) {
        RevizePolozkaWarn(QStringLiteral("Musí být uvedeno datum příští revize!"), QStringLiteral("Revize"));
        m_DatumPristi->setFocus();
        return;
    }
    // Both dates are known to be valid here, so the comparison never sees an empty one. The focus
    // goes to the next date, which is the one the message complains about.
    if (!PoradiDat::VPoradi(revize.toDate(), pristi.toDate())) {
        RevizePolozkaWarn(QStringLiteral("Datum příští revize nesmí být dříve než datum provedení revize!"),
                          QStringLiteral("Revize"));
        m_DatumPristi->setFocus();
        return;
    }
    // Without a record there is nothing to write, yet the dialog still closes as confirmed.
    if (m_Polozka) {
        m_Polozka->setDatumRevize(revize.toDate());
        m_Polozka->setDatumPristi(pristi.toDate());
        m_Polozka->setProtokol(m_Protokol->text());
        m_Polozka->setProtokolFile(m_ProtokolFile->Text());
        m_Polozka->setPoznamka(m_Poznamka->toPlainText());
    }
    // Set before accept(), because accept() ends the modal loop and sends the dialog's signals,
    // whose receivers may read the outcome.
    m_CloseStyle = 1;
    accept();
}

// One button with two jobs: an empty path asks for a file, a filled one opens the document.
// Choosing a file does not open it; that takes a second click. To pick a different file, the path
// has to be emptied first.
void frmRevizePolozka::cmdOpen_Click()
{
    const QString path = m_ProtokolFile->Text();
    if (path.isEmpty()) {
        const QString chosen = prompt::service().openFileName(
            {QStringLiteral("Protokol o revizi"), home::programFolder(), QString(),
             QStringLiteral("Soubory Word (*.doc);;Obecný text (*.rtf);;Všechny soubory (*.*)"), QStringLiteral("doc")});
        // A cancelled choice comes back empty and must not touch the box.
        if (!chosen.isEmpty())
            m_ProtokolFile->setText(chosen);
        return;
    }
    if (!QFileInfo(path).isFile()) {
        RevizePolozkaWarn(QStringLiteral("Nelze nalézt soubor protokolu provedené revize !"), QStringLiteral("Protokol revize"));
        return;
    }
    modDokumenty::OtevriSeZpravou(path, QStringLiteral("Nebyla nalezena aplikace, která otevírá zvolený dokument !"));
}

// QDialog sends Escape and the close box here too, so Storno, the key and the window frame share
// one path. The calendar comes first: when its Close() returns true the dialog stays open and
// MuzeOdmitnout() is not even asked. If MuzeOdmitnout() returns false, the dialog stays open as
// well.
void frmRevizePolozka::reject()
{
    if (m_Kalendar->Close() || !MuzeOdmitnout())
        return;
    // Written again although 2 is the initial value, since a dialog shown a second time would
    // otherwise still report an earlier OK.
    m_CloseStyle = 2;
    QDialog::reject();
}
