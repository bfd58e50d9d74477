// passportshots OUTDIR: saves pictures of the passport tree (a building and a floor unfolded),
// its find dialog, its printout, the order dialog, the note window and the explorer, on the
// sample agenda made in a temporary program folder.
#include "KVR/passports/frmDruhVlastnictvi.h"
#include "KVR/passports/frmHodnotaBoolean.h"
#include "KVR/passports/frmMemoField.h"
#include "KVR/passports/frmPasportDomu.h"
#include "KVR/passports/frmPasportExplorer.h"
#include "KVR/passports/frmPasportsTree.h"
#include "KVR/passports/frmPasportsTreeFind.h"
#include "KVR/passports/frmPasportsTreeMemo.h"
#include "KVR/passports/frmPasportsTreePoradi.h"
#include "KVR/passports/modPasporty.h"
#include "KVR/shell/AppSetup.h"
#include "KVR/shell/cAgenda.h"
#include "KVR/shell/frmMain.h"
#include "KVRdata/access/cDAODBServices.h"
#include "KVRControls/controls/ucTextBox.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/registry/Keys.h"
#include "platform/core/registry/Store.h"
#include "tools/samplegen/lib/SampleAgenda.h"
#include "tools/shots/WidgetShot.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QListWidget>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <cstdio>

