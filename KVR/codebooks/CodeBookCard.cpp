/*
 * Takes a card from opening to closing. The opener picks the mode with AddNew or Edit, then
 * setDataSource clones the list's recordset and fills the boxes; the first showing records the
 * values as the baseline for "changed" and places the window. cmdOK_Click checks, stores through
 * the clone, has the list re-read and closes. Storno, Escape and the close box all end in
 * closeEvent, which can itself call cmdOK_Click, saves the position and gives up the recordsets
 * and the registration.
 */
#include "KVR/codebooks/CodeBookCard.h"

#include "KVR/codebooks/CardFields.h"
#include "KVR/codebooks/CodeBookList.h"
#include "KVR/helpers/DoCmd.h"
#include "KVR/helpers/modUtils.h"
#include "KVR/shell/IMainWindow.h"
#include "KVR/windowparts/cReadOnlyCard.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/registry/Keys.h"
#include "platform/core/registry/Store.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/widgets/cursor/cBusyCursor.h"
#include "platform/widgets/twips/Twips.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>

namespace {

// In twips, 1440 to the inch: at 96 dpi 3420 is 228 pixels and 2715 is 181.
constexpr int kCardDefaultTop = 3420;
constexpr int kCardDefaultLeft = 2715;

} // namespace

// The design is held by reference, so it must outlive the card.
CodeBookCard::CodeBookCard(const Design& design, IMainWindow& Main, QWidget* parent)
    : QWidget(parent), m_Main(Main), m_Design(design)
{
    setObjectName(design.Name);
}

CodeBookCard::~CodeBookCard() = default;

void CodeBookCard::MakeButtons()
{
    m_OK = new QPushButton(QStringLiteral("OK"), this);
    m_OK->setObjectName(QStringLiteral("cmdOK"));
    m_Storno = new QPushButton(QStringLiteral("Storno"), this);
    m_Storno->setObjectName(QStringLiteral("cmdStorno"));
    for (QPushButton* button : {m_OK, m_Storno})
        button->setFixedSize(twips::toPixels(1215), twips::toPixels(375));
    connect(m_OK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    // Storno closes like the close box does, so typed values are asked about in one place,
    // closeEvent.
    connect(m_Storno, &QPushButton::clicked, this, &QWidget::close);
}

void CodeBookCard::setNameBox(QWidget* box)
{
    m_NameBox = box;
    // Only a box with a line edit updates the caption while typing; for another kind the caption
    // changes just when RefreshCaption is called.
    if (QLineEdit* line = DoCmd::TextField(box))
        connect(line, &QLineEdit::textChanged, this, [this] { RefreshCaption(); });
}

void CodeBookCard::AddNew()
{
    m_NewMode = true;
    m_RecordID = QVariant();
}

void CodeBookCard::Edit(int Position)
{
    m_NewMode = false;
    m_Position = Position;
}

// The mode must be set before this call: a new card skips the loading and returns true at once.
// The row is looked up by RecordID, and by position only when RecordID is null; as RecordID starts
// as -1, setting a position alone is not enough.
bool CodeBookCard::setDataSource(std::shared_ptr<cADODBRecordset> value)
{
    m_Source = std::move(value);
    m_Card = m_Source ? m_Source->Clone(adoLockUnspecified) : nullptr;
    Prepare();
    bool loaded = true;
    if (!m_NewMode && m_Card) {
        if (m_Position >= 0) {
            if (m_RecordID.isNull()) {
                m_Card->setAbsolutePosition(m_Position);
            } else {
                // The search goes forward from the current row, so it has to start at the first
                // one.
                m_Card->MoveFirst();
                m_Card->Find(QStringLiteral("ID=%1").arg(vb::CLng(m_RecordID)), 0, 1);
            }
        }
        const auto rows = m_Card->innerRecordset();
        // A search without a hit ends past the last row, which is how a row deleted in the
        // meantime shows up here.
        loaded = rows && !rows->isEOF() && !rows->isBOF();
        if (loaded) {
            m_RecordID = rows->value(QStringLiteral("ID"));
            CardFields::Load(this, *rows);
            LoadRest(*rows);
        }
    }
    RefreshCaption();
    return loaded;
}

void CodeBookCard::RefreshCaption()
{
    const QString name = m_NameBox ? CardFields::Text(m_NameBox) : QString();
    // With the caption "Adresa: " an empty new card reads "Adresa: nový záznam", and "Adresa:
    // Brno" once Brno is typed; an existing row with an empty name shows just "Adresa: ".
    setWindowTitle(m_Design.Caption + (name.isEmpty() && m_NewMode ? QStringLiteral("nový záznam") : name));
}

// ---- saving

void CodeBookCard::Store()
{
    if (!m_Card)
        throw jet::Error{91, QStringLiteral("Seznam není otevřen.")};
    // The row is added only now, not when the card opens, so a new card that is given up leaves no
    // row behind.
    if (m_NewMode && !m_Card->AddNew())
        throw m_Card->CallError();
    const auto rows = m_Card->innerRecordset();
    CardFields::Store(this, *rows);
    // The subclass writes its columns before Update, so they are saved together with the bound
    // ones.
    StoreRest(*rows);
    if (!m_Card->Update())
        throw m_Card->CallError();
}

void CodeBookCard::OpenForReading()
{
    m_ForReading = true;
    cReadOnlyCard::KeepButtons(this, {m_Storno});
}

// Each false return leaves the card open. closeEvent also uses this method, as the saving half of
// its question.
bool CodeBookCard::cmdOK_Click()
{
    QString message;
    if (QWidget* box = MissingField(&message)) {
        prompt::msgBox(message, prompt::Buttons::Ok, prompt::Icon::Exclamation, m_Design.MessageTitle);
        box->setFocus();
        return false;
    }
    if (!ConfirmStore())
        return false;
    QString failure;
    try {
        // The busy cursor ends with the try block, before a message box can appear.
        const cBusyCursor busy;
        Store();
    } catch (const jet::Error& error) {
        failure = QStringLiteral("%1 - %2").arg(error.number).arg(error.description);
    }
    if (!failure.isEmpty()) {
        // The half-written row is dropped; otherwise the next OK would start on top of an edit
        // still pending in the clone.
        if (m_Card && m_Card->EditMode() != adoEditNone)
            m_Card->Cancel();
        modUtils::WriteLog(QStringLiteral("KVR.%1.cmdOK_Click: %2").arg(m_Design.Name, failure), false, 48);
        // What was typed stays in the card, so the user can mend it and save again.
        prompt::msgBox(QStringLiteral("Záznam nelze uložit: %1\nZadané údaje zůstávají v kartě.").arg(failure),
                       prompt::Buttons::Ok, prompt::Icon::Exclamation, QStringLiteral("Chyba"));
        return false;
    }
    RequeryList();
    // The stored values become the new baseline, so the close below does not take them for unsaved
    // typing.
    m_Stav.Zapamatuj(this);
    close();
    return true;
}

void CodeBookCard::RequeryList()
{
    // The list is found by class and object name among the open child windows; if it has been
    // closed, there is nothing to re-read.
    for (QMdiSubWindow* sub : m_Main.MdiArea()->subWindowList()) {
        auto* list = qobject_cast<CodeBookList*>(sub->widget());
        if (list && list->objectName() == m_Design.ListWindow)
            list->RequeryData();
    }
}

// ---- window

QWidget* CodeBookCard::Frame() const
{
    // Inside the main window the sub-window carries position and size; a card shown on its own is
    // its own frame.
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    return sub ? static_cast<QWidget*>(sub) : const_cast<CodeBookCard*>(this);
}

void CodeBookCard::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_Placed)
        return;
    // A window can be shown again, for instance after being minimised. Taking the baseline a
    // second time would make typed values count as unchanged.
    m_Placed = true;
    m_Stav.Zapamatuj(this);
    // Where the last card of its kind was closed; the card keeps its size.
    const registry::Store& store = registry::Store::instance();
    const int top = qMax(0, store.getLong(registry::formsKey(), m_Design.PositionName + QStringLiteral("Top"), kCardDefaultTop));
    const int left = qMax(0, store.getLong(registry::formsKey(), m_Design.PositionName + QStringLiteral("Left"), kCardDefaultLeft));
    QWidget* frame = Frame();
    frame->adjustSize();
    frame->setFixedSize(frame->size());
    frame->move(twips::toPixels(left), twips::toPixels(top));
}

