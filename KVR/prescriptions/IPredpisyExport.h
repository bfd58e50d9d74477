#pragma once
// What the prescription archive hands the windows of its outputs before it shows them: the
// accounting exports (Zelor, Pohoda, DOUBLE) take the data connection, the postal-order window
// of CiSoft the archive's selection and order. A window that lacks the member gets nothing.
#include <QString>
#include <QVariant>
#include <memory>

class cConnection;

class IPredpisyExport {
public:
    virtual ~IPredpisyExport() = default;
    virtual void setConnection(std::shared_ptr<cConnection> value) = 0;
};

class IPredpisyArchivCiSoft {
public:
    virtual ~IPredpisyArchivCiSoft() = default;
    virtual void setFilter(const QVariant& value) = 0;
    virtual void setOrder(const QString& value) = 0;
};