namespace {

// Unfolds the first top node and its first child, and selects that child's second child.
void Unfold(QTreeWidget* tree)
{
    QTreeWidgetItem* top = tree->topLevelItem(0);
    if (!top)
        return;
    top->setExpanded(true);
    QTreeWidgetItem* floor = top->child(top->childCount() > 1 ? 1 : 0);
    if (!floor)
        return;
    floor->setExpanded(true);
    tree->setCurrentItem(floor->child(qMin(1, floor->childCount() - 1)));
}

// A few attribute groups for the first building, while the sample agenda has no value trees.
void GiveValues(cDAODBServices& db, int pasport)
{
    const auto hasValues = db.OpenRecordset(QStringLiteral("SELECT ID FROM PasportyHodnoty WHERE PasportID=%1").arg(pasport), 4);
    const bool none = hasValues && hasValues->isEOF();
    if (hasValues)
        hasValues->Close();
    if (!none)
        return;
    struct Row {
        const char* group;
        const char* key;
        const char* nazev;
        int type;
        const char* column;
        QVariant value;
    };
    const Row rows[] = {
        {nullptr, "ADRESY", "Adresa", 128, "ValueString", {}},
        {"ADRESY", "ADR_CPOP", "Číslo popisné", 8, "ValueString", QStringLiteral("1520")},
        {"ADRESY", "ADR_CORI", "Číslo orientační", 8, "ValueString", QStringLiteral("7")},
        {"ADRESY", "ADR_KRAJ", "Kraj", 3, "ValueLong", {}},
        {nullptr, "OSTATNIUDAJE", "Ostatní údaje", 128, "ValueString", {}},
        {"OSTATNIUDAJE", "VLASTNIK", "Druh vlastnictví", 3, "ValueLong", 1},
        {"OSTATNIUDAJE", "ROK_VYSTAVBY", "Rok výstavby", 3, "ValueLong", 1964},
        {"OSTATNIUDAJE", "PLOCHA_POZEMKU", "Plocha pozemku", 5, "ValueDouble", 812.5},
        {"OSTATNIUDAJE", "KOLAUDACE", "Kolaudace", 7, "ValueDate", QDate(1965, 4, 30)},
        {"OSTATNIUDAJE", "VYTAH_ANO", "Výtah", 11, "ValueLong", -1},
        {"OSTATNIUDAJE", "POPIS", "Popis", 36, "ValueMemo", QStringLiteral("Cihlový dům, zateplená fasáda")},
        {"OSTATNIUDAJE", "VYTAHY", "Výtahy", 64, "ValueString", {}},
        {nullptr, "DODAVATELE", "Dodavatelé", 128, "ValueString", {}},
        {"DODAVATELE", "DOD_VODA", "Voda", 3, "ValueLong", {}},
    };
    QHash<QString, QVariant> templates, values;
    int poradi = 100;
    for (const Row& row : rows) {
        const QString key = QString::fromLatin1(row.key);
        const QString group = row.group ? QString::fromLatin1(row.group) : QString();
        db.Execute(QStringLiteral("INSERT INTO PasportyPolozky (TypPasportu, Parent, Child, Nazev, [Key], ValueType, Poradi, "
                                  "Show) VALUES (1, ?, ?, ?, ?, ?, ?, TRUE)"),
                   {templates.value(group), row.type == 128, QString::fromUtf8(row.nazev), key, row.type, ++poradi});
        db.Execute(QStringLiteral("INSERT INTO PasportyHodnoty (PasportID, GroupID, ValueName, ValueType, %1) VALUES (?, ?, ?, ?, ?)")
                       .arg(QString::fromLatin1(row.column)),
                   {pasport, values.value(group), key, row.type, row.value});
        const auto last = [&](const char* table) {
            const auto rs = db.OpenRecordset(QStringLiteral("SELECT Max(ID) FROM %1").arg(QLatin1String(table)), 4);
            const QVariant id = rs ? rs->value(0) : QVariant();
            if (rs)
                rs->Close();
            return id;
        };
        templates[key] = last("PasportyPolozky");
        values[key] = last("PasportyHodnoty");
    }
}

void CloseAll(frmMain& main)
{
    main.MdiArea()->closeAllSubWindows();
    shots::settle();
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    qputenv("KVR_HOME", home.path().toUtf8());
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    QApplication app(argc, argv);
    AppSetup::SetUp();
    prompt::setService(nullptr);
    modPasporty::RegisterWindows();
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QDir().mkpath(out);
    const QString path = home.filePath(QStringLiteral("Ukazka.mdb"));
    QString error;
    if (!samplegen::VytvorUkazku(path, samplegen::SampleSize::Small(), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    registry::Store::instance().setString(registry::configKey(), QStringLiteral("LastKVRData"), path);
    frmMain main;
    main.setGeometry(0, 0, 1100, 760);
    if (!main.Load() || !main.Agenda())
        return 1;
    main.show();

    main.RunMenuCommand(QStringLiteral("mnuSpravaOpen"));
    auto* tree = qobject_cast<frmPasportsTree*>(main.ActiveChild());
    if (!tree)
        return 1;
    Unfold(tree->tvwPasport());
    shots::save(main, out + QStringLiteral("/frmPasportsTree.png"));

    main.ToolbarClick(QStringLiteral("FIND"));
    if (frmPasportsTreeFind* find = tree->FindDialog()) {
        find->txtUzivatel()->setText(QStringLiteral("Nov"));
        shots::save(*find, out + QStringLiteral("/frmPasportsTreeFind.png"));
        find->hide();
    }

    frmPasportsTreePoradi order(main.Agenda()->DataDBConnection(), &main);
    order.setPasportID(tree->tvwPasport()->topLevelItem(0)->child(0)->data(0, Qt::UserRole).toString().mid(2).toInt());
    order.NactiPasporty();
    order.lvPasporty()->setCurrentRow(1);
    shots::save(order, out + QStringLiteral("/frmPasportsTreePoradi.png"));
    order.hide();

    frmPasportsTreeMemo memo(&main);
    memo.setDAODB(main.Agenda()->DAODataDB());
    memo.setPasportID(tree->tvwPasport()->topLevelItem(0)->data(0, Qt::UserRole).toString().mid(2).toInt());
    memo.setPasportCaption(tree->tvwPasport()->topLevelItem(0)->text(0));
    shots::save(memo, out + QStringLiteral("/frmPasportsTreeMemo.png"));
    memo.hide();

    tree->ShowReportStrom();
    shots::save(main, out + QStringLiteral("/Report_PasportStrom.png"));
    CloseAll(main);

    main.ToolbarClick(QStringLiteral("EXPL"));
    if (auto* explorer = qobject_cast<frmPasportExplorer*>(main.ActiveChild())) {
        explorer->parentWidget()->resize(800, 520);
        QTreeWidgetItem* root = explorer->tvwPasport()->topLevelItem(0);
        if (QTreeWidgetItem* first = root->child(0)) {
            first->setExpanded(true);
            explorer->tvwPasport()->setCurrentItem(first);
            explorer->tvwPasport_NodeClick(first);
        }
        shots::save(main, out + QStringLiteral("/frmPasportExplorer.png"));
    }
    CloseAll(main);

    main.RunMenuCommand(QStringLiteral("mnuSpravaOpen"));
    if (auto* tree2 = qobject_cast<frmPasportsTree*>(main.ActiveChild())) {
        QTreeWidgetItem* building = tree2->tvwPasport()->topLevelItem(0);
        const int pasport = building->data(0, Qt::UserRole).toString().mid(2).toInt();
        GiveValues(*main.Agenda()->DAODataDB(), pasport);
        main.OtevriPasportDomu(pasport, building->text(0));
        if (auto* card = qobject_cast<frmPasportDomu*>(main.ActiveChild())) {
            auto* groups = card->findChild<QTreeWidget*>(QStringLiteral("tvwSkupiny"));
            if (QTreeWidgetItem* other = groups->findItems(QStringLiteral("Ostatní údaje"), Qt::MatchExactly).value(0))
                groups->setCurrentItem(other);
            shots::save(main, out + QStringLiteral("/frmPasportDomu.png"));
        }
    }
    frmHodnotaBoolean yesNo(&main);
    yesNo.setValue(true);
    shots::save(yesNo, out + QStringLiteral("/frmHodnotaBoolean.png"));
    yesNo.hide();
    frmMemoField memoField(&main);
    memoField.setPoznamka(QStringLiteral("Cihlový dům, zateplená fasáda"));
    shots::save(memoField, out + QStringLiteral("/frmMemoField.png"));
    memoField.hide();
    frmDruhVlastnictvi kind(&main);
    kind.setSelection(2);
    shots::save(kind, out + QStringLiteral("/frmDruhVlastnictvi.png"));
    kind.hide();
    CloseAll(main);
    return 0;
}
