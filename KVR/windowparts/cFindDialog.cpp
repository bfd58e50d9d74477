/*
 * Builds, shows, hides and unloads a search window whose searching is done by its owner through
 * IFindOwner. ShowFind picks the member's row, lets the host place the dialog, then restores its
 * position and fills the field list before showing it. A successful search only hides the dialog,
 * so the next ShowFind on the same slot brings it back with its text; closing it stores the
 * position and destroys it. The owner is held by reference and must outlive the dialog.
 */
#include "KVR/windowparts/cFindDialog.h"

#include "KVR/helpers/DoCmd.h"
#include "KVR/helpers/cLongWork.h"
#include "KVR/helpers/modAPI.h"
#include "KVR/helpers/modUtils.h"
#include "KVR/shell/CommandNames.h"
#include "KVR/windowparts/IFindOwner.h"
#include "platform/core/vb/VbLike.h"
#include "platform/widgets/twips/Twips.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QIcon>
#include <QStyle>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <exception>

namespace {

const QString FormsKey = QStringLiteral("Software\\Tomvik\\KVR\\Forms");
constexpr int DefaultTop = 2670;
constexpr int DefaultLeft = 4440;

QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twips::toPixels(left), twips::toPixels(top), twips::toPixels(width),
                 twips::toPixels(height));
}

} // namespace

// mid(3) drops the first three characters: "frmAdresyFind" gives "AdresyFindTop". Form_Load and
// SavePosition both use this name, so renaming a member loses its stored position.
QString cFindDialog::Member::TopValue() const { return Name.mid(3) + QStringLiteral("Top"); }
QString cFindDialog::Member::LeftValue() const { return Name.mid(3) + QStringLiteral("Left"); }

const QList<cFindDialog::Member>& cFindDialog::Members()
{
    // The rows fill the struct by position, so their order must follow its fields: the flag before
    // the sizes is TopLevel, the one after them OwnerMatchesDate, and the height comes before the
    // width.
    static const QList<Member> members{
        {"frmPredpisyArchivFind", cmd::frmPredpisyArchiv, "Hledej", false, 2355, 6240, false},
        {"frmPrijatePlatbyFind", cmd::frmPrijatePlatby, "Najdi", false, 2355, 6240, true},
        {"frmAdresyFind", cmd::frmAdresy, "Hledej adresu", false, 2355, 6210, false},
        {"frmObceCRFind", cmd::frmObceCR, "Najdi záznam", false, 2355, 6210, false},
        {"frmKatUradyFind", cmd::frmKatUrady, "Hledej záznam", false, 2355, 6240, false},
        {"frmNajemniciFind", cmd::frmNajemnici, "Hledej osobu", false, 2355, 6210, false},
        {"frmVyuctovaniFind", cmd::frmVyuctovani, "Najdi", true, 2385, 6240, true},
        {"frmNakladyFind", cmd::frmNaklady, "Hledej záznam", false, 2355, 6240, false},
        {"frmRevizeFind", cmd::frmRevize, "Najdi", false, 2355, 6240, true},
        {"frmVyuctovaniZaverkyFind", cmd::frmVyuctovaniZaverky, "Najdi", true, 2385, 6240, true},
    };
    return members;
}

const cFindDialog::Member* cFindDialog::FindMember(const QString& Name)
{
    // The match is exact and respects case. The pointer leads into the static list and so stays
    // valid while the program runs.
    for (const Member& m : Members())
        if (m.Name == Name)
            return &m;
    return nullptr;
}

QString cFindDialog::FindPattern(const QString& FindText)
{
    // The star added here is the only wildcard: "Nov" becomes "Nov*", which fits values that begin
    // with Nov.
    return vb::LikeEscaped(FindText) + QLatin1Char('*');
}

cFindDialog* cFindDialog::ShowFind(QPointer<cFindDialog>& slot, const QString& MemberName,
                                   IFindOwner& Owner, Placer host)
{
    // A dialog that still exists is reused as it is; MemberName, Owner and host play no part then.
    // The QPointer empties itself when the dialog is destroyed, and a new one is built.
    if (slot) {
        slot->Reshow();
        return slot;
    }
    const Member* member = FindMember(MemberName);
    if (!member)
        return nullptr;
    slot = new cFindDialog(*member, Owner);
    // The host has to run before Form_Load, which moves Frame(): that is the workspace frame only
    // once the dialog has been placed in one.
    if (!member->TopLevel && host)
        host(slot);
    slot->Form_Load();
    slot->Frame()->show();
    slot->show();
    slot->m_Text->setFocus();
    return slot;
}

