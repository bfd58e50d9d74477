#include "KVR/passports/cPasportDomuHodnoty.h"

#include "KVR/datafiles/DataFilesLog.h"
#include "KVR/passports/cPasportDomuSluzby.h"
#include "KVR/passports/frmDruhVlastnictvi.h"
#include "KVR/passports/frmHodnotaBoolean.h"
#include "KVR/passports/frmMemoField.h"
#include "KVR/passports/frmPasportDomu.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVR/shell/cMultiForms.h"
#include "KVR/shell/frmMain.h"
#include "KVR/shell/modStartup.h"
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

const QStringList kDodavatele{QStringLiteral("DOD_OSTATNI"), QStringLiteral("DOD_VODA"), QStringLiteral("DOD_TEPLO"),
                              QStringLiteral("DOD_ELE"),     QStringLiteral("DOD_PLYN"), QStringLiteral("DOD_ODPAD")};
const QStringList kMeridla{QStringLiteral("MERIDLA_VODA_S"), QStringLiteral("MERIDLA_VODA_T"),
                           QStringLiteral("MERIDLA_TOPENI"), QStringLiteral("MERIDLA_ELEKTRO")};
const QStringList kRegiony{QStringLiteral("ADR_KRAJ"), QStringLiteral("ADR_OKRES"), QStringLiteral("ADR_OBEC")};

QString Source(const char* procedure)
{
    return QStringLiteral("KVR.frmPasportDomu.") + QLatin1String(procedure);
}

qint32 Code(const QVariant& value)
{
    return vb::isNullOrEmpty(value) ? 0 : vb::CLng(value);
}

} // namespace

cPasportDomuHodnoty::cPasportDomuHodnoty(frmPasportDomu& Card) : m_Card(Card) {}

int cPasportDomuHodnoty::TypDodavatele(const QString& Name)
{
    return int(kDodavatele.indexOf(Name));
}

int cPasportDomuHodnoty::UrceniMeridla(const QString& Name)
{
    const auto index = kMeridla.indexOf(Name);
    return index < 0 ? -1 : int(index) + 1;
}

std::shared_ptr<IRegionyAdresa> cPasportDomuHodnoty::Regiony() const
{
    const auto& source = cPasportDomuSluzby::Regiony();
    return source ? source(m_Card.m_Agenda) : nullptr;
}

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
    if (list->isHidden()) {
        list->show();
        m_Card.lvRevize->hide();
    }
    list->clear();
    const auto group = m_Card.m_Pasport->ValueObject(Path);
    if (!group || !group->Values())
        return;
    QList<QTreeWidgetItem*> rows;
    for (const auto& value : *group->Values()) {
        if (value->ValueTyp() == kvrGroup || !value->Show())
            continue;
        auto* row = new QTreeWidgetItem;
        row->setData(0, Qt::UserRole, value->Name());
        row->setText(0, vb::isNullOrEmpty(value->Caption()) ? QString() : vb::CStr(value->Caption()));
        row->setText(1, RowText(*value));
        if (value->Update()) {
            QFont bold = list->font();
            bold.setBold(true);
            row->setFont(0, bold);
            row->setFont(1, bold);
        }
        rows << row;
    }
    list->addTopLevelItems(rows);
}

QTreeWidgetItem* cPasportDomuHodnoty::Row(const QString& Key) const
{
    QTreeWidget* list = m_Card.lvwPolozky;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->data(0, Qt::UserRole).toString() == Key)
            return list->topLevelItem(i);
    return nullptr;
}

void cPasportDomuHodnoty::MarkRow(QTreeWidgetItem* Row, const QString& Text, bool Bold)
{
    Row->setText(1, Text);
    if (Bold) {
        QFont bold = m_Card.lvwPolozky->font();
        bold.setBold(true);
        Row->setFont(0, bold);
        Row->setFont(1, bold);
    }
}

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
    dum.setRegiony(regiony);
    const QString name = Kind == 1 ? dum.VyberKraj() : Kind == 2 ? dum.VyberOkres() : dum.VyberObec();
    Row->setText(1, name);
    m_Card.m_Changed = true;
}

void cPasportDomuHodnoty::ZadejObecnouHodnotu(QTreeWidgetItem* Row)
{
    datafiles::Trap(Source("ZadejObecnouHodnotu"), false, [&] {
        const auto value = m_Card.m_Pasport->ValueObject(m_Tag + u'\\' + Row->data(0, Qt::UserRole).toString());
        const VarType_Const type = value->ValueTyp();
        QVariant changed;
        QString text;
        if (modPasportHodnoty::UsesInputBox(type)) {
            const auto answer = prompt::service().inputBox(modPasportHodnoty::Prompt(Row->text(0), value->Rozmer()),
                                                           QStringLiteral("Pasport domu"),
                                                           modPasportHodnoty::Proposal(value->Value(), type));
            const auto result = modPasportHodnoty::Prijmi(type, answer);
            if (result.stav == modPasportHodnoty::Vysledek::SpatnyFormat) {
                prompt::msgBox(QStringLiteral("Zadaná hodnota nemá platný formát !"), prompt::Buttons::Ok,
                               prompt::Icon::Exclamation, QStringLiteral("Chyba"));
                return false;
            }
            if (result.stav == modPasportHodnoty::Vysledek::Beze)
                return false;
            changed = result.value;
            text = result.text;
        } else if (type == kvrBoolean) {
            frmHodnotaBoolean dialog(&m_Card);
            dialog.setValue(value->Value());
            dialog.exec();
            if (dialog.CloseStyle() != 1)
                return false;
            changed = dialog.Value();
            text = modPasportHodnoty::BooleanText(changed);
        } else if (type == kvrMemo) {
            frmMemoField dialog(&m_Card);
            dialog.setPoznamka(vb::isNullOrEmpty(value->Value()) ? QString() : vb::CStr(value->Value()));
            dialog.exec();
            if (dialog.CloseStyle() != 1)
                return false;
            changed = modPasportHodnoty::MemoValue(dialog.Poznamka());
            text = vb::isNull(changed) ? QString() : changed.toString();
        } else {
            return false;
        }
        value->setValue(changed);
        MarkRow(Row, text, true);
        m_Card.m_Changed = true;
        return true;
    }, true);
}

