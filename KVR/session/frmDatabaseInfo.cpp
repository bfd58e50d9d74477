/*
 * Shows description and value pairs in a two-column list and, for an existing file, a message box
 * with its path, size and last change. The caller supplies rows and file name separately, in
 * either order; the dialog queries no database itself.
 */
#include "KVR/session/frmDatabaseInfo.h"

#include "KVR/helpers/modUtils.h"
#include "platform/core/prompt/Prompt.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMdiSubWindow>
#include <QLocale>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

frmDatabaseInfo::frmDatabaseInfo(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmDatabaseInfo"));
    setWindowTitle(QStringLiteral("Informace o databázi"));
    // The dialog deletes itself once closed, so it must live on the heap and no plain pointer to
    // it may be used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    m_lvwInfo = new QTreeWidget(this);
    m_lvwInfo->setObjectName(QStringLiteral("lvwInfo"));
    m_lvwInfo->setHeaderLabels({QStringLiteral("Popis"), QStringLiteral("Hodnota")});
    m_lvwInfo->setRootIsDecorated(false);
    m_lvwInfo->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_cmdProperties = new QPushButton(style()->standardIcon(QStyle::SP_FileDialogInfoView), QString(), this);
    m_cmdProperties->setObjectName(QStringLiteral("cmdProperties"));
    m_cmdProperties->setToolTip(QStringLiteral("Zobrazí systémové vlastnosti dokumentu"));
    // Stays disabled until setFileName finds the file.
    m_cmdProperties->setEnabled(false);
    auto* cmdClose = new QPushButton(QStringLiteral("Zavří&t"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_cmdProperties);
    buttons->addStretch();
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_lvwInfo);
    layout->addLayout(buttons);
    resize(sizeHint());
    connect(cmdClose, &QPushButton::clicked, this, &frmDatabaseInfo::reject);
    connect(m_cmdProperties, &QPushButton::clicked, this, &frmDatabaseInfo::cmdProperties_Click);
}

// The close button and the Escape key both end here. Inside an MDI area the parent is the
// subwindow, and hiding the dialog alone would leave its empty frame behind.
void frmDatabaseInfo::reject()
{
    // Hidden first, so that the dialog's own close handling lets the frame go.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        hide();
        frame->close();
    } else {
        close();
    }
}

void frmDatabaseInfo::setFileName(const QString& path)
{
    m_FileName = path;
    m_cmdProperties->setEnabled(modUtils::FileExist(path));
}

void frmDatabaseInfo::setRows(const QList<QPair<QString, QString>>& rows)
{
    m_lvwInfo->clear();
    for (const auto& [description, value] : rows) {
        // Constructing the item with the tree as parent appends it and hands over ownership, so
        // the next clear() deletes it.
        auto* item = new QTreeWidgetItem(m_lvwInfo, {description, value});
        // The tooltip depends on this exact label; rewording the row where it is produced would
        // silently lose it.
        if (description == u"Umístění databáze")
            item->setToolTip(1, value);
    }
}

// The desktop has no common properties sheet: the facts of the file in a box instead.
void frmDatabaseInfo::cmdProperties_Click()
{
    const QFileInfo info(m_FileName);
    // The file may have vanished since setFileName enabled the button.
    if (!info.exists())
        return;
    const QString text = QStringLiteral("%1\r\n\r\nVelikost: %2 B\r\nZměněno: %3")
                             .arg(info.absoluteFilePath(), QLocale().toString(info.size()),
                                  info.lastModified().toString(QStringLiteral("d.M.yyyy hh:mm")));
    prompt::msgBox(text, prompt::Buttons::Ok, prompt::Icon::Information, QStringLiteral("Vlastnosti souboru"));
}
