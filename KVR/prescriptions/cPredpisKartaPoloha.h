#pragma once
// Where a prescription card stands in the workspace: placed once, when first shown, at the
// corner stored under its keys (or its default, in twips); the corner stored again and the card
// taken out of the open cards when it closes.
#include <QString>

class QWidget;
class IMainWindow;

class cPredpisKartaPoloha {
public:
    cPredpisKartaPoloha(QString TopKey, QString LeftKey, int DefaultTop, int DefaultLeft)
        : m_TopKey(std::move(TopKey)), m_LeftKey(std::move(LeftKey)), m_DefaultTop(DefaultTop), m_DefaultLeft(DefaultLeft)
    {
    }

    QString MultiFormID() const { return m_MultiFormID; }
    void setMultiFormID(const QString& value) { m_MultiFormID = value; }
    // From the card's showEvent.
    void Umisti(QWidget* Card, IMainWindow& Main);
    // From the card's closeEvent.
    void Zavri(QWidget* Card, IMainWindow& Main) const;

private:
    QString m_TopKey;
    QString m_LeftKey;
    int m_DefaultTop;
    int m_DefaultLeft;
    QString m_MultiFormID;
    bool m_Placed = false;
};