void cFindDialog::UnloadFind(QPointer<cFindDialog>& slot)
{
    if (!slot)
        return;
    // close() reaches closeEvent for a hidden dialog too, so its position is stored. The object is
    // destroyed later, hence the slot is emptied at once and a following ShowFind does not pick up
    // a closing dialog.
    slot->close();
    slot = nullptr;
}

cFindDialog::cFindDialog(const Member& member, IFindOwner& owner, QWidget* parent)
    : QDialog(parent), m_Member(member), m_Owner(owner)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(member.Name);
    setWindowTitle(member.Caption);
    // The program has no icon resources of its own yet: the desktop's find icon.
    setWindowIcon(QIcon::fromTheme(QStringLiteral("edit-find"), style()->standardIcon(QStyle::SP_FileDialogContentsView)));
    setModal(false);
    if (member.TopLevel)
        setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(twips::toPixels(member.WidthTwips), twips::toPixels(member.HeightTwips) - 22);
    BuildControls();
}

void cFindDialog::BuildControls()
{
    auto* label = new QLabel(QStringLiteral("Hledaný text:"), this);
    label->adjustSize();
    label->move(twips::toPixels(120), twips::toPixels(150));
    // The box starts after its label, whatever the font makes of the label's width.
    const QRect box = twipsRect(1200, 120, 3375, 285);
    m_Text = new QLineEdit(this);
    // The left edge gives way only when the label reaches it, and the right edge stays. With the
    // box at 80 pixels and the label ending at 90, it moves by 90 + 6 - 80 = 16, to 96.
    m_Text->setGeometry(box.adjusted(qMax(0, label->geometry().right() + 6 - box.left()), 0, 0, 0));
    label->setBuddy(m_Text);

    auto* frame = new QGroupBox(QStringLiteral("Prohledávat"), this);
    frame->setGeometry(twipsRect(120, 480, 4455, 1335));
    m_All = new QRadioButton(QStringLiteral("všechna pole"), frame);
    m_All->setGeometry(twipsRect(360, 360, 1800, 285));
    m_Only = new QRadioButton(QStringLiteral("pouze v:"), frame);
    m_Only->setGeometry(twipsRect(360, 720, 1150, 285));
    m_Field = new QComboBox(frame);
    m_Field->setGeometry(twipsRect(1560, 700, 2055, 315));
    m_All->setChecked(true);
    m_Field->setEnabled(false);

    auto button = [this](const QString& caption, int top) {
        auto* b = new QPushButton(caption, this);
        b->setGeometry(twipsRect(4680, top, 1335, 375));
        return b;
    };
    m_Find = button(QStringLiteral("&Hledej"), 120);
    m_FindNext = button(QStringLiteral("Hledej &další"), 600);
    m_Storno = button(QStringLiteral("Storno"), 1440);
    m_Find->setDefault(true);
    m_Find->setEnabled(false);
    m_FindNext->setEnabled(false);

    setTabOrder(m_Text, m_All);
    setTabOrder(m_All, m_Only);
    setTabOrder(m_Only, m_Field);
    setTabOrder(m_Field, m_Find);
    setTabOrder(m_Find, m_FindNext);
    setTabOrder(m_FindNext, m_Storno);

    // "Hledej další" continues the search of the previous text, so any edit disables it until a
    // search succeeds and Reshow enables it again.
    connect(m_Text, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_Find->setEnabled(!text.isEmpty());
        m_FindNext->setEnabled(false);
    });
    m_Text->installEventFilter(this);
    // The two radio buttons share the group box as parent and so exclude each other: choosing
    // "všechna pole" unchecks m_Only and thereby disables the field list.
    connect(m_Only, &QRadioButton::toggled, m_Field, &QWidget::setEnabled);
    connect(m_Find, &QPushButton::clicked, this, &cFindDialog::cmdFind_Click);
    connect(m_FindNext, &QPushButton::clicked, this, &cFindDialog::cmdFindNext_Click);
    connect(m_Storno, &QPushButton::clicked, this, &QWidget::close);
}

