#include "KVRControls/controls/frmAboutTextBox.h"

#include "KVRControls/controls/LibraryInfo.h"
#include "KVRControls/controls/ucLine.h"
#include "platform/widgets/twips/Twips.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace {

using twips::toPixels;

QRect TwipsRect(int left, int top, int width, int height)
{
    return {toPixels(left), toPixels(top), toPixels(width), toPixels(height)};
}

// The library's icon: a small edit field with a caret.
QPixmap LibraryIcon()
{
    QPixmap icon(32, 32);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(1.5, 8.5, 29, 15));
    p.setPen(QPen(QColor(0x1F, 0x4E, 0x9A), 2));
    p.drawLine(QPointF(6, 16), QPointF(16, 16));
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(QPointF(20.5, 11), QPointF(20.5, 21));
    return icon;
}

} // namespace

frmAboutTextBox::frmAboutTextBox(QWidget* parent) : QDialog(parent)
{
    using kvrcontrols::LibraryInfo;
    setObjectName(QStringLiteral("frmAboutTextBox"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(toPixels(5730), toPixels(3075));
    setWindowTitle(QStringLiteral("About ") + LibraryInfo::Title());

    m_Icon = new QLabel(this);
    m_Icon->setObjectName(QStringLiteral("picIcon"));
    m_Icon->setPixmap(LibraryIcon());
    m_Icon->setGeometry(TwipsRect(240, 240, 540, 540));

    m_Title = new QLabel(LibraryInfo::Title(), this);
    m_Title->setObjectName(QStringLiteral("lblTitle"));
    QFont titleFont = m_Title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.5);
    titleFont.setBold(true);
    m_Title->setFont(titleFont);
    m_Title->setGeometry(TwipsRect(1050, 240, 3885, 480));

    m_Version = new QLabel(VersionText(LibraryInfo::Major, LibraryInfo::Minor, LibraryInfo::Revision), this);
    m_Version->setObjectName(QStringLiteral("lblVersion"));
    m_Version->setGeometry(TwipsRect(1050, 780, 3885, 300));

    m_Description = new QLabel(
        QStringLiteral("Ovládací prvek TextBox – textové pole pro zadávání údajů, od firmy Tomvik."), this);
    m_Description->setObjectName(QStringLiteral("lblDescription"));
    m_Description->setWordWrap(true);
    m_Description->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_Description->setGeometry(TwipsRect(1050, 1125, 3885, 1170));

    auto* line = new ucLine(this);
    line->setObjectName(QStringLiteral("Line1"));
    line->setGeometry(toPixels(90), toPixels(2445) - toPixels(85), toPixels(5654 - 90), line->height());

    m_OK = new QPushButton(QStringLiteral("OK"), this);
    m_OK->setObjectName(QStringLiteral("cmdOK"));
    m_OK->setGeometry(TwipsRect(4245, 2625, 1260, 345));
    m_OK->setDefault(true);
    connect(m_OK, &QPushButton::clicked, this, &QDialog::accept);
}

QString frmAboutTextBox::VersionText(int major, int minor, int revision)
{
    return QStringLiteral("Version %1.%2.%3").arg(major).arg(minor).arg(revision);
}
