#include "KVR/technical/frmFondOpravProperty.h"

#include "KVR/windowparts/cSideLogo.h"
#include "platform/widgets/twips/Twips.h"

#include <QLabel>

frmFondOpravProperty::frmFondOpravProperty(QWidget* parent) : QDialog(parent), m_Logo(new QLabel(this))
{
    setObjectName(QStringLiteral("frmFondOpravProperty"));
    setWindowTitle(QStringLiteral("Fond oprav - vlastnosti"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFixedSize(twips::toPixels(7470), twips::toPixels(3495));
    m_Logo->setObjectName(QStringLiteral("picLogo"));
    QFont font(QStringLiteral("Arial"), 10);
    font.setBold(true);
    m_Logo->setFont(font);
    m_Logo->setGeometry(0, 0, twips::toPixels(255), height());
    m_SideLogo = std::make_unique<cSideLogo>();
    m_SideLogo->setDrawingObject(m_Logo);
    m_SideLogo->setCaption(QStringLiteral("Fond oprav"));
    m_SideLogo->setStartColor(0xC00000);
}

frmFondOpravProperty::~frmFondOpravProperty() = default;

void frmFondOpravProperty::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    m_Logo->resize(m_Logo->width(), height());
    m_SideLogo->Draw();
}
