/*
 * Edits one floor in a card that normally sits in an MDI subwindow. The opener supplies the record
 * id, the tree node key and the name. The id loads the storey number and the order, while the name
 * comes separately through setNazev. OK saves all three values, then renames the floor's node in
 * each open passport tree and closes the card; a failed save leaves the card open with what was
 * typed.
 */
#include "KVR/passports/frmLevelVlastnosti.h"

#include "KVR/passports/WizardForms.h"
#include "KVR/passports/frmPasportsTree.h"
#include "KVR/session/cAgenda.h"
#include "KVR/shell/IMainWindow.h"
#include "KVR/windowparts/HouseIcon.h"
#include "KVRControls/controls/ucTextBox.h"
#include "KVRZaklad/passports/cPasportPatroVlastnosti.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/vb/VbConvert.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kLong = 3;

ucTextBox* Field(QWidget* parent, const char* name, bool numeric)
{
    auto* field = new ucTextBox(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setNumericOnly(numeric);
    return field;
}

// Gives 0 when the box holds nothing that reads as a number; a fraction would be cut off, not
// rounded.
int WholeNumber(const ucTextBox* field)
{
    const auto number = vb::TryCDbl(field->NumericValue(kLong));
    return number ? int(*number) : 0;
}

} // namespace

frmLevelVlastnosti::frmLevelVlastnosti(IMainWindow& Main, cAgenda& Agenda, QWidget* parent)
    : QWidget(parent),
      m_Main(Main),
      m_Agenda(Agenda),
      m_Nazev(Field(this, "txtNazev", false)),
      m_Level(Field(this, "txtLevel", true)),
      m_Poradi(Field(this, "txtPoradi", true)),
      m_OK(WizardForms::Button(this, "cmdOK", QStringLiteral("OK"))),
      m_Storno(WizardForms::Button(this, "cmdStorno", QStringLiteral("Storno")))
{
    setObjectName(cmd::frmLevelVlastnosti);
    setWindowTitle(QStringLiteral("Vlastnosti"));
    setWindowIcon(HouseIcon::Icon());
    m_Nazev->setMaxLength(50);
    m_Nazev->setFixedWidth(220);
    m_Level->setFixedWidth(64);
    m_Poradi->setFixedWidth(64);
    auto* frame = new QGroupBox(QStringLiteral("Obecné"), this);
    frame->setObjectName(QStringLiteral("fraObecne"));
    auto* grid = new QGridLayout(frame);
    grid->addWidget(new QLabel(QStringLiteral("Název:"), frame), 0, 0);
    // The layout moves the boxes, created as children of the card, under the group box.
    grid->addWidget(m_Nazev, 0, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Podlaží:"), frame), 1, 0);
    grid->addWidget(m_Level, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Pořadí:"), frame), 1, 2, Qt::AlignRight);
    grid->addWidget(m_Poradi, 1, 3, Qt::AlignRight);
    WizardForms::Lay(this, frame, m_OK, m_Storno);
    setTabOrder(m_Nazev, m_Level);
    setTabOrder(m_Level, m_Poradi);
    setTabOrder(m_Poradi, m_OK);
    setTabOrder(m_OK, m_Storno);
    // The card is a plain QWidget, not a QDialog, so Escape closes it only through this shortcut.
    m_Storno->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(m_Nazev, &ucTextBox::Change, this, [this] { m_OK->setEnabled(!m_Nazev->Text().isEmpty()); });
    connect(m_OK, &QPushButton::clicked, this, &frmLevelVlastnosti::cmdOK_Click);
    connect(m_Storno, &QPushButton::clicked, this, [this] { Frame()->close(); });
    setFixedSize(sizeHint());
}

void frmLevelVlastnosti::setRecordID(qint32 value)
{
    m_RecordID = value;
    cPasportPatroVlastnosti::Hodnoty hodnoty;
    // The database pointer is tested before it is dereferenced. With id 0, no database or a failed
    // read, both number boxes stay as they are.
    if (value == 0 || !m_Agenda.DAODataDB() || !cPasportPatroVlastnosti::Nacti(*m_Agenda.DAODataDB(), value, hodnoty))
        return;
    m_Level->setText(QString::number(hodnoty.Level));
    m_Poradi->setText(QString::number(hodnoty.Poradi));
}

void frmLevelVlastnosti::setNazev(const QString& value)
{
    m_Nazev->setText(value);
    // OK is set here too, so its state does not depend on whether setText raises Change.
    m_OK->setEnabled(!value.isEmpty());
}

bool frmLevelVlastnosti::SaveData()
{
    // Id 0 means that no record was given: nothing is written and the caller gets false.
    return m_RecordID != 0 &&
        cPasportPatroVlastnosti::Uloz(m_Agenda.DAODataDB(), m_RecordID, m_Nazev->Text(), WholeNumber(m_Level),
                                      WholeNumber(m_Poradi));
}

void frmLevelVlastnosti::cmdOK_Click()
{
    if (!SaveData()) {
        prompt::msgBox(QStringLiteral("Změna názvu nebyla zaznamenána !"), prompt::Buttons::Ok,
                       prompt::Icon::Exclamation, QStringLiteral("Chyba"));
        return;
    }
    // More than one passport tree can be open, so all subwindows are searched and the node is
    // found by the key from the opener.
    for (QMdiSubWindow* sub : m_Main.MdiArea()->subWindowList()) {
        if (auto* tree = qobject_cast<frmPasportsTree*>(sub->widget()))
            tree->SetNodeText(m_NodeKey.toString(), m_Nazev->Text());
    }
    Frame()->close();
}

// Sized to its contents, centred across the main window and a quarter down.
void frmLevelVlastnosti::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    // Placed once only, so a later show keeps the position the user chose. Without a subwindow the
    // flag stays unset and a later show can still place the card.
    if (m_Placed || !sub)
        return;
    m_Placed = true;
    sub->adjustSize();
    // In an area of 1000 x 800, a subwindow of 300 x 200 goes to x = 350, y = 150. qMax keeps the
    // top left corner visible when the area is smaller than the card.
    const QRect area = m_Main.MdiArea()->viewport()->rect();
    sub->move(qMax(0, (area.width() - sub->width()) / 2), qMax(0, (area.height() - sub->height()) / 4));
}

// The widget to close: the subwindow around the card, or the card itself when it stands alone.
QWidget* frmLevelVlastnosti::Frame() const
{
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    return sub ? static_cast<QWidget*>(sub) : const_cast<frmLevelVlastnosti*>(this);
}