void CodeBookCard::SavePosition()
{
    const QWidget* frame = Frame();
    registry::Store& store = registry::Store::instance();
    // The lower bound comes before the cast: a frame dragged past the edge has a negative
    // coordinate, which would become a huge unsigned number.
    store.setDword(registry::formsKey(), m_Design.PositionName + QStringLiteral("Top"),
                   quint32(qMax(0, twips::fromPixels(frame->y()))));
    store.setDword(registry::formsKey(), m_Design.PositionName + QStringLiteral("Left"),
                   quint32(qMax(0, twips::fromPixels(frame->x()))));
}

void CodeBookCard::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void CodeBookCard::closeEvent(QCloseEvent* event)
{
    // On false the closing is off, and recordsets, position and registration must stay untouched,
    // because the card lives on.
    if (!m_Stav.ZacniZavirat(this, event, m_Closing, [this] { return cmdOK_Click(); }, !m_ForReading))
        return;
    // The frame is closed after this event has finished; with the frame as context, nothing
    // happens if it is already gone.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        QTimer::singleShot(0, sub, &QWidget::close);
    // Only the clone is closed. The source belongs to the list as well, so the card merely lets go
    // of its share.
    if (m_Card)
        m_Card->CloseMe();
    m_Card.reset();
    m_Source.reset();
    // A card that was never shown has no place worth saving and would overwrite the last good one.
    if (m_Placed)
        SavePosition();
    // While the key is registered, the list brings this card forward instead of opening another
    // and refuses to delete its row.
    if (!m_MultiFormID.isEmpty())
        m_Main.RemoveFormInstance(m_MultiFormID);
    event->accept();
}
