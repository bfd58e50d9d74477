/*
 * Lets the user pick a folder in a tree over QFileSystemModel, where the choice is held as the
 * tree's current index and in no second variable. SelectPath() reads that index; the constructor,
 * setSelectPath() and the making of a new folder move it through ShowFolder(). The path label
 * follows by the selection model's currentChanged signal. OK and cancelling differ in the
 * CloseStyle they leave, so a caller has to look at it before using SelectPath(), which returns a
 * path in either case.
 */
#include "KVR/datafiles/frmSelectPath.h"

#include "KVR/storage/DataFilesLog.h"
#include "platform/core/prompt/Prompt.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

frmSelectPath::frmSelectPath(QWidget* parent)
    : QDialog(parent)
    , m_Model(new QFileSystemModel(this))
    , m_dirPath(new QTreeView(this))
{
    setObjectName(QStringLiteral("frmSelectPath"));
    setWindowTitle(QStringLiteral("Výběr adresáře"));
    m_Model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    // Read-only bars renaming and deleting through the model. cmdCreate_Click makes its folder
    // with QDir, which this setting does not affect.
    m_Model->setReadOnly(true);
    m_Model->setRootPath(QDir::rootPath());
    m_dirPath->setObjectName(QStringLiteral("dirPath"));
    m_dirPath->setModel(m_Model);
    m_dirPath->setHeaderHidden(true);
    // Column 0 is the name; size, type and date are hidden. The loop has to follow setModel(),
    // before which the view has no columns.
    for (int column = 1; column < m_Model->columnCount(); ++column)
        m_dirPath->hideColumn(column);
    m_dirPath->setRootIndex(m_Model->index(QDir::rootPath()));

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Storno"), this);
    cancel->setObjectName(QStringLiteral("cmdStorno"));
    auto* create = new QPushButton(QStringLiteral("&Vytvořit"), this);
    create->setObjectName(QStringLiteral("cmdCreate"));
    auto* box = new QDialogButtonBox(this);
    box->addButton(create, QDialogButtonBox::ActionRole);
    box->addButton(ok, QDialogButtonBox::AcceptRole);
    box->addButton(cancel, QDialogButtonBox::RejectRole);

    // The chosen folder written out, so the clerk sees the whole path and not only its last name.
    auto* shown = new QLabel(this);
    shown->setObjectName(QStringLiteral("lblPath"));
    shown->setWordWrap(true);
    shown->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // setModel() gives the view its selection model, so this connection must come after it.
    connect(m_dirPath->selectionModel(), &QItemSelectionModel::currentChanged, shown,
            [this, shown] { shown->setText(QDir::toNativeSeparators(SelectPath())); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(shown);
    layout->addWidget(m_dirPath);
    layout->addWidget(box);
    resize(360, 420);
    connect(ok, &QPushButton::clicked, this, &frmSelectPath::cmdOK_Click);
    connect(cancel, &QPushButton::clicked, this, &frmSelectPath::reject);
    connect(create, &QPushButton::clicked, this, &frmSelectPath::cmdCreate_Click);
    // Comes last so that the connection above already carries the first path into the label.
    ShowFolder(QDir::currentPath());
}

QString frmSelectPath::SelectPath() const
{
    const QModelIndex current = m_dirPath->currentIndex();
    // With no current index the process's working folder is the answer, so the result is not empty
    // just because nothing was picked.
    return current.isValid() ? m_Model->filePath(current) : QDir::currentPath();
}

void frmSelectPath::setSelectPath(const QString& value)
{
    const QFileInfo folder(QDir::fromNativeSeparators(value));
    if (!value.isEmpty() && folder.isDir())
        ShowFolder(folder.absoluteFilePath());
}

void frmSelectPath::ShowFolder(const QString& path)
{
    const QModelIndex index = m_Model->index(QDir::cleanPath(path));
    // The model has no index for a path it cannot find; the tree then keeps its current folder.
    if (!index.isValid())
        return;
    m_dirPath->setCurrentIndex(index);
    m_dirPath->expand(index);
    m_dirPath->scrollTo(index, QAbstractItemView::PositionAtCenter);
}

bool frmSelectPath::IsValidFolderName(const QString& name)
{
    // Judged without outer blanks, as cmdCreate_Click also trims before it uses the name: " Data "
    // passes as "Data", "a/b" and ".." do not.
    const QString trimmed = name.trimmed();
    return !trimmed.isEmpty() && trimmed != QLatin1String(".") && trimmed != QLatin1String("..")
        && !trimmed.contains(u'/') && !trimmed.contains(u'\\');
}

void frmSelectPath::cmdOK_Click()
{
    m_CloseStyle = Confirmed;
    accept();
}

void frmSelectPath::reject()
{
    m_CloseStyle = Cancelled;
    QDialog::reject();
}

void frmSelectPath::cmdCreate_Click()
{
    const std::optional<QString> answer = prompt::service().inputBox(
        QStringLiteral("Zadejte název nové adresáře, který si přejete vytvořit:"),
        QStringLiteral("Výběr adresáře"), QString());
    // Cancelling and an empty text end quietly. A text of blanks goes on and is refused by
    // IsValidFolderName.
    if (!answer || answer->isEmpty())
        return;
    datafiles::Trap(QStringLiteral("KVR.frmSelectPath.cmdCreate_Click"), false, [&] {
        if (!IsValidFolderName(*answer))
            datafiles::Raise(52, QStringLiteral("Chybný název adresáře: %1").arg(*answer));
        const QDir shown(SelectPath());
        const QString name = answer->trimmed();
        // Asked before mkdir(), which also fails for an existing folder and would lead to the less
        // exact message below.
        if (shown.exists(name))
            datafiles::Raise(58, QStringLiteral("Adresář %1 již existuje.").arg(shown.filePath(name)));
        if (!shown.mkdir(name))
            datafiles::Raise(75, QStringLiteral("Adresář %1 nelze vytvořit.").arg(shown.filePath(name)));
        // The new folder becomes the current one, so it is what SelectPath() returns on OK.
        ShowFolder(shown.filePath(name));
        return true;
    }, true);
}
