#pragma once
// Brings a data file below revision 15 up step by step. One object serves one check: the
// caller sets DAODataDB, calls ProverVerziDatabaze once and releases the object.
#include <QString>
#include <memory>

class cDAODBServices;

class cAgendaVerzeOld {
public:
    cAgendaVerzeOld();
    ~cAgendaVerzeOld();
    cAgendaVerzeOld(const cAgendaVerzeOld&) = delete;
    cAgendaVerzeOld& operator=(const cAgendaVerzeOld&) = delete;

    std::shared_ptr<cDAODBServices> DAODataDB() const { return m_DAODataDB; }
    void setDAODataDB(const std::shared_ptr<cDAODBServices>& value) { m_DAODataDB = value; }

    // Runs every step 1 to 15 that Revize still lacks, in order, and returns the revision
    // reached. The run stops at the first step that fails, so that step runs again at the
    // next opening instead of being passed over for good.
    int ProverVerziDatabaze(int Revize);

    // Tests stop the chain after this revision to look at a file between steps.
    void setLastRevision(int value) { m_LastRevision = value; }

private:
    // Each runs one step; true when it completed and stored its revision.
    bool Revize_01();
    bool Revize_02();
    bool Revize_03();
    bool Revize_04();
    bool Revize_05();
    bool Revize_06();
    bool Revize_07();
    bool Revize_08();
    bool Revize_09();
    bool Revize_10();
    bool Revize_11();
    bool Revize_12();
    bool Revize_13();
    bool Revize_14();
    bool Revize_15();

    std::shared_ptr<cDAODBServices> m_DAODataDB;
    int m_Revize = 0;
    int m_LastRevision = 15;
};
