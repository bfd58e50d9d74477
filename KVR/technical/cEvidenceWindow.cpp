#include "KVR/technical/cEvidenceWindow.h"

#include "KVR/codebooks/ChildFrame.h"
#include "KVR/shell/cAgenda.h"
#include "KVR/shell/frmMain.h"
#include "KVR/shell/modUtils.h"
#include "KVR/technical/cEvidenceDialog.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/stringitems/modStringItems.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbError.h"
#include "platform/widgets/twips/Twips.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QPushButton>
#include <QShortcut>
#include <QTreeWidget>

using twips::toPixels;

namespace {

constexpr int kMargin = 120;
constexpr int kButtonWidth = 1335;
constexpr int kButtonHeight = 375;
constexpr int kCloseFromBottom = 495;

[[noreturn]] void RaiseJet(const jet::Error& error)
{
    throw vb::VbError(error.number ? error.number : vb::err::InvalidProcedureCall, error.description);
}

void Require(bool done, const jet::Recordset& Record)
{
    if (!done)
        RaiseJet(Record.lastError());
}

} // namespace

QList<cEvidenceWindow::Column> cEvidenceWindow::PlatiColumns()
{
    return {{QStringLiteral("Platí od"), QStringLiteral("PlatiOd"), 1080, true},
            {QStringLiteral("Platí do"), QStringLiteral("PlatiDo"), 1080, true}};
}

cEvidenceWindow::cEvidenceWindow(frmMain& Main, cAgenda& Agenda, Member Definition, QWidget* parent)
    : QWidget(parent), m_Main(Main), m_Agenda(Agenda), m_Definition(std::move(Definition))
{
    setObjectName(m_Definition.Name);
    m_List = new QTreeWidget(this);
    m_List->setObjectName(QStringLiteral("lvw") + m_Definition.Name.mid(3));
    m_List->setRootIsDecorated(false);
    m_List->setUniformRowHeights(true);
    m_List->setAllColumnsShowFocus(true);
    m_List->setSelectionMode(QAbstractItemView::SingleSelection);
    m_List->setColumnCount(int(m_Definition.Columns.size()));
    QStringList headers;
    for (const Column& column : m_Definition.Columns)
        headers << column.Header;
    m_List->setHeaderLabels(headers);
    for (int i = 0; i < m_Definition.Columns.size(); ++i) {
        m_List->setColumnWidth(i, toPixels(m_Definition.Columns[i].WidthTwips));
        m_List->headerItem()->setTextAlignment(i, m_Definition.Columns[i].Right ? Qt::AlignRight | Qt::AlignVCenter
                                                                           : Qt::AlignLeft | Qt::AlignVCenter);
    }
    const auto button = [this](const QString& name, const QString& caption, void (cEvidenceWindow::*slot)()) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->resize(toPixels(kButtonWidth), toPixels(kButtonHeight));
        connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    m_Add = button(QStringLiteral("cmdAdd"), QStringLiteral("&Přidej"), &cEvidenceWindow::cmdAdd_Click);
    m_Edit = button(QStringLiteral("cmdEdit"), QStringLiteral("&Uprav"), &cEvidenceWindow::cmdEdit_Click);
    m_Remove = button(QStringLiteral("cmdRemove"), QStringLiteral("&Odstranit"), &cEvidenceWindow::cmdRemove_Click);
    m_Close = button(QStringLiteral("cmdClose"), QStringLiteral("Zavří&t"), &cEvidenceWindow::cmdClose_Click);
    EnableRowButtons(false);
    if (m_Definition.EscCloses) {
        auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
        esc->setContext(Qt::WidgetWithChildrenShortcut);
        connect(esc, &QShortcut::activated, m_Close, &QPushButton::click);
    }
    connect(m_List, &QTreeWidget::itemClicked, this, &cEvidenceWindow::ItemClick);
    connect(m_List, &QTreeWidget::itemDoubleClicked, this, &cEvidenceWindow::DblClick);
    resize(DesignSize());
}

