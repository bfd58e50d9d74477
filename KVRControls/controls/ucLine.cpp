/*
 * A horizontal etched line whose dark side is a fixed mid grey.
 */
#include "KVRControls/controls/ucLine.h"

#include "platform/widgets/color/OleColor.h"

ucLine::ucLine(QWidget* parent) : ucEtchedLine(Qt::Horizontal, olecolor::fromRgb(0x80, 0x80, 0x80), parent)
{
    setObjectName(QStringLiteral("ucLine"));
}
