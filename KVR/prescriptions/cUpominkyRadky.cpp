#include "KVR/prescriptions/cUpominkyRadky.h"

#include "KVRZaklad/payments/cUpominkyItem.h"
#include "platform/core/vb/VbFormat.h"
#include "platform/widgets/fit/ColumnFit.h"

#include <QDateTime>
#include <QHeaderView>
#include <QTreeWidget>

namespace {

struct UpominkySloupec {
    const char* Caption;
    int Twips;
    Qt::Alignment Align;
};

// The least widths: each column widens to its values, so that the list shows every column whole
// beside the runs of reminders.
const UpominkySloupec kUpominkySloupce[] = {
    {"Nájemce", 1350, Qt::AlignLeft},    {"Objekt", 2640, Qt::AlignLeft},      {"K úhradě", 900, Qt::AlignRight},
    {"Uhrazeno", 900, Qt::AlignRight},   {"Celkem", 900, Qt::AlignRight},      {"Penále", 900, Qt::AlignRight},
    {"Up.", 540, Qt::AlignHCenter},      {"Pol.", 540, Qt::AlignHCenter},
};

QString UpominkyCastka(vb::Currency value)
{
    return vb::Format(QVariant::fromValue(value), QStringLiteral("Standard"));
}

} // namespace

void cUpominkyRadky::Sloupce(QTreeWidget* List)
{
    QStringList captions;
    for (const auto& s : kUpominkySloupce)
        captions << QString::fromUtf8(s.Caption);
    List->setColumnCount(int(captions.size()));
    List->setHeaderLabels(captions);
    List->setRootIsDecorated(false);
    List->setUniformRowHeights(true);
    List->setAllColumnsShowFocus(true);
    // The amounts and the penalty are read side by side: the window grows to show every column.
    List->setProperty(fit::ColumnFit::ShowsAll, true);
    for (int c = 0; c < int(captions.size()); ++c) {
        List->setColumnWidth(c, kUpominkySloupce[c].Twips / 15);
        List->headerItem()->setTextAlignment(c, kUpominkySloupce[c].Align | Qt::AlignVCenter);
    }
}

void cUpominkyRadky::Vypln(QTreeWidgetItem* Row, const cUpominkyItem& Upominka)
{
    const QString cells[] = {Upominka.Nazev(),
                             Upominka.Objekt() + QStringLiteral(" / ") + Upominka.Dum(),
                             UpominkyCastka(Upominka.KUhrade()),
                             UpominkyCastka(Upominka.Uhrazeno()),
                             UpominkyCastka(Upominka.Celkem()),
                             UpominkyCastka(Upominka.Penale()),
                             QString::number(Upominka.Poradi()),
                             QString::number(Upominka.Polozek())};
    for (int c = 0; c < 8; ++c) {
        Row->setText(c, cells[c]);
        Row->setTextAlignment(c, kUpominkySloupce[c].Align | Qt::AlignVCenter);
    }
}

void cUpominkyRadky::Prekresli(QTreeWidget* List)
{
    // A painting lays out every row so far: on a long run only every 150 ms or so, else the
    // painting would cost more than the reminders themselves.
    static const char* const kPrekresleno = "kvrPrekresleno";
    if (List->topLevelItemCount() % 10 != 0)
        return;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (now - List->property(kPrekresleno).toLongLong() < 150)
        return;
    List->viewport()->repaint();
    List->setProperty(kPrekresleno, QDateTime::currentMSecsSinceEpoch());
}
