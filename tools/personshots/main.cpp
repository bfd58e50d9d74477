// Pictures of the person register (the plain list and the objects view), the person card with
// each of its four tabs and the register's Find dialog, the register's report chooser, filter
// dialog, list of persons and reports, the documents window with its record dialog and the
// approaching deadlines, on the sample agenda.
#include "KVR/app/frmMain.h"
#include "KVR/passports/modPasporty.h"
#include "KVR/persons/frmDokumenty.h"
#include "KVR/persons/frmDokumentyDlg.h"
#include "KVR/persons/frmNajemnici.h"
#include "KVR/persons/frmNajemniciDlg.h"
#include "KVR/persons/frmNajemniciFilter.h"
#include "KVR/persons/frmUkolyStartup.h"
#include "KVR/persons/frmVlastnostiSouboru.h"
#include "KVR/persons/modDokumenty.h"
#include "KVR/persons/modNajemnici.h"
#include "KVR/reports/ReportOutput.h"
#include "KVR/reports/frmReportSelect.h"
#include "KVR/windowparts/cFindDialog.h"
#include "KVRControls/controls/ucTextBox.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/widgets/reports/ReportPainter.h"
#include "tools/shots/SampleShots.h"
#include "tools/shots/WidgetShot.h"

#include <QApplication>
#include <QComboBox>
#include <functional>
#include <QListWidget>
#include <QTabBar>
#include <QLineEdit>
#include <QImage>
#include <QMdiArea>
#include <QPainter>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

namespace {

// Report 16 of the person as the card's "Tisk" makes it: a PDF and its first page as a picture.
class ReportPictures : public ReportOutput {
public:
    explicit ReportPictures(QString folder) : m_Folder(std::move(folder)) { }
    void show(const reports::ReportDocument& document, Zobrazeni) override
    {
        reports::ReportPainter::writePdf(document, m_Folder + u'/' + document.Name + QStringLiteral(".pdf"));
        QImage page(QSize(210, 297) * 4, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        reports::ReportPainter::paintPage(document, 0, painter, 4);
        page.save(m_Folder + u'/' + document.Name + QStringLiteral(".png"));
    }

private:
    QString m_Folder;
};

// The card of the register's person whose name begins so, on its tab.
void CardShot(frmMain& main, frmNajemnici& list, const QString& nazev, const QString& out)
{
    list.FindFirst(nazev, QStringLiteral("Nazev"));
    list.OpenCurrentCard();
    auto* card = qobject_cast<frmNajemniciDlg*>(main.ActiveChild());
    if (!card)
        return;
    for (int tab = 1; tab <= 4; ++tab) {
        card->SelectTab(tab);
        shots::save(main, out + QStringLiteral("/frmNajemniciDlg%1.png").arg(tab));
    }
    ReportOutput::install(std::make_shared<ReportPictures>(out));
    card->SelectTab(3);
    card->cmdPrint_Click();
    ReportOutput::install(nullptr);
    card->close();
    shots::settle();
}

// The documents window on two of its tabs, a document's dialog and its file's properties, and
// the deadlines of user 1.
void DocumentShots(frmMain& main, const QString& out)
{
    main.RunMenuCommand(QStringLiteral("mnuEvidenceDokumenty"));
    auto* documents = qobject_cast<frmDokumenty*>(main.ActiveChild());
    if (!documents)
        return;
    documents->lvDokumenty()->setCurrentRow(0);
    shots::save(main, out + QStringLiteral("/frmDokumenty.png"));
    documents->tsDokumenty()->setCurrentIndex(3);
    documents->lvDokumenty()->setCurrentRow(0);
    shots::save(main, out + QStringLiteral("/frmDokumentyVzory.png"));
    documents->tsDokumenty()->setCurrentIndex(0);
    frmDokumentyDlg dialog(&main);
    const auto dokument = documents->Dokumenty().Item(1);
    dialog.setDokumentItem(dokument, documents->Umisteni(*dokument));
    shots::save(dialog, out + QStringLiteral("/frmDokumentyDlg.png"));
    frmVlastnostiSouboru sheet(documents->Umisteni(*dokument), &main);
    shots::save(sheet, out + QStringLiteral("/frmVlastnostiSouboru.png"));
    dialog.hide();
    sheet.hide();
    frmUkolyStartup::OpenWhenDue(main, 1);
    shots::save(main, out + QStringLiteral("/frmUkolyStartup.png"));
}

// The modal dialog that `open` shows, prepared by `prepare`, pictured and cancelled.
template <class T>
void ModalShot(const QString& file, const std::function<void(T&)>& prepare, const std::function<void()>& open)
{
    QTimer::singleShot(300, [file, prepare] {
        if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
            prepare(*dialog);
            shots::settle();
            dialog->grab().save(file);
            dialog->close();
        }
    });
    open();
}

// The register's chooser, conditions, list of persons and the reports of the objects view.
void OutputShots(frmMain& main, frmNajemnici& list, const QString& out)
{
    ModalShot<frmReportSelect>(
        out + QStringLiteral("/frmNajemniciReportSelect.png"),
        [](frmReportSelect& chooser) {
            const auto items = chooser.tvwReport()->findItems(QStringLiteral("Skupiny podle objektů"),
                                                              Qt::MatchExactly | Qt::MatchRecursive);
            if (!items.isEmpty())
                chooser.tvwReport()->setCurrentItem(items.front());
        },
        [&list] { list.SelectReport(true); });
    ModalShot<frmNajemniciFilter>(
        out + QStringLiteral("/frmNajemniciFilter.png"),
        [](frmNajemniciFilter& dialog) {
            dialog.txtNazev()->setText(QStringLiteral("N*"));
            dialog.cboDum()->setCurrentIndex(0);
        },
        [&list] { list.FilterEditButton(); });
    ReportOutput::install(std::make_shared<ReportPictures>(out));
    list.rsADO()->MoveFirst();
    list.ShowReportPrehledPlateb(true, true);
    list.ShowReportInUse(true, true);
    list.ShowReportInUse(true, false);
    ReportOutput::install(nullptr);
    // Filtered by a pick on the first row's building, then listed.
    for (int c = 0; c < list.FindColumnCount(); ++c)
        if (list.FindColumnDataField(c) == QLatin1String("InUse"))
            list.setCurrentColumn(c);
    list.FilterSelectButton();
    shots::save(main, out + QStringLiteral("/frmNajemniciFiltered.png"));
    list.ShowReportSoupis();
    shots::save(main, out + QStringLiteral("/frmNajemniciSoupis.png"));
}

} // namespace

