/*
 * Reads a file's details once, when the dialog is built, and shows them as labelled rows whose
 * text can be selected. Each row goes both into the form and into m_Rows, where Hodnota later
 * finds its value by label. A change to the file while the dialog is open is not picked up.
 */
#include "KVR/persons/frmVlastnostiSouboru.h"

#include "platform/core/vb/DateFormat.h"

#include <QDialogButtonBox>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLocale>
#include <QMimeDatabase>
#include <QVBoxLayout>

frmVlastnostiSouboru::frmVlastnostiSouboru(const QString& Path, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmVlastnostiSouboru"));
    const QFileInfo info(Path);
    setWindowTitle(QStringLiteral("Vlastnosti souboru %1").arg(info.fileName()));
    setWindowIcon(QFileIconProvider().icon(info));
    auto* form = new QFormLayout;
    // The colon is added only for display. m_Rows keeps the bare label, so Hodnota is asked for
    // "Typ" and not "Typ:".
    const auto row = [&](const QString& label, const QString& value) {
        auto* shown = new QLabel(value, this);
        shown->setTextInteractionFlags(Qt::TextSelectableByMouse);
        form->addRow(label + u':', shown);
        m_Rows.append({label, shown});
    };
    row(QStringLiteral("Název"), info.fileName());
    row(QStringLiteral("Složka"), info.absolutePath());
    row(QStringLiteral("Velikost"), QStringLiteral("%1 (%2 bajtů)")
                                        .arg(QLocale(QLocale::Czech).formattedDataSize(info.size()))
                                        .arg(QLocale(QLocale::Czech).toString(info.size())));
    row(QStringLiteral("Typ"), QMimeDatabase().mimeTypeForFile(info).comment());
    // Some file systems record no creation time. The last metadata change then stands in, which
    // can be later than the real creation.
    const QDateTime created = info.birthTime().isValid() ? info.birthTime() : info.metadataChangeTime();
    row(QStringLiteral("Vytvořen"), vb::DateFormat::generalDate(created));
    row(QStringLiteral("Změněn"), vb::DateFormat::generalDate(info.lastModified()));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

QString frmVlastnostiSouboru::Hodnota(const QString& Popisek) const
{
    for (const auto& [label, shown] : m_Rows) {
        if (label == Popisek)
            return shown->text();
    }
    // The label must match exactly, including case and accents; an unknown one gives an empty
    // string.
    return {};
}
