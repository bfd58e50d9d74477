/*
 * Offers the kinds of ownership in a list where row n carries code n + 1; setSelection turns a
 * code into a row and Selection reads the code back from the item.
 */
#include "KVR/passports/frmDruhVlastnictvi.h"

#include "KVR/passports/TwipsRect.h"
#include "KVRZaklad/passports/modDeklarace.h"

#include <QListWidget>
#include <QPushButton>

frmDruhVlastnictvi::frmDruhVlastnictvi(QWidget* parent)
    : cOkStornoDialog(QStringLiteral("frmDruhVlastnictvi"), QStringLiteral("Druh vlastnictví"), true, parent),
      lstSeznam(new QListWidget(this))
{
    lstSeznam->setObjectName(QStringLiteral("lstSeznam"));
    lstSeznam->setGeometry(TwipsRect(120, 120, 2055, 2400));
    for (int code = 1; code <= modDeklarace::DruhVlastnictviPocet; ++code) {
        auto* item = new QListWidgetItem(modDeklarace::DruhVlastnictviText(code), lstSeznam);
        item->setData(Qt::UserRole, code);
    }
    cmdOK->setGeometry(TwipsRect(2280, 120, 1215, 375));
    cmdStorno->setGeometry(TwipsRect(2280, 600, 1215, 375));
    setFixedSize(TwipsRect(0, 0, 3600, 2625).size());
    connect(lstSeznam, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        // Selection reads the current item, so it is set before the dialog closes.
        lstSeznam->setCurrentItem(item);
        accept();
    });
}

qint32 frmDruhVlastnictvi::Selection() const
{
    const QListWidgetItem* item = lstSeznam->currentItem();
    return item && item->isSelected() ? item->data(Qt::UserRole).toInt() : 0;
}

void frmDruhVlastnictvi::setSelection(qint32 value)
{
    // Code 3 picks row 2. A code below 1 or above the count falls back to row 0, so
    // setSelection(0) followed by Selection gives 1.
    const int row = value >= 1 && value <= lstSeznam->count() ? value - 1 : 0;
    lstSeznam->setCurrentRow(row);
}
