#pragma once
// The state of the group assignment dialog: the groups of the code book as a list of ticks,
// placeholders for the names of the group string that the code book lacks, and the group
// string itself ("Alfa; Beta"), kept in step with the ticks. The dialog shows it; the code
// book is reached through the two functions its opener sets.
#include <QList>
#include <QString>
#include <functional>
#include <utility>

class cSkupinyVyber {
public:
    // The text of a placeholder after its name (24 characters with the blank).
    static inline const QString kMimoSeznam = QStringLiteral(" (není v seznamu skupin)");

    struct Polozka {
        QString Text;
        int Cislo = 0;          // the group's ID; 0 for a placeholder
        bool Oznacena = false;
    };
    using Skupiny = QList<std::pair<QString, int>>;   // name and ID of each group

    // Reads the code book's groups; false when they could not be read.
    std::function<bool(Skupiny&)> Nacti;
    // Stores a new group of that name; its ID, 0 when refused.
    std::function<int(const QString&)> Vloz;

    const QList<Polozka>& Polozky() const { return m_Polozky; }
    // The name an entry stands for: its text, a placeholder's without its suffix.
    QString Nazev(int Index) const;
    QString Text() const { return m_Text; }
    // The text as the user typed it; nothing else follows.
    void setText(const QString& value) { m_Text = value; }
    bool IgnoreItemCheck() const { return m_IgnoreItemCheck; }
    void setIgnoreItemCheck(bool value) { m_IgnoreItemCheck = value; }

    // Refills the list from the code book, nothing ticked.
    void LoadData();
    // Takes the opener's group string: ticks the entries it names, adds placeholders for the
    // others, then lets ticks rebuild the text.
    void setSkupiny(const QString& value);
    // A tick set or cleared; a change rebuilds the text unless IgnoreItemCheck is set.
    void setOznacena(int Index, bool Value);
    // Applies the text to the ticks; with PridatDoSeznamu the names the list lacks go into the
    // code book. Never clears a tick.
    void NastavOznaceni(bool PridatDoSeznamu);
    // After the code book changed elsewhere: refill and apply the text without adding.
    void Obnov();
    // The text rebuilt from the ticked entries in list order, joined by "; ".
    void VybraneSkupiny();

private:
    // Inserts at the entry's sorted place (case ignored); its index.
    int Zarad(const Polozka& polozka);
    int Najdi(const QString& Nazev) const;

    QList<Polozka> m_Polozky;
    QString m_Text;
    bool m_IgnoreItemCheck = true;
};
