/*
 * Shows a building's values as rows of the card's list and opens the right editor for the row the
 * clerk picks. ShowGroup fills the list for one group, and RowText turns stored codes and IDs into
 * names. UpravHodnotu then reads the key kept in the current row and chooses between a field of
 * the card, a picker, a general value entry and a separate register window. Editors that change a
 * value here update the row's text and set the card's m_Changed. The supplier's address comes back
 * through AktualizujAdresu, which finds its row again by name.
 */
#include "KVR/passports/cPasportDomuHodnoty.h"

#include "KVR/helpers/modStartup.h"
#include "KVR/passports/cPasportDomuSluzby.h"
#include "KVR/passports/frmDruhVlastnictvi.h"
#include "KVR/passports/frmPasportDomu.h"
#include "KVR/passports/modPasportKarta.h"
#include "KVR/shell/IMainWindow.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVR/shell/cMultiForms.h"
#include "KVR/storage/DataFilesLog.h"
#include "KVRZaklad/core/addressbook/cAdresar.h"
#include "KVRZaklad/passports/IRegionyAdresa.h"
#include "KVRZaklad/passports/cPasport.h"
#include "KVRZaklad/passports/cPasportDomu.h"
#include "KVRZaklad/passports/cPasportValue.h"
#include "KVRZaklad/passports/cPasportValues.h"
#include "KVRZaklad/passports/modDeklarace.h"
#include "KVRZaklad/passports/modPasportHodnoty.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"

#include <QLineEdit>
#include <QTreeWidget>

namespace {

// The position is the supplier type, read in both directions: DOD_VODA gives type 1, and type 1
// leads back to DOD_VODA. The order must therefore stay as it is.
const QStringList kDodavatele{QStringLiteral("DOD_OSTATNI"), QStringLiteral("DOD_VODA"), QStringLiteral("DOD_TEPLO"),
                              QStringLiteral("DOD_ELE"),     QStringLiteral("DOD_PLYN"), QStringLiteral("DOD_ODPAD")};
// The position plus one is the meter purpose, from 1 for MERIDLA_VODA_S to 4 for MERIDLA_ELEKTRO.
const QStringList kMeridla{QStringLiteral("MERIDLA_VODA_S"), QStringLiteral("MERIDLA_VODA_T"),
                           QStringLiteral("MERIDLA_TOPENI"), QStringLiteral("MERIDLA_ELEKTRO")};
// The position plus one is the Kind that VyberRegion expects: 1 kraj, 2 okres, 3 obec.
const QStringList kRegiony{QStringLiteral("ADR_KRAJ"), QStringLiteral("ADR_OKRES"), QStringLiteral("ADR_OBEC")};

QString Source(const char* procedure)
{
    return QStringLiteral("KVR.frmPasportDomu.") + QLatin1String(procedure);
}

// A value not filled in yet counts as code 0, so null and empty never reach the number conversion.
qint32 Code(const QVariant& value)
{
    return vb::isNullOrEmpty(value) ? 0 : vb::CLng(value);
}

} // namespace

cPasportDomuHodnoty::cPasportDomuHodnoty(frmPasportDomu& Card) : m_Card(Card) {}

// Gives -1 for a name that is not a supplier's; callers here test the name against the list first.
int cPasportDomuHodnoty::TypDodavatele(const QString& Name)
{
    return int(kDodavatele.indexOf(Name));
}

int cPasportDomuHodnoty::UrceniMeridla(const QString& Name)
{
    const auto index = kMeridla.indexOf(Name);
    // The miss is handled apart, because adding one to -1 would make an unknown name look like
    // purpose 0.
    return index < 0 ? -1 : int(index) + 1;
}

// Null when no source of regions has been set; RowText then shows an empty cell and VyberRegion
// tells the clerk that the function is not available.
std::shared_ptr<IRegionyAdresa> cPasportDomuHodnoty::Regiony() const
{
    const auto& source = cPasportDomuSluzby::Regiony();
    return source ? source(m_Card.m_Agenda) : nullptr;
}

