#pragma once
// The record sheets of flats (report `KmenoveListy`): a row of Kmen per ticked flat as of a day, its
// equipment with the rent the month's prescription takes for it (KmenVybaveni), and the marks
// (rEvidencniList) of the co-residents, equipment, discounts, base rent and rent components that
// belong on the sheets. Every source table is read once and sorted out by flat; the marks and Kmen
// are written each in one transaction, and a failure undoes both.
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <memory>

class cConnection;
class cDAODBServices;

class cSestavyKmenoveListy {
public:
    struct Sestava {
        QList<QVariantMap> Kmen;           // columns by name; a missing column stays empty
        QList<QVariantMap> Vybaveni;       // rows of KmenVybaveni: each flat's equipment with its rent
        QHash<QString, QList<int>> Znacky; // IDs to mark, by table
    };
    using NazevObce = std::function<QString(const QVariant&)>;

    // The connection reads the flats' equipment, whose rent is reckoned as the prescription does.
    cSestavyKmenoveListy(cDAODBServices& DataDB, cDAODBServices& SestavyDB, std::shared_ptr<cConnection> Connection);

    // The five tables carrying the marks, in the order they are cleared.
    static const QStringList& ZnaceneTabulky();
    // The text of a flat category; anything but 1 to 4 is "nezjištěna".
    static QString KategorieText(const QVariant& Kod);

    // The rows for the chosen passports (in their order; only flats give a row), as of the day;
    // `Krok` after every passport.
    Sestava Sestav(const QList<int>& Pasporty, const QDate& Den, const QString& Pronajimatel, const NazevObce& Obec,
                   const std::function<void()>& Krok = {}) const;
    // Replaces Kmen and every mark; an error undoes both and raises.
    void Zapis(const Sestava& Vysledek) const;

private:
    cDAODBServices& m_DataDB;
    cDAODBServices& m_SestavyDB;
    std::shared_ptr<cConnection> m_Connection;
};