void cPasportDomuHodnoty::VyberVlastnictvi(QTreeWidgetItem* Row)
{
    datafiles::Trap(Source("VyberVlastnictvi"), false, [&] {
        const QString path = m_Tag + u'\\' + Row->data(0, Qt::UserRole).toString();
        frmDruhVlastnictvi picker(&m_Card);
        picker.setSelection(Code(m_Card.m_Pasport->Value(path)));
        picker.exec();
        if (picker.CloseStyle() != 1)
            return false;
        m_Card.m_Pasport->setValue(path, picker.Selection());
        MarkRow(Row, modDeklarace::DruhVlastnictviText(picker.Selection()), true);
        m_Card.m_Changed = true;
        return true;
    }, true);
}

void cPasportDomuHodnoty::OtevriEvidenci(const QString& Window, const QString& Kind, const QString& Ident,
                                         const QString& Caption, const QString& FailText, const Setup& setup)
{
    frmMain& main = m_Card.m_Main;
    if (QWidget* open = main.MultiForms().Item(cMultiForms::MakeKey(Kind, Ident))) {
        frmPasportDomu::BringForward(open);
        return;
    }
    QWidget* window = cCommandRegistry::instance().Contains(Window) ? cCommandRegistry::instance().Create(Window, &main)
                                                                    : nullptr;
    auto* evidence = dynamic_cast<IPasportDomuEvidence*>(window);
    if (!evidence) {
        delete window;
        modStartup::ShowNotAvailable();
        return;
    }
    evidence->setMultiFormID(cMultiForms::MakeKey(Kind, Ident));
    evidence->setPasportID(m_Card.m_RecordID);
    setup(*evidence);
    window->setWindowTitle(Caption);
    if (!evidence->LoadData()) {
        delete window;
        prompt::msgBox(FailText, prompt::Buttons::Ok, prompt::Icon::Exclamation, QStringLiteral("Chyba"));
        return;
    }
    m_Card.ShowChild(window, Kind, Ident);
}

void cPasportDomuHodnoty::OtevriVytahy()
{
    OtevriEvidenci(QStringLiteral("frmVytahy"), QStringLiteral("PASDUMVYT"), QString::number(m_Card.m_RecordID),
                   QStringLiteral("Výtahy - ") + m_Card.windowTitle(), QStringLiteral("Nelze načíst evidenci výtahů !"),
                   [](IPasportDomuEvidence&) {});
}

void cPasportDomuHodnoty::DomovniDuvernik()
{
    OtevriEvidenci(QStringLiteral("frmDuvernik"), QStringLiteral("PASDUMDUVERNIK"), QString::number(m_Card.m_RecordID),
                   QStringLiteral("Domovní důvěrník - ") + m_Card.windowTitle(),
                   QStringLiteral("Nelze načíst tabulku domovního důvěrníka !"), [](IPasportDomuEvidence&) {});
}

void cPasportDomuHodnoty::ZadejAdresuTabulkou(QTreeWidgetItem* Row)
{
    const int type = TypDodavatele(Row->data(0, Qt::UserRole).toString());
    OtevriEvidenci(QStringLiteral("frmDodavatel"), QStringLiteral("PASDUMDODAVATEL"),
                   QStringLiteral("%1_%2").arg(type).arg(m_Card.m_RecordID),
                   QStringLiteral("Dodavatel(%1) - %2").arg(Row->text(0), m_Card.windowTitle()),
                   QStringLiteral("Nelze načíst tabulku dodavatelů !"), [&](IPasportDomuEvidence& window) {
                       window.setParentID(m_Card.m_MultiFormID);
                       window.setTypDodavatele(type);
                   });
}

void cPasportDomuHodnoty::MeridlaHodnot(QTreeWidgetItem* Row)
{
    const int purpose = UrceniMeridla(Row->data(0, Qt::UserRole).toString());
    OtevriEvidenci(QStringLiteral("frmMeridla"), QStringLiteral("PASDUMMERIDLO"),
                   QStringLiteral("%1_%2").arg(purpose).arg(m_Card.m_RecordID),
                   QStringLiteral("Měřidla (%1) - %2").arg(Row->text(0), m_Card.windowTitle()),
                   QStringLiteral("Nelze načíst tabulku měřidel !"),
                   [&](IPasportDomuEvidence& window) { window.setUrceniMeridla(purpose); });
}

void cPasportDomuHodnoty::AktualizujAdresu(const QVariant& Adresa, qint32 TypDodavatele)
{
    datafiles::Trap(Source("AktualizujAdresu"), false, [&] {
        if (TypDodavatele < 0 || TypDodavatele >= kDodavatele.size())
            datafiles::Raise(5, QStringLiteral("Invalid procedure call or argument"));
        const QString name = kDodavatele[TypDodavatele];
        m_Card.m_Pasport->setValue(QStringLiteral("DODAVATELE\\") + name, Adresa);
        m_Card.m_Changed = true;
        if (QTreeWidgetItem* row = Row(name))
            MarkRow(row, m_Card.m_Adresar ? m_Card.m_Adresar->FindName(Adresa) : QString(), true);
        return true;
    }, true);
}