void cFindDialog::Form_Load()
{
    const int top = modAPI::GetRegSetting(FormsKey, m_Member.TopValue(), DefaultTop).toInt();
    const int left = modAPI::GetRegSetting(FormsKey, m_Member.LeftValue(), DefaultLeft).toInt();
    Frame()->move(twips::toPixels(left), twips::toPixels(top));
    FillFieldList();
}

void cFindDialog::FillFieldList()
{
    // Each entry keeps its column's data field: a grid whose columns change meanwhile still
    // searches the column the user picked.
    m_Field->clear();
    // The entry for all fields has an empty data field and shifts the columns by one: column 0 of
    // the owner is entry 1. cmdFind_Click counts on index 0 meaning no restriction.
    m_Field->addItem(QStringLiteral("(vše)"), QString());
    const int count = m_Owner.FindColumnCount();
    for (int i = 0; i < count; ++i)
        m_Field->addItem(m_Owner.FindColumnCaption(i), m_Owner.FindColumnDataField(i));
    m_Field->setCurrentIndex(0);
}

void cFindDialog::Reshow()
{
    // cmdFind_Click hid the frame and the dialog separately, and a widget hidden explicitly does
    // not reappear with its parent, so both are shown.
    Frame()->show();
    show();
    m_FindNext->setEnabled(true);
    activateWindow();
    m_Text->setFocus();
}

QWidget* cFindDialog::Frame() const
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        return sub;
    return const_cast<cFindDialog*>(this);
}

void cFindDialog::cmdFind_Click()
{
    if (m_Text->text().isEmpty())
        return;
    cLongWork busy;
    QString field;
    // The field stays empty, meaning every column, with "všechna pole" chosen and also with
    // "(vše)" picked under "pouze v:".
    if (m_Only->isChecked() && m_Field->currentIndex() > 0)
        field = m_Field->currentData().toString();
    bool found = false;
    try {
        found = m_Owner.FindFirst(m_Text->text(), field);
    } catch (const std::exception& e) {
        // Exceptions stop here because Qt does not support them passing out of a slot into the
        // event loop. The dialog stays open, as after a search without a hit.
        modUtils::WriteLog(QStringLiteral("KVR.%1.cmdFind_Click: %2").arg(m_Member.Name, QString::fromUtf8(e.what())), true, 48);
        return;
    }
    if (!found)
        return;
    // FindNext is not enabled here: the dialog is hidden now, and Reshow enables the button when
    // it comes back.
    m_Owner.FindActivate();
    Frame()->hide();
    hide();
}

void cFindDialog::cmdFindNext_Click()
{
    bool found = false;
    try {
        found = m_Owner.FindNext();
    } catch (const std::exception& e) {
        modUtils::WriteLog(QStringLiteral("KVR.%1.cmdFindNext_Click: %2").arg(m_Member.Name, QString::fromUtf8(e.what())), true, 48);
    }
    if (found)
        return;
    // An exception ends up here too, found still being false. Within this class only Reshow
    // enables the button again, so a search that has run out needs a new successful Find first.
    m_Storno->setFocus();
    m_FindNext->setEnabled(false);
}

void cFindDialog::SavePosition()
{
    QWidget* frame = Frame();
    // A minimized frame does not stand at its normal place, so the position stored earlier is
    // kept.
    if (frame->isMinimized())
        return;
    modAPI::SaveRegValue(FormsKey, m_Member.TopValue(), twips::fromPixels(frame->y()), modAPI::REG_DWORD);
    modAPI::SaveRegValue(FormsKey, m_Member.LeftValue(), twips::fromPixels(frame->x()), modAPI::REG_DWORD);
}

void cFindDialog::closeEvent(QCloseEvent* event)
{
    // QDialog::closeEvent is not called, as it goes through reject(), which here is close() again.
    // WA_DeleteOnClose covers the dialog alone, so its frame is removed separately; deleteLater
    // puts that off until this event has been handled.
    SavePosition();
    event->accept();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->deleteLater();
}

bool cFindDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Selecting the old text on focus lets typing replace it. The event still goes on to the box,
    // which needs it to take the focus.
    if (watched == m_Text && event->type() == QEvent::FocusIn)
        DoCmd::SelectAllText(m_Text);
    return QDialog::eventFilter(watched, event);
}
