#include "KVR/exchange/PohodaDialogy.h"

#include "KVR/shell/modAPI.h"
#include "KVRZaklad/core/accounting/PohodaZapis.h"
#include "KVRZaklad/payments/PaymentsDatabase.h"
#include "KVRZaklad/core/entity/EntityCheck.h"
#include "platform/core/jet/Database.h"
#include "platform/core/jet/Statement.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbError.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>

namespace PohodaDialogy {

namespace {

// Enter moves on, the key itself is dropped; focus-out remembers a list's choice.
class PohodaDialogFilter : public QObject {
public:
    PohodaDialogFilter(QObject* parent, QString valueName)
        : QObject(parent)
        , m_ValueName(std::move(valueName))
    {
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (m_ValueName.isEmpty() && (key == Qt::Key_Return || key == Qt::Key_Enter) && widget) {
                QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
                QCoreApplication::sendEvent(widget, &tab);
                return true;
            }
        } else if (event->type() == QEvent::FocusOut && !m_ValueName.isEmpty()) {
            if (auto* list = qobject_cast<QComboBox*>(watched); list && list->currentIndex() >= 0)
                modAPI::SaveRegValue(modAPI::ConfigKey, m_ValueName, Vybrany(list), modAPI::REG_DWORD);
        }
        return false;
    }

private:
    QString m_ValueName;
};

std::unique_ptr<jet::Statement> PohodaDialogQuery(const std::shared_ptr<cConnection>& Connection, const QString& Sql)
{
    jet::Database& db = PaymentsDatabase::Of(Connection);
    auto rows = db.query(Sql, jet::Dialect::Ado);
    EntityCheck::Require(rows != nullptr, db.lastError());
    return rows;
}

} // namespace

void NaplnObdobi(QComboBox* List, const std::shared_ptr<cConnection>& Connection, const QString& Sql)
{
    List->clear();
    auto rows = PohodaDialogQuery(Connection, Sql);
    while (rows->next()) {
        const QString obdobi = rows->value(0).toString();
        List->addItem(obdobi.left(4) + QStringLiteral(" / ") + obdobi.mid(4), obdobi.toInt());
    }
    EntityCheck::Require(rows->error().number == 0, rows->error());
    if (List->count() > 0)
        List->setCurrentIndex(0);
}

void NaplnSeznam(QComboBox* List, const std::shared_ptr<cConnection>& Connection, const QString& Sql,
                 const std::function<QString(const jet::Statement&)>& Text)
{
    auto rows = PohodaDialogQuery(Connection, Sql);
    while (rows->next())
        List->addItem(Text(*rows), rows->value(QStringLiteral("ID")).toInt());
    EntityCheck::Require(rows->error().number == 0, rows->error());
    List->setCurrentIndex(-1);
}

void VyberZapamatovany(QComboBox* List, const QString& ValueName)
{
    if (List->count() == 0)
        return;
    const int stored = modAPI::GetRegSetting(modAPI::ConfigKey, ValueName, 0).toInt();
    List->setCurrentIndex(stored == 0 ? 0 : List->findData(stored));
}

void ZapamatujPriOpusteni(QComboBox* List, const QString& ValueName)
{
    List->installEventFilter(new PohodaDialogFilter(List, ValueName));
}

int Vybrany(const QComboBox* List)
{
    return List->currentIndex() < 0 ? 0 : List->currentData().toInt();
}

void EnterJakoTab(QWidget* Widget)
{
    Widget->installEventFilter(new PohodaDialogFilter(Widget, QString()));
}

void PoradiTab(const QList<QWidget*>& Widgets)
{
    for (qsizetype i = 1; i < Widgets.size(); ++i)
        QWidget::setTabOrder(Widgets[i - 1], Widgets[i]);
}

QLayout* SpodniRadek(QProgressBar* Bar, QPushButton* Export, QPushButton* Close)
{
    QSizePolicy policy = Bar->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    Bar->setSizePolicy(policy);
    auto* row = new QHBoxLayout;
    row->addWidget(Bar, 1);
    for (QPushButton* button : {Export, Close}) {
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        button->setMinimumWidth(button->fontMetrics().horizontalAdvance(QStringLiteral("Zavřít")) * 2);
        row->addWidget(button);
    }
    return row;
}

void Prubeh(QProgressBar* Bar, int Done, int Total)
{
    Bar->setMinimum(0);
    Bar->setMaximum(Total == 0 ? 1 : Total);
    Bar->setValue(Done);
    Bar->repaint();
}

QVariant Datum(const QString& Text)
{
    const auto date = vb::TryCDate(Text);
    if (!date)
        throw vb::VbError(vb::err::TypeMismatch, QStringLiteral("\"%1\" není platné datum.").arg(Text));
    return date->date();
}

} // namespace PohodaDialogy
