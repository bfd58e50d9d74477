#pragma once
// One entry of a cFormItems: a window under a key, with an object the caller keeps beside it.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

class cFormItem {
public:
    ~cFormItem()
    {
        m_Key.clear();
        ClearForm();
    }

    QWidget* Form() const { return m_Form; }
    void setForm(QWidget* value) { m_Form = value; }
    QObject* Parent() const { return m_Parent; }
    void setParent(QObject* value) { m_Parent = value; }
    QString Key() const { return m_Key; }
    void setKey(const QString& value) { m_Key = value; }
    // Drops the window reference.
    void ClearForm() { m_Form = nullptr; }

private:
    QPointer<QWidget> m_Form;
    QPointer<QObject> m_Parent;
    QString m_Key;
};