// Region, supplier and ownership values are stored as codes and need a lookup, while lifts have a
// table of their own and get a fixed text. Other values are formatted by their type.
QString cPasportDomuHodnoty::RowText(const cPasportValue& Value) const
{
    const QString name = Value.Name();
    if (name == QLatin1String("VYTAHY"))
        return QStringLiteral("viz tabulka");
    if (kRegiony.contains(name)) {
        const auto regiony = Regiony();
        return regiony ? regiony->FindName(Value.Value()) : QString();
    }
    if (kDodavatele.contains(name))
        return m_Card.m_Adresar ? m_Card.m_Adresar->FindName(Code(Value.Value())) : QString();
    if (name == QLatin1String("VLASTNIK"))
        return modDeklarace::DruhVlastnictviText(Code(Value.Value()));
    return modPasportHodnoty::HodnotaText(Value.Value(), Value.ValueTyp());
}

void cPasportDomuHodnoty::ShowGroup(const QString& Path)
{
    QTreeWidget* list = m_Card.lvwPolozky;
    // The list and the inspections list take turns on the card, so showing one hides the other.
    if (list->isHidden()) {
        list->show();
        m_Card.lvRevize->hide();
    }
    // Cleared before the lookup, so a path without a group or values leaves an empty list and not
    // the previous group's rows.
    list->clear();
    const auto group = m_Card.m_Pasport->ValueObject(Path);
    if (group && group->Values())
        modPasportKarta::NaplnRadky(list, *group->Values(), [this](const cPasportValue& value) { return RowText(value); });
}

// The choice goes by the key in the row's user data, not by the visible label. The last branch
// takes every key without an editor of its own, so a new special value needs its branch above it.
void cPasportDomuHodnoty::UpravHodnotu()
{
    QTreeWidgetItem* row = m_Card.lvwPolozky->currentItem();
    if (!row)
        return;
    const QString key = row->data(0, Qt::UserRole).toString();
    if (key == QLatin1String("VYTAHY"))
        OtevriVytahy();
    else if (key == QLatin1String("ADR_CORI"))
        m_Card.txtCO->setFocus(Qt::OtherFocusReason);
    else if (key == QLatin1String("ADR_CPOP"))
        m_Card.txtCP->setFocus(Qt::OtherFocusReason);
    else if (kRegiony.contains(key))
        VyberRegion(row, int(kRegiony.indexOf(key)) + 1);
    else if (kDodavatele.contains(key))
        ZadejAdresuTabulkou(row);
    else if (key == QLatin1String("VLASTNIK"))
        VyberVlastnictvi(row);
    else if (key == QLatin1String("DUVERNIK"))
        DomovniDuvernik();
    else if (kMeridla.contains(key))
        MeridlaHodnot(row);
    else
        ZadejObecnouHodnotu(row);
}

void cPasportDomuHodnoty::VyberRegion(QTreeWidgetItem* Row, int Kind)
{
    const auto regiony = Regiony();
    if (!regiony) {
        modStartup::ShowNotAvailable();
        return;
    }
    cPasportDomu& dum = *m_Card.m_PasportDomu;
    // The region source must be handed over before any of the pickers below is called.
    dum.setRegiony(regiony);
    const QString name = Kind == 1 ? dum.VyberKraj() : Kind == 2 ? dum.VyberOkres() : dum.VyberObec();
    Row->setText(1, name);
    m_Card.m_Changed = true;
}

void cPasportDomuHodnoty::ZadejObecnouHodnotu(QTreeWidgetItem* Row)
{
    const modPasportKarta::Titulky texty{QStringLiteral("Pasport domu"), QStringLiteral("Pasport domu"),
                                         Source("ZadejObecnouHodnotu")};
    if (modPasportKarta::ZadejObecnouHodnotu(&m_Card, *m_Card.m_Pasport,
                                             m_Tag + u'\\' + Row->data(0, Qt::UserRole).toString(), Row, texty))
        m_Card.m_Changed = true;
}

void cPasportDomuHodnoty::VyberVlastnictvi(QTreeWidgetItem* Row)
{
    datafiles::Trap(Source("VyberVlastnictvi"), false, [&] {
        const QString path = m_Tag + u'\\' + Row->data(0, Qt::UserRole).toString();
        frmDruhVlastnictvi picker(&m_Card);
        // A value not set yet opens the picker with selection 0.
        picker.setSelection(Code(m_Card.m_Pasport->Value(path)));
        picker.exec();
        // Any other way of closing leaves the value, the row and the changed flag untouched.
        if (picker.CloseStyle() != 1)
            return false;
        m_Card.m_Pasport->setValue(path, picker.Selection());
        modPasportKarta::OznacRadek(Row, modDeklarace::DruhVlastnictviText(picker.Selection()), true);
        m_Card.m_Changed = true;
        return true;
    }, true);
}

