#pragma once
// One data path of an accounting peer, kept per accounting year.
#include <QVariant>

class cFilePath {
public:
    QVariant Path() const { return m_Path; }
    void setPath(const QVariant& value) { m_Path = value; }
    QVariant Caption() const { return m_Caption; }
    void setCaption(const QVariant& value) { m_Caption = value; }

private:
    QVariant m_Path;      // Null until set
    QVariant m_Caption;   // Null until set
};
