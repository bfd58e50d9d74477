/*
 * Shows the passport tree in a dialog whose commands sit in a popup menu, opened at the cursor
 * when the tree control asks for one. Picking, clearing and cancelling each record their outcome
 * in m_CloseStyle before the dialog ends. Pasport() and FullPath() read the tree's current node at
 * the moment of the call, so the opener has to ask while the dialog object still exists.
 */
#include "KVR/inspections/frmRevizeDlgObjekt.h"

#include "KVR/windowparts/MeridlaStrom.h"
#include "KVR/windowparts/cPasportTree.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/widgets/twips/Twips.h"

#include <QMenu>
#include <QTreeWidget>
#include <QVBoxLayout>

frmRevizeDlgObjekt::frmRevizeDlgObjekt(cAgenda& Agenda, QWidget* parent)
    : QDialog(parent), m_Agenda(Agenda), m_Tree(new QTreeWidget(this)), m_Menu(new QMenu(QStringLiteral("Objekt"), this))
{
    setObjectName(QStringLiteral("frmRevizeDlgObjekt"));
    setWindowTitle(QStringLiteral("Objekt (umístění)"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    m_Tree->setObjectName(QStringLiteral("tvDomy"));
    m_Tree->setHeaderHidden(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_Tree);
    resize(twips::toPixels(5000), twips::toPixels(5500));

    m_Menu->setObjectName(QStringLiteral("mnuObjekt"));
    m_Menu->addAction(QStringLiteral("&Vyber objekt"), this, [this] { Vyber(); })->setObjectName(QStringLiteral("mnuObjektVyber"));
    m_Menu->addSeparator();
    m_Menu->addAction(QStringLiteral("Zrušit výběr"), this, [this] { ZrusitVyber(); })->setObjectName(QStringLiteral("mnuObjektClear"));
    m_Menu->addSeparator();
    m_Menu->addAction(QStringLiteral("&Hledej"), this, [this] { FindItem(); })->setObjectName(QStringLiteral("mnuObjektFind"));

    // The level limit and the popup connection are in place before Nastav joins the control to the
    // agenda and the tree, so they already hold when that call works with it.
    m_TreeControl = std::make_unique<cPasportTree>();
    m_TreeControl->setDisableAutoCheck(false);
    m_TreeControl->setLevelRestriction(5);
    connect(m_TreeControl.get(), &cPasportTree::PopupMenu, this, [this](const QString&) { m_Menu->popup(QCursor::pos()); });
    MeridlaStrom::Nastav(*m_TreeControl, m_Agenda, m_Tree, this);
}

frmRevizeDlgObjekt::~frmRevizeDlgObjekt()
{
    // Runs while m_Tree still exists: child widgets are deleted later, by the QWidget base
    // destructor.
    Detach();
}

void frmRevizeDlgObjekt::Detach()
{
    MeridlaStrom::Uvolni(m_TreeControl);
}

int frmRevizeDlgObjekt::Pasport() const
{
    const QTreeWidgetItem* node = m_Tree->currentItem();
    // The ID follows a two-character prefix in the node key: two characters and then 417 give 417.
    // A remainder that is not a number gives 0, the same as no node.
    return node ? cPasportTree::NodeKey(node).mid(2).toInt() : 0;
}

void frmRevizeDlgObjekt::setPasport(int value)
{
    if (value != 0 && m_TreeControl)
        m_TreeControl->FoundSelectByID(value);
}

QString frmRevizeDlgObjekt::FullPath() const
{
    return MeridlaStrom::CestaUzlu(m_Tree, QStringLiteral(" / "));
}

void frmRevizeDlgObjekt::Vyber()
{
    // Ends with Accepted just as ZrusitVyber does, so the dialog result cannot tell a pick from a
    // clearing; m_CloseStyle can.
    m_CloseStyle = 1;
    hide();
    done(QDialog::Accepted);
}

void frmRevizeDlgObjekt::ZrusitVyber()
{
    m_CloseStyle = 7;
    hide();
    done(QDialog::Accepted);
}

void frmRevizeDlgObjekt::reject()
{
    // Qt brings Escape and the window's close button here too, so these also count as cancelling.
    m_CloseStyle = 2;
    QDialog::reject();
}

void frmRevizeDlgObjekt::FindItem()
{
    // The kept text doubles as the search state: while it is filled, a further call looks for the
    // next match without asking again.
    const bool next = !m_Hledani.isEmpty();
    if (!next) {
        const auto text = prompt::service().inputBox(
            QStringLiteral("Zadejte jméno hledaného uživatele bytu nebo nebytového prostoru\r\n\r\n"
                           "Vyhledá se pouze aktuální uživatel bytu nebo nebytového prostoru"),
            QStringLiteral("Hledej"), QString());
        // Cancelling and confirming an empty text both leave m_Hledani empty, so the next call
        // asks again.
        if (!text || text->isEmpty())
            return;
        m_Hledani = *text;
    }
    const int found = m_TreeControl->VysledkyHledani(m_Hledani, next);
    if (found > 0) {
        m_TreeControl->FoundSelectByID(found);
        m_Tree->setFocus();
        return;
    }
    // Ends the series of matches, so the next search starts with the question; next still tells
    // which message fits.
    m_Hledani.clear();
    prompt::msgBox(next ? QStringLiteral("Nenalezen žádný další odpovídající záznam !")
                        : QStringLiteral("Nenalezen žádný odpovídající záznam !"),
                   prompt::Buttons::Ok, prompt::Icon::Information, QStringLiteral("Vyhledávání"));
}
