/*
 * Connects a passport tree controller to an agenda and a window, reads the path of the tree's
 * current node, and releases the controller. Nastav hands over all the controller works with
 * before it asks for the data, and Uvolni takes the view and the connection away before the
 * controller is destroyed. CestaUzlu reads the widget alone and needs no controller.
 */
#include "KVR/windowparts/MeridlaStrom.h"

#include "KVR/helpers/modUtils.h"
#include "KVR/session/cAgenda.h"
#include "KVR/windowparts/cPasportTree.h"
#include "KVR/windowparts/cPasportTreeImages.h"
#include "KVRZaklad/passports/cPasporty.h"
#include "KVRZaklad/persons/cNajemnici.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/widgets/cursor/cBusyCursor.h"
#include "platform/widgets/imagelist/cImageList.h"

#include <QTreeWidget>
#include <memory>
#include <optional>

namespace MeridlaStrom {

bool Nastav(cPasportTree& Tree, cAgenda& Agenda, QTreeWidget* View, QWidget* Window, bool SNajemci)
{
    Tree.setPasShowNajemce(Agenda.NastaveniZapnuto(QStringLiteral("PasShowNajemce")));
    Tree.setConnection(Agenda.DataDBConnection());
    // The agenda owns the tenant lookup and outlives the window.
    Tree.setNajemnici(std::shared_ptr<cNajemnici>(Agenda.Najemnici(), [](cNajemnici*) {}));
    Tree.setTreeControl(View);
    auto images = std::make_shared<cImageList>();
    cPasportTreeImages::Fill(*images);
    Tree.setImageList(images);
    // The tree's hourglass nests in the window's own (a run's), which stays after it.
    auto busy = std::make_shared<std::optional<cBusyCursor>>();
    // The lambda shares ownership of the optional, so the cursor outlives this call. A repeated 11
    // replaces the held cursor instead of stacking a second one, and every other value ends it.
    QObject::connect(&Tree, &cPasportTree::MousePointer, Window, [Window, busy](short value) {
        if (value == 11)
            busy->emplace(Window);
        else
            busy->reset();
    });
    bool loaded = false;
    modUtils::Log().Frame(Window->objectName() + QStringLiteral(".Form_Load"), [&] {
        if (SNajemci && Agenda.Najemnici())
            Tree.setFormName(Window->objectName());
        loaded = Tree.LoadBasicData();
    });
    if (!loaded)
        prompt::msgBox(QStringLiteral("Nelze načíst strukturu domů !"), prompt::Buttons::Ok, prompt::Icon::Exclamation,
                       QStringLiteral("Chyba"));
    return loaded;
}

QString CestaUzlu(const QTreeWidget* View, const QString& Separator)
{
    QStringList parts;
    // With C current under B under A, the loop meets C, B, A and prepends each, giving A, B, C.
    // With no current node the result is empty.
    for (const QTreeWidgetItem* node = View->currentItem(); node; node = node->parent())
        parts.prepend(node->text(0));
    return parts.join(Separator);
}

void Uvolni(std::unique_ptr<cPasportTree>& Tree)
{
    if (!Tree)
        return;
    try {
        Tree->setTreeControl(nullptr);
        Tree->setConnection(nullptr);
        if (Tree->Pasporty())
            Tree->Pasporty()->Clear();
    } catch (...) {
        // Closing goes on whatever the controller says.
    }
    // Stands after the try block, so the controller goes even when detaching threw. The pointer is
    // then null and a second call returns at once.
    Tree.reset();
}

} // namespace MeridlaStrom
