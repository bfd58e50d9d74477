#pragma once
// A bank-account combo of a passport card or the month's run: one entry per account of the
// agenda's shared collection ("Ucet / SmerovyKod", the ID as item data), kept in step with the
// collection's events, so every open card shows an account added, changed or removed anywhere.
// The clerk may type part of an account; leaving the combo selects the first entry that
// contains it, or keeps the focus when none does.
#include <QObject>
#include <functional>
#include <memory>

class QComboBox;
class cBankovniUcty;
class cEntityItem;

class cBankovniUcetCombo : public QObject {
    Q_OBJECT
public:
    // Title: the title of the refusal message (the card's caption).
    cBankovniUcetCombo(QComboBox* Combo, std::function<QString()> Title);
    ~cBankovniUcetCombo() override;

    // Each entry with the account's name after its number ("… – Účet nájemného"), where the
    // window has the room and the accounts are told apart by it; set before the collection.
    void setSNazvem(bool value) { m_SNazvem = value; }
    // Follows the collection's events and loads it; its DataLoad fills the combo.
    void setBankovniUcty(std::shared_ptr<cBankovniUcty> value);
    // The account's ID of the selected entry, 0 for none.
    qint32 Ucet() const;
    // Selects the entry of the account; 0 or an account not listed selects none.
    void setUcet(qint32 ID);

signals:
    // The selection changed (also when the program sets it) or the clerk emptied the text.
    void Changed();

private:
    void Connect();
    void Append(const cEntityItem& item);
    QString EntryText(const cEntityItem& item) const;
    int IndexOf(qint32 ID) const;
    bool Validate();

    QComboBox* m_Combo;
    std::function<QString()> m_Title;
    std::shared_ptr<cBankovniUcty> m_Ucty;
    QString m_Tag;
    bool m_SNazvem = false;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};