QSize cEvidenceWindow::DesignSize() const
{
    // Wide enough for every column: the lists would otherwise hide "Platí do" behind a scroll bar.
    int columns = 0;
    for (const Column& column : m_Definition.Columns)
        columns += column.WidthTwips;
    const int width = std::max(m_Definition.WidthTwips, columns + 1695 + 300);
    return {toPixels(width), toPixels(m_Definition.HeightTwips)};
}

cEvidenceWindow::~cEvidenceWindow()
{
    // The main window may be going down with its children: only the recordset is let go here.
    if (m_Recordset)
        m_Recordset->Close();
}

QString cEvidenceWindow::Source(const char* procedure) const
{
    return m_Definition.Name + u'.' + QString::fromLatin1(procedure);
}

QString cEvidenceWindow::Statement() const
{
    QString sql = QStringLiteral("SELECT * FROM %1 WHERE ((%2)=%3)").arg(m_Definition.Table, m_Definition.PasportColumn).arg(m_PasportID);
    if (!m_Definition.OrderBy.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + m_Definition.OrderBy;
    return sql + u';';
}

void cEvidenceWindow::Write(jet::Recordset& Record, const QString& Column, const QVariant& Value)
{
    const int index = Record.fieldIndex(Column);
    if (index < 0)
        throw vb::VbError(3265, QStringLiteral("Položka %1 nebyla v kolekci nalezena.").arg(Column));
    Require(Record.setValue(index, Value), Record);
}

bool cEvidenceWindow::LoadData()
{
    return modUtils::Log().Frame(Source("LoadData"), false, [&] {
        cDAODBServices* db = m_Agenda.DAODataDB().get();
        m_Recordset = db ? db->OpenRecordset(Statement(), cDAODBServices::dbOpenDynaset) : nullptr;
        if (!m_Recordset)
            return false;
        if (!Opened())
            return false;
        while (!m_Recordset->isEOF()) {
            AppendRow();
            m_Recordset->MoveNext();
        }
        if (m_List->topLevelItemCount() > 0) {
            m_List->setCurrentItem(m_List->topLevelItem(0));
            EnableRowButtons(true);
        }
        return true;
    });
}

void cEvidenceWindow::FillRow(QTreeWidgetItem* Row)
{
    const QStringList texts = RowTexts(*m_Recordset);
    for (int i = 0; i < texts.size(); ++i) {
        Row->setText(i, texts[i]);
        if (m_Definition.Columns[i].Right)
            Row->setTextAlignment(i, Qt::AlignRight | Qt::AlignVCenter);
    }
}

void cEvidenceWindow::AppendRow()
{
    auto* row = new QTreeWidgetItem(m_List);
    FillRow(row);
    row->setData(0, Qt::UserRole, QStringLiteral("ID=%1;").arg(vb::CStr(m_Recordset->value(QStringLiteral("ID")))));
}

void cEvidenceWindow::EnableRowButtons(bool Enabled)
{
    m_Edit->setEnabled(Enabled);
    m_Remove->setEnabled(Enabled);
}

qint32 cEvidenceWindow::SelectedID() const
{
    const QTreeWidgetItem* row = m_List->currentItem();
    if (!row)
        return 0;
    // The tag holds the ID as written by the list; it reaches SQL only as a number.
    const QVariant id = GetStringItem(row->data(0, Qt::UserRole).toString(), QStringLiteral("ID"), 0);
    const std::optional<double> number = vb::TryCDbl(id);
    return number && *number == qint32(*number) ? qint32(*number) : 0;
}

void cEvidenceWindow::RunDialog(const char* Procedure, const std::function<void(cEvidenceDialog&)>& fill,
                                const std::function<void(cEvidenceDialog&)>& store)
{
    std::unique_ptr<cEvidenceDialog> dialog;
    modUtils::Log().Frame(Source(Procedure), [&] {
        dialog = NewDialog();
        fill(*dialog);
        dialog->exec();
        if (dialog->CloseStyle() == 1)
            store(*dialog);
    });
    if (m_Recordset && m_Recordset->EditMode() != jet::EditModeEnum::None)
        m_Recordset->CancelUpdate();
    dialog.reset();
}

void cEvidenceWindow::cmdAdd_Click()
{
    RunDialog("cmdAdd_Click", [](cEvidenceDialog&) {}, [this](cEvidenceDialog& dialog) {
        Require(m_Recordset->AddNew(), *m_Recordset);
        Write(*m_Recordset, m_Definition.PasportColumn, m_PasportID);
        WriteRecord(dialog, *m_Recordset);
        Require(m_Recordset->Update(), *m_Recordset);
        m_Recordset->setBookmark(m_Recordset->LastModified());
        AppendRow();
        AfterChange();
    });
}

void cEvidenceWindow::cmdEdit_Click()
{
    QTreeWidgetItem* row = m_List->currentItem();
    const qint32 id = SelectedID();
    if (!row || id == 0 || !m_Recordset)
        return;
    if (!m_Recordset->FindFirst(QStringLiteral("ID=%1").arg(id)) || m_Recordset->NoMatch())
        return;
    RunDialog("cmdEdit_Click", [this](cEvidenceDialog& dialog) { FillDialog(dialog, *m_Recordset); },
              [this, row](cEvidenceDialog& dialog) {
                  Require(m_Recordset->Edit(), *m_Recordset);
                  WriteRecord(dialog, *m_Recordset);
                  Require(m_Recordset->Update(), *m_Recordset);
                  FillRow(row);
                  AfterChange();
              });
}

void cEvidenceWindow::cmdRemove_Click()
{
    if (!m_List->currentItem())
        return;
    prompt::Answer answer;
    {
        const prompt::HelpTopic topic(RemoveHelpTopic);
        answer = prompt::msgBox(m_Definition.RemoveQuestion, prompt::Buttons::YesNo, prompt::Icon::Question, m_Definition.RemoveTitle);
    }
    if (answer != prompt::Answer::Yes)
        return;
    modUtils::Log().Frame(Source("cmdRemove_Click"), [&] {
        const qint32 id = SelectedID();
        cDAODBServices* db = m_Agenda.DAODataDB().get();
        if (id == 0 || !db)
            return;
        if (!db->Execute(QStringLiteral("DELETE * FROM %1 WHERE ((ID)=%2);").arg(m_Definition.Table).arg(id)))
            return;
        delete m_List->currentItem();
        EnableRowButtons(false);
        if (!m_Definition.RemovedText.isEmpty())
            prompt::msgBox(m_Definition.RemovedText, prompt::Buttons::Ok, prompt::Icon::Information, m_Definition.RemoveTitle);
        AfterChange();
    });
}

void cEvidenceWindow::cmdClose_Click()
{
    (parentWidget() ? parentWidget() : this)->close();
}

void cEvidenceWindow::ItemClick()
{
    EnableRowButtons(true);
    m_Armed = true;
}

void cEvidenceWindow::DblClick()
{
    if (!m_Edit->isEnabled() || !m_Armed)
        return;
    cmdEdit_Click();
    m_Armed = false;
}

void cEvidenceWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_Placed)
        return;
    m_Placed = true;
    PlaceFrame(this, DesignSize(), false);
}

void cEvidenceWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int width = twips::fromPixels(this->width());
    const int height = twips::fromPixels(this->height());
    const int listWidth = width > 3130 ? width - 1695 : twips::fromPixels(m_List->width());
    const int listHeight = height > 2055 ? height - 240 : twips::fromPixels(m_List->height());
    m_List->setGeometry(toPixels(kMargin), toPixels(kMargin), toPixels(listWidth), toPixels(listHeight));
    const int left = toPixels(listWidth + 240);
    m_Add->move(left, toPixels(120));
    m_Edit->move(left, toPixels(600));
    m_Remove->move(left, toPixels(1080));
    m_Close->move(left, toPixels(std::max(height, 2055) - kCloseFromBottom));
}

void cEvidenceWindow::closeEvent(QCloseEvent* event)
{
    Release();
    event->accept();
}

void cEvidenceWindow::Release()
{
    if (!m_MultiFormID.isEmpty())
        m_Main.RemoveFormInstance(m_MultiFormID);
    if (m_Recordset)
        m_Recordset->Close();
    m_Recordset.reset();
}
