/*
 * A vertical etched line whose dark side takes the ApplicationWorkspace system colour.
 */
#include "KVRControls/controls/ucVLine.h"

#include "platform/widgets/color/OleColor.h"

ucVLine::ucVLine(QWidget* parent) : ucEtchedLine(Qt::Vertical, olecolor::ApplicationWorkspace, parent)
{
    setObjectName(QStringLiteral("ucVLine"));
}