// Common way into the register windows: it adds the main window, the card and the building's ID,
// while the caller gives what differs, including a setup step for the opened window.
void cPasportDomuHodnoty::OtevriEvidenci(cCommandName Window, const QString& Kind, const QString& Ident,
                                         const QString& Caption, const QString& FailText, const Setup& setup)
{
    modPasportKarta::OtevriEvidenci(m_Card.m_Main, &m_Card, Window, Kind, Ident, m_Card.m_RecordID, Caption, FailText,
                                    setup);
}

void cPasportDomuHodnoty::OtevriVytahy()
{
    // A building has one lift register, so its ID alone is enough as the identifier.
    OtevriEvidenci(cmd::frmVytahy, QStringLiteral("PASDUMVYT"), QString::number(m_Card.m_RecordID),
                   QStringLiteral("Výtahy - ") + m_Card.windowTitle(), QStringLiteral("Nelze načíst evidenci výtahů !"),
                   [](IPasportDomuEvidence&) {});
}

void cPasportDomuHodnoty::DomovniDuvernik()
{
    OtevriEvidenci(cmd::frmDuvernik, QStringLiteral("PASDUMDUVERNIK"), QString::number(m_Card.m_RecordID),
                   QStringLiteral("Domovní důvěrník - ") + m_Card.windowTitle(),
                   QStringLiteral("Nelze načíst tabulku domovního důvěrníka !"), [](IPasportDomuEvidence&) {});
}

void cPasportDomuHodnoty::ZadejAdresuTabulkou(QTreeWidgetItem* Row)
{
    // The type is part of the identifier, which keeps a building's suppliers apart: water (1) for
    // building 42 gives "1_42", heat (2) gives "2_42".
    const int type = TypDodavatele(Row->data(0, Qt::UserRole).toString());
    OtevriEvidenci(cmd::frmDodavatel, QStringLiteral("PASDUMDODAVATEL"),
                   QStringLiteral("%1_%2").arg(type).arg(m_Card.m_RecordID),
                   QStringLiteral("Dodavatel(%1) - %2").arg(Row->text(0), m_Card.windowTitle()),
                   QStringLiteral("Nelze načíst tabulku dodavatelů !"), [&](IPasportDomuEvidence& window) {
                       // The window gets the card's own key as its parent, which ties it to the
                       // card that opened it.
                       window.setParentID(m_Card.m_MultiFormID);
                       window.setTypDodavatele(type);
                   });
}

void cPasportDomuHodnoty::MeridlaHodnot(QTreeWidgetItem* Row)
{
    // As with suppliers, the purpose leads the identifier: MERIDLA_VODA_T of building 42 gives
    // "2_42".
    const int purpose = UrceniMeridla(Row->data(0, Qt::UserRole).toString());
    OtevriEvidenci(cmd::frmMeridla, QStringLiteral("PASDUMMERIDLO"),
                   QStringLiteral("%1_%2").arg(purpose).arg(m_Card.m_RecordID),
                   QStringLiteral("Měřidla (%1) - %2").arg(Row->text(0), m_Card.windowTitle()),
                   QStringLiteral("Nelze načíst tabulku měřidel !"),
                   [&](IPasportDomuEvidence& window) { window.setUrceniMeridla(purpose); });
}

// Stores a supplier's address under the name that belongs to the type, the reverse of
// TypDodavatele.
void cPasportDomuHodnoty::AktualizujAdresu(const QVariant& Adresa, qint32 TypDodavatele)
{
    datafiles::Trap(Source("AktualizujAdresu"), false, [&] {
        // Checked before the list is indexed: with six suppliers, -1 and 6 both raise the error
        // and nothing is stored.
        if (TypDodavatele < 0 || TypDodavatele >= kDodavatele.size())
            datafiles::Raise(5, QStringLiteral("Invalid procedure call or argument"));
        const QString name = kDodavatele[TypDodavatele];
        m_Card.m_Pasport->setValue(QStringLiteral("DODAVATELE\\") + name, Adresa);
        m_Card.m_Changed = true;
        // The list may be showing another group by now. The value is stored all the same, and
        // RowText looks up the name when the suppliers are next shown.
        if (QTreeWidgetItem* row = modPasportKarta::Radek(m_Card.lvwPolozky, name))
            modPasportKarta::OznacRadek(row, m_Card.m_Adresar ? m_Card.m_Adresar->FindName(Adresa) : QString(), true);
        return true;
    }, true);
}