int main(int argc, char** argv)
{
    shots::SampleRun run(argc, argv, [] {
        modPasporty::RegisterWindows();
        modNajemnici::RegisterWindows();
        modDokumenty::RegisterWindows();
    });
    if (!run.Opened())
        return 1;
    frmMain& main = run.Main();
    const QString& out = run.Out();

    main.RunMenuCommand(QStringLiteral("mnuEvidenceNajemnici"));
    auto* list = qobject_cast<frmNajemnici*>(main.ActiveChild());
    if (!list)
        return 1;
    shots::save(main, out + QStringLiteral("/frmNajemnici.png"));

    main.ToolbarClick(QStringLiteral("FIND"));
    if (cFindDialog* find = list->FindDialog()) {
        find->txtFindText()->setText(QStringLiteral("Nov"));
        shots::save(main, out + QStringLiteral("/frmNajemniciFind.png"));
        find->close();
    }

    // A tenant with a year of prescriptions and payments.
    list->rsADO()->MoveFirst();
    CardShot(main, *list, list->rsADO()->innerRecordset()->value(QStringLiteral("Nazev")).toString(), out);

    main.RunMenuCommand(QStringLiteral("mnuTableNew"));
    shots::save(main, out + QStringLiteral("/frmNajemniciDlgNew.png"));
    if (QWidget* card = main.ActiveChild())
        card->close();
    shots::settle();

    list->ShowInUse();
    shots::save(main, out + QStringLiteral("/frmNajemniciInUse.png"));
    OutputShots(main, *list, out);
    if (QWidget* soupis = main.ActiveChild())
        soupis->parentWidget()->close();
    shots::settle();
    DocumentShots(main, out);
    return 0;
}
