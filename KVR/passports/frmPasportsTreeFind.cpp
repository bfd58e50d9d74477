/*
 * Builds the search box and turns its buttons into signals; the searching itself is left to
 * whoever receives them. The text field steers the buttons: an empty field allows no search, and a
 * changed text must be searched from the start before the next hit can be asked for. Storno, Esc
 * and the close box all end in FindClose, so the receiver decides when the dialog disappears. The
 * window position is kept in the registry in twips, written on a close event and read back by the
 * constructor.
 */
#include "KVR/passports/frmPasportsTreeFind.h"
#include "platform/widgets/twips/Twips.h"

#include "KVRControls/controls/ucTextBox.h"
#include "platform/core/registry/Keys.h"
#include "platform/core/registry/Store.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {

const QString kTop = QStringLiteral("PasportTreeFindTop");
const QString kLeft = QStringLiteral("PasportTreeFindLeft");

} // namespace

frmPasportsTreeFind::frmPasportsTreeFind(QWidget* parent)
    : QDialog(parent), m_Uzivatel(new ucTextBox(this)), m_Find(new QPushButton(QStringLiteral("&Hledej"), this)),
      m_FindNext(new QPushButton(QStringLiteral("Hledej &další"), this)),
      m_Storno(new QPushButton(QStringLiteral("Storno"), this))
{
    setObjectName(QStringLiteral("frmPasportsTreeFind"));
    setWindowTitle(QStringLiteral("Hledej pasport"));
    setModal(false);
    auto* label = new QLabel(QStringLiteral("&Uživatel:"), this);
    label->setObjectName(QStringLiteral("lblUzivatel"));
    label->setBuddy(m_Uzivatel);
    m_Uzivatel->setObjectName(QStringLiteral("txtUzivatel"));
    m_Find->setObjectName(QStringLiteral("cmdFind"));
    m_FindNext->setObjectName(QStringLiteral("cmdFindNext"));
    m_Storno->setObjectName(QStringLiteral("cmdStorno"));
    m_Find->setDefault(true);
    m_Find->setEnabled(false);
    m_FindNext->setEnabled(false);
    auto* grid = new QGridLayout(this);
    grid->addWidget(label, 0, 0);
    grid->addWidget(m_Uzivatel, 0, 1, 1, 3);
    grid->setColumnStretch(0, 0);
    grid->setColumnStretch(1, 1);
    grid->addWidget(m_Find, 1, 1);
    grid->addWidget(m_FindNext, 1, 2);
    grid->addWidget(m_Storno, 1, 3);
    // The field keeps one line's height; the room left stays below the buttons.
    m_Uzivatel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    grid->setRowStretch(2, 1);
    // The designed outer size, less the frame and its title bar.
    setFixedSize(6180 / twips::PerPixel, (2055 - 495) / twips::PerPixel);
    const registry::Store& store = registry::Store::instance();
    // With nothing stored yet, the defaults 4440 and 2670 twips apply; division turns twips into
    // the pixels move() expects.
    move(store.getLong(registry::formsKey(), kLeft, 4440) / twips::PerPixel, store.getLong(registry::formsKey(), kTop, 2670) / twips::PerPixel);

    // Continuing belongs to the text last searched: after a search for "Nov", typing "Nová" turns
    // the second button off until "Hledej" is pressed again.
    connect(m_Uzivatel, &ucTextBox::Change, this, [this] {
        m_Find->setEnabled(!m_Uzivatel->Text().isEmpty());
        m_FindNext->setEnabled(false);
    });
    connect(m_Find, &QPushButton::clicked, this, [this] {
        // Enabled before the signal, so a directly connected receiver that calls Clear() still has
        // the last word on the button.
        m_FindNext->setEnabled(true);
        emit FindFirst(m_Uzivatel->Text());
    });
    connect(m_FindNext, &QPushButton::clicked, this, [this] { emit FindNext(m_Uzivatel->Text()); });
    connect(m_Storno, &QPushButton::clicked, this, [this] { emit FindClose(); });
}

void frmPasportsTreeFind::Clear()
{
    m_Uzivatel->setText(QString());
    // Set here explicitly, so the result does not depend on whether setText() raises Change.
    m_Find->setEnabled(false);
    m_FindNext->setEnabled(false);
    m_Uzivatel->setFocus();
}

void frmPasportsTreeFind::SavePosition()
{
    registry::Store& store = registry::Store::instance();
    // A window left of or above the primary screen has negative coordinates, which would wrap to
    // huge values as quint32; x = -100 is stored as 0.
    store.setDword(registry::formsKey(), kTop, quint32(qMax(0, y()) * twips::PerPixel));
    store.setDword(registry::formsKey(), kLeft, quint32(qMax(0, x()) * twips::PerPixel));
}

// The frame's close box and Esc hide the dialog through the tree window, as "Storno" does.
void frmPasportsTreeFind::closeEvent(QCloseEvent* event)
{
    SavePosition();
    // Spontaneous means the window system asked for the close. The event is refused so that the
    // dialog survives for the next search.
    if (event->spontaneous()) {
        event->ignore();
        emit FindClose();
        return;
    }
    // For a close from code, QDialog calls reject() while the dialog is visible, so FindClose is
    // emitted on this path too.
    QDialog::closeEvent(event);
}

void frmPasportsTreeFind::reject()
{
    // QDialog::reject() is deliberately not called: hiding is up to the receiver of the signal.
    emit FindClose();
}
