/*
 * Fills the account and exemption pickers from queries run over an accounting link's connection,
 * and checks what was typed when they are left. Open joins the link, opens two recordsets and
 * binds the pickers to them; its flag chooses the tables and later the wording of a refused
 * exemption. The recordsets belong to this object, and Release, which the destructor also runs,
 * closes them before it leaves the links. With no link joined, both checks let everything pass.
 */
#include "KVR/rent/cUctovePickery.h"

#include "KVR/helpers/modUtils.h"
#include "KVR/rent/cDataPicker.h"
#include "KVRZaklad/accounting/cAccountingLink.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "platform/core/prompt/Prompt.h"

namespace {

void UctovePickeryRefuse(const char* Text, const QString& Title)
{
    prompt::msgBox(QString::fromUtf8(Text), prompt::Buttons::Ok, prompt::Icon::Exclamation, Title);
}

// The caller owns the recordset, which keeps referring to the link's connection until Release
// clears it.
std::unique_ptr<cADODBRecordset> UctovePickeryRows(cAccountingLink& Link, const QString& Member, const QString& Sql)
{
    auto rs = std::make_unique<cADODBRecordset>();
    rs->setsDataMember(Member);
    rs->setMainConnection(Link.Connection());
    rs->OpenRecordset(Sql, adoOpenStatic, adoLockOptimistic);
    return rs;
}

} // namespace

cUctovePickery::cUctovePickery(QString Member, QString Source, cDataPicker* Ucet, cDataPicker* Osvobozeni)
    : m_Member(std::move(Member)), m_Source(std::move(Source)), m_Ucet(Ucet), m_Osvobozeni(Osvobozeni)
{
}

cUctovePickery::~cUctovePickery()
{
    Release();
}

// The link is remembered as a bare pointer, so it must still exist when Release runs.
void cUctovePickery::Open(cAccountingLink& Link, bool Pohoda)
{
    m_Pohoda = Pohoda;
    // A link opened again is not joined twice, which matches the single RemoveMember for each link
    // in Release.
    if (!m_Links.contains(&Link)) {
        Link.AddMember(m_Member);
        m_Links << &Link;
    }
    if (Pohoda) {
        m_Osnova = UctovePickeryRows(
            Link, QStringLiteral("Osnova"),
            QStringLiteral("SELECT pOS.*, [pOS].[Ucet] & ' ' & [pOS].[Nazev] AS UcetNazev FROM pOS ORDER BY pOS.Ucet;"));
        m_rsOsvobozeni = UctovePickeryRows(Link, QStringLiteral("Osvobozeni"),
                                           QStringLiteral("SELECT sDPH.ID, sDPH.SText FROM sDPH INNER JOIN sDPHTp ON "
                                                          "sDPH.RefTpDph=sDPHTp.ID WHERE (((sDPHTp.Vydaj)=False)) ORDER BY sDPH.SText;"));
        m_Osvobozeni->setRowSource(*m_rsOsvobozeni, QStringLiteral("SText"), QStringLiteral("ID"));
    } else {
        m_Osnova = UctovePickeryRows(Link, QStringLiteral("Osnova"),
                                     QStringLiteral("SELECT UcetniOsnova.*, [UcetniOsnova].[Ucet] & ' ' & [UcetniOsnova].[Nazev] "
                                                    "AS UcetNazev FROM UcetniOsnova WHERE (((UcetniOsnova.Blokovat)=False)) "
                                                    "ORDER BY UcetniOsnova.Ucet;"));
        m_rsOsvobozeni = UctovePickeryRows(
            Link, QStringLiteral("Osvobozeni"),
            QStringLiteral("SELECT TypyAKody.Kod, TypyAKody.Text, TypyAKody.Kod & ' ' & TypyAKody.Text AS KodNazev "
                           "From TypyAKody Where ((([TypyAKody].[Typ]) = 2)) ORDER BY TypyAKody.Kod;"));
        // The list text joins code and name, so Kod 5 with Text abc reads "5 abc", while Kod alone
        // is passed beside it.
        m_Osvobozeni->setRowSource(*m_rsOsvobozeni, QStringLiteral("KodNazev"), QStringLiteral("Kod"));
    }
    m_Ucet->setRowSource(*m_Osnova, QStringLiteral("UcetNazev"), QStringLiteral("Ucet"));
}

bool cUctovePickery::UcetPlatny()
{
    // The tests stop at the first that holds, so FindTyped, which may select a row, runs only for
    // a text that has no row chosen yet.
    if (!IsOpen() || m_Ucet->currentText().isEmpty() || m_Ucet->RowSelected() || m_Ucet->FindTyped())
        return true;
    UctovePickeryRefuse("Musí být zadán platný účet osnovy !", QStringLiteral("Účetnictví"));
    return false;
}

bool cUctovePickery::OsvobozeniPlatne()
{
    if (!IsOpen() || m_Osvobozeni->currentText().isEmpty() || m_Osvobozeni->RowSelected() || m_Osvobozeni->FindTyped())
        return true;
    if (m_Pohoda)
        UctovePickeryRefuse("Musí být zvolen existující typ DPH !", QStringLiteral("Účetnictví POHODA"));
    else
        UctovePickeryRefuse("Musí být zvolen existující kód osvobození !", QStringLiteral("Zelor"));
    return false;
}

void cUctovePickery::Release()
{
    // Lets the destructor follow an explicit Release without doing the work twice.
    if (m_Links.isEmpty())
        return;
    modUtils::Log().Frame(m_Source, [&] {
        for (auto* rs : {m_Osnova.get(), m_rsOsvobozeni.get()}) {
            // Open joins the link before it makes the recordsets, so an exception there can leave
            // either pointer null.
            if (rs) {
                rs->CloseMe();
                rs->setMainConnection(nullptr);
            }
        }
        m_Osnova.reset();
        m_rsOsvobozeni.reset();
        for (cAccountingLink* link : m_Links)
            link->RemoveMember(m_Member);
    });
    // Stands outside the frame, so the list is emptied and IsOpen turns false even after a logged
    // failure.
    m_Links.clear();
}
