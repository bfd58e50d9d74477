#pragma once
// The typed settings store of one owner: named values with their type codes, read from a
// table (rows of UserID, ValueName, ValueType and a value column chosen by the code) or from
// one section of an INI file, held in memory and written back when the owner asks.
// Names compare without regard to letter case. Values reach SQL only as bound parameters.
#include "KVR/session/cPropertyField.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>

class cDAODBServices;

class cPropertyFields {
public:
    // Kinds of backing store: 1 a table, 2 an INI file (any other value is a table too).
    enum TableKind { TableShared = 1, IniFile = 2 };

    std::shared_ptr<cDAODBServices> DAODB() const { return m_DAODB; }
    void setDAODB(std::shared_ptr<cDAODBServices> oNewValue) { m_DAODB = std::move(oNewValue); }
    QString TableName() const { return m_TableName; }
    int UserID() const { return m_UserID; }
    bool AutoUpdate() const { return m_AutoUpdate; }
    void setAutoUpdate(bool blUpdate) { m_AutoUpdate = blUpdate; }
    QString PropertiesGroup() const { return m_PropertiesGroup; }
    void setPropertiesGroup(const QString& sGroup) { m_PropertiesGroup = sGroup; }

    // The held value, else the stored one (then held); Null when there is none.
    QVariant Value(const QString& sName);
    // The same, but nullopt when the backing store could not be read: a failed read is never
    // taken for a missing value.
    std::optional<QVariant> ReadValue(const QString& sName);
    // The value as the backing store holds it now, read afresh and held; Null when there is none,
    // nullopt when the store could not be read (the held value then stays).
    std::optional<QVariant> StoredValue(const QString& sName);
    void setValue(const QString& sName, const QVariant& vValue);

    bool Init(const QString& sTableName, int lUserID, std::shared_ptr<cDAODBServices> DAODB = nullptr,
              int lTableType = TableShared, bool AutoRead = false);
    bool UpdateFromTable();
    bool UpdateInTable();
    bool Delete(const QString& sName, bool Intable = false);
    // Rows of name, value and type code; -1 when the store is empty or an INI store.
    int PropertyList(QList<QVariantList>& arrProperty) const;
    int Count() const { return int(m_Fields.size()); }
    const QList<std::shared_ptr<cPropertyField>>& Fields() const { return m_Fields; }
    // By name, or by position from 1; null when there is none.
    std::shared_ptr<cPropertyField> Item(const QVariant& Index) const;
    std::shared_ptr<cPropertyField> CreateField(const QString& Name, const QVariant& vValue, int ValueType);
    // False when the key is held already.
    bool Add(std::shared_ptr<cPropertyField> Item, const QString& Key = QString());

private:
    struct Row {
        QString name;
        int code = 0;
        QVariant value;
    };
    enum class Read { Found, Absent, Failed };

    std::shared_ptr<cPropertyField> find(const QString& name) const;
    Read ReadProperty(const QString& name, const QList<Row>* rows);
    bool WriteProperty(const QString& name);
    QList<Row> readRows(const QString& name, bool oneRow);
    void hold(const Row& row);
    bool writeRow(const cPropertyField& field);
    QString fromClause() const;
    bool isIni() const { return m_TableType == IniFile; }

    QString m_TableName;
    int m_UserID = 0;
    int m_TableType = TableShared;
    bool m_AutoUpdate = false;
    QString m_PropertiesGroup = QStringLiteral("System");
    std::shared_ptr<cDAODBServices> m_DAODB;
    QList<std::shared_ptr<cPropertyField>> m_Fields;   // in the order first held
    QStringList m_Keys;                                // their keys, folded
};
