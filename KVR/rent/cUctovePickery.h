#pragma once
// The account and exemption pickers of the rent windows over the Zelor or the Pohoda link: the
// chart and the exemption codes (Pohoda: VAT classifications of income) read from the link's
// shared connection, the checks made on leaving them, and the window's membership of the
// link's connector, given up again on release.
#include <QList>
#include <QString>
#include <memory>

class cADODBRecordset;
class cAccountingLink;
class cDataPicker;

class cUctovePickery {
public:
    // Member: the name the window registers under; Source: the procedure named in a failure
    // while releasing.
    cUctovePickery(QString Member, QString Source, cDataPicker* Ucet, cDataPicker* Osvobozeni);
    ~cUctovePickery();
    cUctovePickery(const cUctovePickery&) = delete;
    cUctovePickery& operator=(const cUctovePickery&) = delete;

    // Registers with the link and fills both pickers from it; a second link replaces the rows
    // (the window stays registered with both).
    void Open(cAccountingLink& Link, bool Pohoda);
    bool IsOpen() const { return !m_Links.isEmpty(); }
    bool Pohoda() const { return m_Pohoda; }
    // The checks on leaving: an empty text or a chosen row passes; a typed beginning of a row
    // selects it; anything else is refused with the link's message. Without a link both pass.
    bool UcetPlatny();
    bool OsvobozeniPlatne();
    // Closes the rows and leaves every connector joined; failures are logged, not shown.
    void Release();

private:
    QString m_Member;
    QString m_Source;
    cDataPicker* m_Ucet;
    cDataPicker* m_Osvobozeni;
    std::unique_ptr<cADODBRecordset> m_Osnova;
    std::unique_ptr<cADODBRecordset> m_rsOsvobozeni;
    QList<cAccountingLink*> m_Links;
    bool m_Pohoda = false;
};
