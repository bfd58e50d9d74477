/*
 * Asks for a yes-or-no value with two radio buttons and keeps a third state, neither checked, for
 * a value not given; setValue and Value translate between that state and a variant.
 */
#include "KVR/passports/frmHodnotaBoolean.h"

#include "KVR/passports/TwipsRect.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

frmHodnotaBoolean::frmHodnotaBoolean(QWidget* parent)
    : cOkStornoDialog(QStringLiteral("frmHodnotaBoolean"), QStringLiteral("Hodnota"), false, parent)
{
    auto* frame = new QGroupBox(QStringLiteral("Hodnota"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(TwipsRect(120, 120, 2175, 1215));
    // Both buttons have the frame as parent, which makes them exclude each other.
    optAno = new QRadioButton(QStringLiteral("&A N O"), frame);
    optNe = new QRadioButton(QStringLiteral("&N E"), frame);
    optAno->setObjectName(QStringLiteral("optValue0"));
    optNe->setObjectName(QStringLiteral("optValue1"));
    optAno->setGeometry(TwipsRect(360, 360, 1215, 255));
    optNe->setGeometry(TwipsRect(360, 720, 1215, 255));
    cmdOK->setGeometry(TwipsRect(2400, 240, 1215, 375));
    cmdStorno->setGeometry(TwipsRect(2400, 720, 1215, 375));
    setFixedSize(TwipsRect(0, 0, 3735, 1470).size());
}

QVariant frmHodnotaBoolean::Value() const
{
    if (optAno->isChecked())
        return true;
    if (optNe->isChecked())
        return false;
    return QVariant();
}

void frmHodnotaBoolean::setValue(const QVariant& value)
{
    if (vb::isNull(value))
        return;
    // A number decides first: 2 and -1 give yes, 0 gives no. Other values go through CBool, and a
    // conversion that throws counts as no.
    const auto number = vb::TryCDbl(value);
    bool yes = false;
    try {
        yes = number ? *number != 0 : vb::CBool(value);
    } catch (...) {
        yes = false;
    }
    (yes ? optAno : optNe)->setChecked(true);
}
