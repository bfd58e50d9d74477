#pragma once
// Reads the attribute templates of one kind of passport (table PasportyPolozky) into a tree of
// templates, from which new passports get their empty value trees. The building and unit
// loaders differ only in the kind they read and the names they log under.
#include <QString>
#include <memory>

class cDAODBServices;
class cPasportPredpis;
class cPasportPredpisy;

class cPasportPredpisyWizard {
public:
    virtual ~cPasportPredpisyWizard();

    void setDAODB(std::shared_ptr<cDAODBServices> value) { m_DAODB = std::move(value); }
    // The templates of the last load; null before the first one.
    std::shared_ptr<cPasportPredpisy> Predpisy() const { return m_Predpisy; }
    // The template at a path of keys joined by "\" ("ADRESY\ADR_CPOP"); raises for a key the
    // tree lacks or a path through a template without children.
    std::shared_ptr<cPasportPredpis> PREDPIS(const QString& Key) const;

protected:
    explicit cPasportPredpisyWizard(QString Source) : m_Source(std::move(Source)) { }
    // A new tree of the kind's templates. False, with the error logged, when any level could not
    // be read completely; what was read stays in the tree.
    bool Load(int TypPasportu);

private:
    bool LoadPredpisyPredpis(cPasportPredpis& Predpis);
    bool ReadLevel(const QString& Sql, cPasportPredpisy& Into, bool Deeper, const QString& Where);

    QString m_Source;
    std::shared_ptr<cDAODBServices> m_DAODB;
    std::shared_ptr<cPasportPredpisy> m_Predpisy;
};

// The templates of a building.
class cPasportDomuWizard : public cPasportPredpisyWizard {
public:
    cPasportDomuWizard() : cPasportPredpisyWizard(QStringLiteral("cPasportDomuWizard")) { }
    bool LoadPredpisy();
};

// The templates of a flat (2) or a non-residential space (3).
class cPasportJednotkaWizard : public cPasportPredpisyWizard {
public:
    cPasportJednotkaWizard() : cPasportPredpisyWizard(QStringLiteral("cPasportJednotkaWizard")) { }
    bool LoadPredpisy(int TypPasportu);
};
