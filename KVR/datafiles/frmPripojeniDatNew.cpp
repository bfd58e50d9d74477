#include "KVR/datafiles/frmPripojeniDatNew.h"

#include "KVR/storage/cSharedDataFile.h"

#include "KVR/datafiles/DialogButtons.h"
#include "KVR/datafiles/LabeledLineEdit.h"
#include "KVR/helpers/modAPI.h"
#include "KVR/helpers/modUtils.h"
#include "KVR/storage/DataFilesLog.h"
#include "platform/core/home/ProgramFolder.h"
#include "platform/core/prompt/Prompt.h"

#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace {

const QString kNewCaption = QStringLiteral("Nová databáze");
const QString kPromptText = QStringLiteral("[zadejte název subjektu]");

QString withSlash(const QString& folder)
{
    return folder.endsWith(u'/') ? folder : folder + u'/';
}


} // namespace

frmPripojeniDatNew::frmPripojeniDatNew(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPripojeniDatNew"));
    setWindowTitle(kNewCaption);
    auto* frame = new QGroupBox(QStringLiteral("Nová agenda"), this);
    auto* grid = new QGridLayout(frame);
    const auto field = [&](int row, const QString& label, const char* name, int limit) {
        return datafiles::LabeledLineEdit(*grid, frame, row, label, name, limit);
    };
    m_txtNazev = field(0, QStringLiteral("Název:"), "txtNazev", 50);
    m_txtPoznamka = field(1, QStringLiteral("Poznámka:"), "txtPoznamka", 50);
    m_txtDatabaze = field(2, QStringLiteral("Název databáze:"), "txtDatabaze", 200);
    grid->addWidget(new QLabel(QStringLiteral("Výchozí adresář:"), frame), 3, 0);
    m_lblAdresar = new QLabel(frame);
    m_lblAdresar->setObjectName(QStringLiteral("lblAdresar"));
    grid->addWidget(m_lblAdresar, 3, 1);
    m_txtVzor = field(4, QStringLiteral("Vzorová databáze:"), "txtVzor", 0);
    for (auto [row, name] : {std::pair{2, "cmdDatabaze"}, std::pair{4, "cmdVzor"}}) {
        auto* button = new QPushButton(QStringLiteral("..."), frame);
        button->setObjectName(QLatin1String(name));
        button->setFixedWidth(30);
        grid->addWidget(button, row, 2);
        connect(button, &QPushButton::clicked, this,
                row == 2 ? &frmPripojeniDatNew::cmdDatabaze_Click : &frmPripojeniDatNew::cmdVzor_Click);
    }
    for (QLineEdit* box : {m_txtDatabaze, m_txtVzor})
        box->setStyleSheet(QStringLiteral("QLineEdit { background: palette(button); }"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    const DialogButtons buttons = AddDialogButtons(this, QStringLiteral("&Vytvořit"), "cmdOK", "cmdStorno");
    connect(buttons.ok, &QPushButton::clicked, this, &frmPripojeniDatNew::cmdOK_Click);
    setMinimumWidth(480);

    m_txtNazev->setText(kPromptText);
    QFont prompt = m_txtNazev->font();
    prompt.setBold(true);
    prompt.setItalic(true);
    m_txtNazev->setFont(prompt);
    m_DefaultFolder = home::programFolder();
    m_lblAdresar->setText(m_DefaultFolder);
    m_txtDatabaze->clear();
    const QString vzor = modAPI::GetRegSetting(modAPI::ConfigKey, QStringLiteral("VzorovaData"),
                                               home::programFile(QStringLiteral("vzor.mdb")))
                             .toString();
    m_TemplateFolder = QFileInfo(vzor).absolutePath();
    m_txtVzor->setText(QFileInfo(vzor).fileName());
    connect(m_txtNazev, &QLineEdit::textChanged, this, &frmPripojeniDatNew::txtNazev_Change);
}

QString frmPripojeniDatNew::SafeFileName(const QString& name)
{
    QString text = modUtils::KonvertCZ_CZ(QString(name).replace(u' ', u'_'), 3, 4);
    static const QRegularExpression unsafe(QStringLiteral("[/\\\\:*?\"<>|\\x00-\\x1f]"));
    text.remove(unsafe);
    while (text.startsWith(u'.'))   // no "..", no hidden files
        text.remove(0, 1);
    return text;
}

void frmPripojeniDatNew::txtNazev_Change()
{
    if (m_txtNazev->font().italic()) {
        QFont plain = m_txtNazev->font();
        plain.setBold(false);
        plain.setItalic(false);
        m_txtNazev->setFont(plain);
    }
    m_DefaultFolder = m_lblAdresar->text();
    m_txtDatabaze->setText(SafeFileName(m_txtNazev->text()));
}

QString frmPripojeniDatNew::NewFileName() const
{
    if (m_DefaultFolder.isEmpty())
        return m_txtDatabaze->text();
    return withSlash(m_DefaultFolder) + SafeFileName(m_txtDatabaze->text()) + QStringLiteral(".mdb");
}

QString frmPripojeniDatNew::Nazev() const
{
    return m_txtNazev->text();
}

QString frmPripojeniDatNew::Poznamka() const
{
    return m_txtPoznamka->text();
}

QString frmPripojeniDatNew::templatePath() const
{
    return m_TemplateFolder.isEmpty() ? m_txtVzor->text() : withSlash(m_TemplateFolder) + m_txtVzor->text();
}

void frmPripojeniDatNew::cmdDatabaze_Click()
{
    prompt::FileDialog dialog;
    dialog.title = QStringLiteral("Nová databáze evidence Kaveron");
    dialog.filter = QStringLiteral("Databáze Access (*.mdb)");
    const QString text = m_txtDatabaze->text();
    dialog.directory = m_DefaultFolder.isEmpty() ? QFileInfo(text).absolutePath() : m_DefaultFolder;
    dialog.fileName = m_DefaultFolder.isEmpty() ? text : text + QStringLiteral(".mdb");
    QString choice = prompt::service().saveFileName(dialog);
    if (choice.isEmpty())
        return;
    if (QFileInfo(choice).suffix().isEmpty())
        choice += QStringLiteral(".mdb");
    const QFileInfo chosen(choice);
    if (chosen.absolutePath().compare(QFileInfo(m_lblAdresar->text()).absoluteFilePath(), Qt::CaseInsensitive) == 0) {
        m_DefaultFolder = m_lblAdresar->text();
        m_txtDatabaze->setText(chosen.completeBaseName());
    } else {
        m_DefaultFolder.clear();
        m_txtDatabaze->setText(chosen.absoluteFilePath());
    }
}

void frmPripojeniDatNew::cmdVzor_Click()
{
    prompt::FileDialog dialog;
    dialog.title = QStringLiteral("Vzorová databáze");
    dialog.filter = QStringLiteral("Databáze Access (*.mdb)");
    dialog.directory = m_TemplateFolder.isEmpty() ? QFileInfo(m_txtVzor->text()).absolutePath() : m_TemplateFolder;
    dialog.fileName = m_TemplateFolder.isEmpty() ? m_txtVzor->text() : QStringLiteral("vzor.mdb");
    const QString choice = prompt::service().openFileName(dialog);
    if (choice.isEmpty())
        return;
    const QFileInfo chosen(choice);
    if (!m_TemplateFolder.isEmpty()
        && chosen.absolutePath().compare(QFileInfo(m_TemplateFolder).absoluteFilePath(), Qt::CaseInsensitive) == 0) {
        m_txtVzor->setText(chosen.fileName());
    } else {
        m_TemplateFolder.clear();
        m_txtVzor->setText(chosen.absoluteFilePath());
    }
}

void frmPripojeniDatNew::cmdOK_Click()
{
    if (m_txtNazev->text().isEmpty()) {
        datafiles::Warn(QStringLiteral("Musí být uvedená název správy!"), kNewCaption);
        m_txtNazev->setFocus();
        return;
    }
    if (SafeFileName(QFileInfo(m_txtDatabaze->text()).fileName()).isEmpty()) {
        datafiles::Warn(QStringLiteral("Musí být uveden název databáze !"), kNewCaption);
        m_txtNazev->setFocus();
        return;
    }
    const QString target = NewFileName();
    if (QFileInfo::exists(target)) {
        datafiles::Warn(QStringLiteral("Databáze Kaveron tohoto jména již existuje! Změňte jméno databáze!"),
             QStringLiteral("Duplicita jména"));
        m_txtNazev->setFocus();
        return;
    }
    // Copied beside the target first, so that no half-made file ever bears its name.
    const QString partial = target + QStringLiteral(".part");
    QFile::remove(partial);
    QFile source(templatePath());
    const bool copied = source.copy(partial) && !QFileInfo::exists(target) && QFile::rename(partial, target);
    if (!copied) {
        QFile::remove(partial);
        datafiles::WriteLog(QStringLiteral("FileCopy: 75 - ") + source.errorString(), true);
        datafiles::Warn(QStringLiteral("Nelze vytvořit novou databázi !"), QStringLiteral("Chyba"));
        return;
    }
    datafiles::cSharedDataFile::ShareWithFolder(target);
    m_CloseStyle = 1;
    accept();
}

void frmPripojeniDatNew::reject()
{
    m_CloseStyle = 2;
    QDialog::reject();
}
