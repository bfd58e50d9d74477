/*
 * Builds a read-only list window from one row of a static table of members and remembers where it
 * stood. The constructor opens the member's query as a static recordset and shows it through a
 * RecordsetModel; the destructor takes the model off the view before it closes the rows. Place and
 * size live in the registry in twips: showEvent applies them once, closeEvent writes them back,
 * and m_Placed ties the two together. Both work on the widget that Frame() picks, the MDI
 * sub-window or the window itself.
 */
#include "KVR/codebooks/CodeBookPlainList.h"

#include "KVR/windowparts/ToolButtonIcons.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/registry/Keys.h"
#include "platform/core/registry/Store.h"
#include "platform/widgets/model/RecordsetModel.h"
#include "platform/widgets/twips/Twips.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListView>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Default place and size, twips.
constexpr int kPlainListWidth = 4575;
// Used, like the width, when the registry holds no value yet. At 96 dpi a pixel is 15 twips, so
// 4575 x 4005 twips make 305 x 267 pixels.
constexpr int kPlainListHeight = 4005;

} // namespace

const QList<CodeBookPlainList::Member>& CodeBookPlainList::Members()
{
    // Built on the first call and kept until the program ends, so pointers from FindMember and the
    // m_Member reference of a window stay valid.
    static const QList<Member> members{
        {cmd::frmOkresniMesta, QStringLiteral("Okresní města"), QStringLiteral("dlstOkres"),
         QStringLiteral("SELECT * FROM OkresniMesta ORDER BY Okres;"), QStringLiteral("OkresniMesta"),
         QStringLiteral("Okres")},
        {cmd::frmDodaciPosty, QStringLiteral("Dodací pošty"), QStringLiteral("dlstPosty"),
         QStringLiteral("SELECT * FROM DodaciPosty ORDER BY Nazev;"), QStringLiteral("DodaciPosty"),
         QStringLiteral("Nazev")},
    };
    return members;
}

// Null for a command name that has no row here, so callers must test the result.
const CodeBookPlainList::Member* CodeBookPlainList::FindMember(cCommandName Name)
{
    for (const Member& m : Members())
        if (m.Name == Name)
            return &m;
    return nullptr;
}

// Only a reference to the member is kept: pass a row of Members(), not a temporary.
CodeBookPlainList::CodeBookPlainList(const Member& member, std::shared_ptr<cConnection> Connection,
                                     const QString& DatabaseName, QWidget* parent)
    : QWidget(parent), m_Member(member), m_List(new QListView(this)),
      m_Close(new QPushButton(QStringLiteral("Zavří&t"), this))
{
    setObjectName(member.Name.ToString());
    setWindowTitle(member.Caption);
    setWindowIcon(ToolButtonIcon(QStringLiteral("CARD"), style()));
    m_List->setObjectName(member.ListName);
    m_List->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_Close->setObjectName(QStringLiteral("cmdClose"));
    m_Close->setFixedSize(twips::toPixels(1215), twips::toPixels(375));
    connect(m_Close, &QPushButton::clicked, this, &QWidget::close);
    // The button stands right of the list, its bottom level with the list's.
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(twips::toPixels(120), twips::toPixels(120), twips::toPixels(120), twips::toPixels(120));
    layout->setSpacing(twips::toPixels(120));
    layout->addWidget(m_List, 1);
    auto* side = new QVBoxLayout;
    side->addStretch(1);
    side->addWidget(m_Close);
    layout->addLayout(side);

    // Database name, connection and data member are set before the recordset opens; the rows are
    // then fetched under the same data member name.
    m_Rows = std::make_shared<cADODBRecordset>();
    m_Rows->setSource(DatabaseName);
    m_Rows->setMainConnection(std::move(Connection));
    m_Rows->setsDataMember(member.DataMember);
    m_Rows->OpenRecordset(member.Query, adoOpenStatic, adoLockOptimistic);
    const auto rows = m_Rows->DataMember(member.DataMember);
    auto* model = new RecordsetModel(rows, this);
    m_List->setModel(model);
    // Without rows the view keeps its default column; a negative index for the shown field becomes
    // column 0.
    if (rows)
        m_List->setModelColumn(qMax(0, rows->fieldIndex(member.Shown)));
}

CodeBookPlainList::~CodeBookPlainList()
{
    // The model is a child of this window and outlives the destructor's body, so the view lets go
    // of it before the rows are closed.
    m_List->setModel(nullptr);
    if (m_Rows)
        m_Rows->CloseMe();
}

QStringList CodeBookPlainList::Texts() const
{
    QStringList texts;
    const QAbstractItemModel* model = m_List->model();
    // A view without a model gives an empty list.
    for (int row = 0; model && row < model->rowCount(); ++row)
        texts << model->index(row, m_List->modelColumn()).data().toString();
    return texts;
}

QWidget* CodeBookPlainList::Frame() const
{
    // Inside an MDI area the sub-window carries the position, otherwise this widget does. The
    // const_cast lets showEvent move what a const method returns.
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    return sub ? static_cast<QWidget*>(sub) : const_cast<CodeBookPlainList*>(this);
}

void CodeBookPlainList::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_Placed)
        return;
    // Later shows leave the window where the user put it. The flag also keeps closeEvent from
    // saving the geometry of a window that was never shown.
    m_Placed = true;
    const registry::Store& store = registry::Store::instance();
    const auto value = [&](const char* end, int fallback) {
        // The value name is the data member with the suffix, such as "OkresniMestaLeft".
        return store.getLong(registry::formsKey(), m_Member.DataMember + QLatin1String(end), fallback);
    };
    Frame()->setGeometry(twips::toPixels(qMax(0, value("Left", 0))), twips::toPixels(qMax(0, value("Top", 0))),
                         twips::toPixels(value("Width", kPlainListWidth)), twips::toPixels(value("Height", kPlainListHeight)));
}

void CodeBookPlainList::keyPressEvent(QKeyEvent* event)
{
    // Escape goes through close(), so the geometry is saved as with the button.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void CodeBookPlainList::closeEvent(QCloseEvent* event)
{
    const QWidget* frame = Frame();
    // A minimized window keeps the place and size saved before.
    if (m_Placed && !frame->isMinimized()) {
        registry::Store& store = registry::Store::instance();
        const auto save = [&](const char* end, int pixels) {
            // Clamped before the unsigned conversion: a frame 10 pixels left of the area would
            // give -150 twips at 96 dpi, which as quint32 is a huge number; 0 is stored instead.
            store.setDword(registry::formsKey(), m_Member.DataMember + QLatin1String(end), quint32(qMax(0, twips::fromPixels(pixels))));
        };
        save("Top", frame->y());
        save("Left", frame->x());
        save("Width", frame->width());
        save("Height", frame->height());
    }
    event->accept();
}
