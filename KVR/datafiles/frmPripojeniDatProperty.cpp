/*
 * Edits the name, path and note of one register entry: the caller fills the fields through the
 * setters, runs the dialog and reads the getters back. OK sets CloseStyle to 1 after checking, in
 * this order, that a name is given, a path is given and the file exists. The window's close button
 * is led through reject(), which MuzeOdmitnout() can stop. Both ways of closing store the window's
 * position for the constructor of the next instance.
 */
#include "KVR/datafiles/frmPripojeniDatProperty.h"

#include "KVR/datafiles/DialogButtons.h"
#include "KVR/datafiles/LabeledLineEdit.h"
#include "KVR/helpers/modAPI.h"
#include "KVR/helpers/modUtils.h"
#include "KVR/storage/DataFilesLog.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/registry/Keys.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kPropertyCaption = QStringLiteral("Vlastnosti databáze");


} // namespace

frmPripojeniDatProperty::frmPripojeniDatProperty(QWidget* parent)
    : cStavDialog(parent)
{
    setObjectName(QStringLiteral("frmPripojeniDatProperty"));
    setWindowTitle(kPropertyCaption);
    auto* grid = new QGridLayout;
    // The names passed here are the ones the register's tests look widgets up by with findChild,
    // for instance "txtNazev", so renaming one breaks them.
    const auto field = [&](int row, const QString& label, const char* name, int limit) {
        return datafiles::LabeledLineEdit(*grid, this, row, label, name, limit);
    };
    m_txtNazev = field(0, QStringLiteral("Název databáze:"), "txtNazev", 50);
    m_txtLocation = field(1, QStringLiteral("Umístění databáze:"), "txtLocation", 200);
    m_txtNote = field(2, QStringLiteral("Poznámka:"), "txtNote", 50);
    auto* cmdLocation = new QPushButton(QStringLiteral("..."), this);
    cmdLocation->setObjectName(QStringLiteral("cmdLocation"));
    cmdLocation->setToolTip(QStringLiteral("Určení cesty k databázi"));
    cmdLocation->setFixedWidth(30);
    grid->addWidget(cmdLocation, 1, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    const DialogButtons buttons = AddDialogButtons(this, QStringLiteral("OK"), "cmdOK", "cmdStorno");
    setPotvrzeni(buttons.ok);
    connect(buttons.ok, &QPushButton::clicked, this, &frmPripojeniDatProperty::cmdOK_Click);
    connect(cmdLocation, &QPushButton::clicked, this, &frmPripojeniDatProperty::cmdLocation_Click);
    setMinimumWidth(460);
    const int top = modAPI::GetRegSetting(registry::formsKey(), QStringLiteral("PripojeniDatPropertyTop"), 0).toInt();
    const int left = modAPI::GetRegSetting(registry::formsKey(), QStringLiteral("PripojeniDatPropertyLeft"), 0).toInt();
    // Positions are stored as pixels times 15, so a stored 600 puts the window at 40. A value of 0
    // counts as not stored: that axis keeps its present coordinate, and with both at 0 the window
    // is not moved.
    if (top != 0 || left != 0)
        move(left != 0 ? left / 15 : x(), top != 0 ? top / 15 : y());
}

QString frmPripojeniDatProperty::Nazev() const { return m_txtNazev->text(); }
void frmPripojeniDatProperty::setNazev(const QString& value) { m_txtNazev->setText(value); }
QString frmPripojeniDatProperty::Location() const { return m_txtLocation->text(); }
void frmPripojeniDatProperty::setLocation(const QString& value) { m_txtLocation->setText(value); }

QVariant frmPripojeniDatProperty::Poznamka() const
{
    return m_txtNote->text().isEmpty() ? QVariant() : QVariant(m_txtNote->text());
}

void frmPripojeniDatProperty::setPoznamka(const QVariant& value)
{
    // A null note becomes an empty field, and Poznamka() turns an empty field back into null, so
    // an entry without a note keeps its Null after an OK.
    m_txtNote->setText(value.isNull() ? QString() : value.toString());
}

void frmPripojeniDatProperty::cmdLocation_Click()
{
    prompt::FileDialog dialog;
    dialog.title = QStringLiteral("Databáze Kaveron");
    dialog.filter = QStringLiteral("Databáze Access (*.mdb);;Všechny soubory (*)");
    dialog.fileName = QStringLiteral("*.mdb");
    // For "/data/Byty.mdb" the chooser starts in /data with Byty.mdb filled in; with an empty
    // field it gets the pattern *.mdb and no folder.
    if (!m_txtLocation->text().isEmpty()) {
        dialog.fileName = QFileInfo(m_txtLocation->text()).fileName();
        dialog.directory = QFileInfo(m_txtLocation->text()).absolutePath();
    }
    const QString choice = prompt::service().openFileName(dialog);
    if (!choice.isEmpty())
        m_txtLocation->setText(choice);
}

void frmPripojeniDatProperty::cmdOK_Click()
{
    // Each failed check returns before m_CloseStyle is touched, so the dialog stays open and
    // CloseStyle() still says 2.
    if (m_txtNazev->text().isEmpty()) {
        datafiles::Warn(QStringLiteral("Musí být uveden název databáze !"), kPropertyCaption);
        m_txtNazev->setFocus();
        return;
    }
    if (m_txtLocation->text().isEmpty()) {
        datafiles::Warn(QStringLiteral("Musí být uvedeno umístění databáze !"), kPropertyCaption);
        m_txtLocation->setFocus();
        // The chooser opens at once, but its result is not confirmed by it: OK has to be pressed
        // again.
        cmdLocation_Click();
        return;
    }
    if (!modUtils::FileExist(m_txtLocation->text())) {
        datafiles::Warn(QStringLiteral("Zadanou databázi nelze nalézt !"), QStringLiteral("Umístění databáze"));
        m_txtLocation->setFocus();
        return;
    }
    m_CloseStyle = 1;
    savePosition();
    accept();
}

void frmPripojeniDatProperty::savePosition()
{
    // The factor 15 must match the division in the constructor, or the window wanders at each
    // opening.
    modAPI::SaveRegValue(registry::formsKey(), QStringLiteral("PripojeniDatPropertyTop"), y() * 15, modAPI::REG_DWORD);
    modAPI::SaveRegValue(registry::formsKey(), QStringLiteral("PripojeniDatPropertyLeft"), x() * 15, modAPI::REG_DWORD);
}

void frmPripojeniDatProperty::reject()
{
    // A refusal leaves the position and m_CloseStyle unwritten.
    if (!MuzeOdmitnout())
        return;
    m_CloseStyle = 2;
    savePosition();
    QDialog::reject();
}

void frmPripojeniDatProperty::closeEvent(QCloseEvent* event)
{
    // The event is ignored so that the window does not close by itself; reject() decides and may
    // keep it open.
    event->ignore();
    reject();
}
