#include "KVR/outputs/cPrehledStrom.h"

#include "KVR/shell/cAgenda.h"
#include "KVR/datafiles/cPropertyFields.h"
#include "KVRZaklad/passports/cPasportTree.h"
#include "KVRZaklad/passports/cPasportTreeImages.h"
#include "KVRZaklad/passports/cPasporty.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"
#include "platform/widgets/imagelist/cImageList.h"

#include <QTreeWidget>

namespace {

bool PrehledStromSetting(cAgenda& Agenda, const QString& Name)
{
    cPropertyFields* settings = Agenda.DataProperties();
    const QVariant value = settings ? settings->Value(Name) : QVariant();
    const auto number = vb::isNullOrEmpty(value) ? std::nullopt : vb::TryCDbl(value);
    return number && *number != 0;
}

} // namespace

std::unique_ptr<cPasportTree> cPrehledStrom::Vytvor(cAgenda& Agenda, QTreeWidget* Tree, const QString& FormName,
                                                    QWidget* Window, int Uroven, bool Zaskrtavani, bool& Nacteno)
{
    Tree->setProperty("Checkboxes", Zaskrtavani);
    auto images = std::make_shared<cImageList>();
    cPasportTreeImages::Fill(*images);
    auto strom = std::make_unique<cPasportTree>();
    strom->setPasShowNajemce(PrehledStromSetting(Agenda, QStringLiteral("PasShowNajemce")));
    strom->setConnection(Agenda.DataDBConnection());
    // The agenda keeps the shared tenant lookup; the tree only borrows it.
    strom->setNajemnici(std::shared_ptr<cNajemnici>(Agenda.Najemnici(), [](cNajemnici*) { }));
    strom->setTreeControl(Tree);
    strom->setImageList(images);
    strom->setDisableAutoCheck(false);
    strom->setFormName(FormName);
    strom->setLevelRestriction(Uroven);
    QObject::connect(strom.get(), &cPasportTree::MousePointer, Window, [Window](short value) {
        value == 11 ? Window->setCursor(Qt::WaitCursor) : Window->unsetCursor();
    });
    Nacteno = strom->LoadBasicData();
    return strom;
}

void cPrehledStrom::Uvolni(std::unique_ptr<cPasportTree>& Strom)
{
    if (!Strom)
        return;
    Strom->setTreeControl(nullptr);
    Strom->setConnection(nullptr);
    if (Strom->Pasporty())
        Strom->Pasporty()->Clear();
    Strom.reset();
}

void cPrehledStrom::Najdi(cPasportTree& Strom, QString& Hledany, const QString& Otazka)
{
    const bool dalsi = !Hledany.isEmpty();
    if (!dalsi) {
        Hledany = prompt::service().inputBox(Otazka, QStringLiteral("Hledej"), QString()).value_or(QString());
        if (Hledany.isEmpty())
            return;
    }
    const int pasport = Strom.VysledkyHledani(Hledany, dalsi);
    if (pasport > 0) {
        Strom.FoundSelectByID(pasport);
        if (Strom.TreeControl())
            Strom.TreeControl()->setFocus();
        return;
    }
    Hledany.clear();
    prompt::msgBox(dalsi ? QStringLiteral("Nenalezen žádný další odpovídající záznam !")
                         : QStringLiteral("Nenalezen žádný odpovídající záznam !"),
                   prompt::Buttons::Ok, prompt::Icon::Information, QStringLiteral("Vyhledávání"));
}

QString cPrehledStrom::CestaUzlu(const QTreeWidget* Tree)
{
    QStringList parts;
    for (const QTreeWidgetItem* node = Tree->currentItem(); node; node = node->parent())
        parts.prepend(node->text(0));
    return parts.join(u'\\');
}
