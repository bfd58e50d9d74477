/*
 * Represents one user row of Uzivatele together with a settings store that holds the user's
 * rights. Login finds the row, copies its columns into members and ties a fresh store to the
 * user's ID; Logout drops both the store and the ID. Rights are numbers in that store: Right takes
 * the held value, while Allows asks the database again. The Update methods write single columns
 * through updateColumn.
 */
#include "KVR/session/cUser.h"

#include "KVR/session/cUserRegister.h"

#include "KVR/storage/DataFilesLog.h"
#include "KVR/storage/modSecurity.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/jet/EngineMessages.h"
#include "platform/core/jet/TableDefs.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"
#include "platform/core/vberror/VbError.h"

namespace {

constexpr int kTelefonLength = 30;
constexpr int kPasswordLength = 255;

QString cUserSource(const char* procedure)
{
    return QStringLiteral("KVR.cUser.") + QLatin1String(procedure);
}

// The rows of a recordset, counted in full.
int rowCount(jet::Recordset& rs)
{
    if (rs.isEOF())
        return 0;
    // A DAO recordset may count only the rows visited so far, so the cursor goes to the end first.
    // It is then set back, because the caller reads from the first row.
    rs.MoveLast();
    const int count = rs.RecordCount();
    rs.MoveFirst();
    return count;
}

} // namespace

cUser::~cUser()
{
    Logout();
}

cPropertyFields& cUser::Properties()
{
    // Before a login this creates a store with no table, in which every right not set by hand is
    // 0. Login and Logout destroy the store, so a reference must not be kept across them.
    if (!m_Properties)
        m_Properties = std::make_unique<cPropertyFields>();
    return *m_Properties;
}

int cUser::Right(const QString& strOblast)
{
    const QVariant value = Properties().Value(strOblast);
    bool ok = false;
    const int number = vb::isNull(value) ? 0 : value.toInt(&ok);
    // A missing value and one that is not a number both count as no right.
    return ok ? number : 0;
}

void cUser::setRight(const QString& strOblast, int value)
{
    // Reaches the table at once only with AutoUpdate on; otherwise SaveProperties has to follow.
    Properties().setValue(strOblast, value);
}

bool cUser::AutoUpdate()
{
    return Properties().AutoUpdate();
}

void cUser::setAutoUpdate(bool value)
{
    // Set this after Login, which replaces the store and starts it with AutoUpdate off.
    Properties().setAutoUpdate(value);
}

bool cUser::IsSupervisor()
{
    // Only the low eight bits count, and all must be set: 255 and 511 pass, 254 does not.
    return (Right(QStringLiteral("Aplikace")) & 0xFF) == 0xFF;
}

bool cUser::Allows(const QString& strOblast)
{
    // Comes before the test for ID 1, so even that user is refused once the row is gone.
    if (!stillStored()) {
        m_Removed = true;
        return false;
    }
    if (m_ID == 1)
        return true;
    // A store that cannot be read now leaves the right as read before.
    const std::optional<QVariant> stored = Properties().StoredValue(strOblast);
    if (!stored)
        return Right(strOblast) != 0;
    bool ok = false;
    const int number = vb::isNull(*stored) ? 0 : stored->toInt(&ok);
    return ok && number != 0;
}

bool cUser::stillStored()
{
    // Only a query that ran and found no row gives false. Without a database or a login, and after
    // an error, the answer is true.
    return datafiles::Trap(cUserSource("Allows"), true, [&] {
        if (!m_DAODB || m_ID == 0)
            return true;
        const auto rs = m_DAODB->OpenRecordset(QStringLiteral("SELECT ID FROM Uzivatele WHERE ID = ?"), 4, {m_ID});
        // A register that cannot be read removes nobody.
        return !rs || !rs->isEOF();
    });
}

// Older system databases lack Telefon, or keep passwords in a column too narrow for the hash.
bool cUser::ensureTelefon()
{
    jet::TableDefs* tables = m_DAODB->TableDefs();
    if (!tables)
        datafiles::Raise(jet::err::InvalidOperation, QStringLiteral("Systémovou databázi nelze otevřít."));
    auto table = tables->Item(QStringLiteral("Uzivatele"));
    if (!table)
        datafiles::Raise(jet::err::TableNotFound, QStringLiteral("Tabulka Uzivatele neexistuje."));
    if (!table->Fields().contains(QStringLiteral("Telefon"))) {
        m_DAODB->Execute(QStringLiteral("ALTER TABLE Uzivatele ADD COLUMN Telefon TEXT(%1);").arg(kTelefonLength));
        // The Fields collection was filled before the ALTER TABLE, so it must be refreshed for the
        // new column to be found.
        table->Fields().Refresh();
        const auto telefon = table->Fields().Item(QStringLiteral("Telefon"));
        if (!telefon)
            datafiles::Raise(jet::err::FieldNotFound,
                             jet::messages::systemDatabaseDamaged(m_DAODB->DatabaseName(),
                                                                  QStringLiteral("do tabulky Uzivatele nelze přidat sloupec Telefon")));
        // Lets an empty phone number be stored as an empty text.
        telefon->setAllowZeroLength(true);
    }
    const auto password = table->Fields().Item(QStringLiteral("Password"));
    if (password && password->Type() == jet::DataType::Text && password->Size() < kPasswordLength)
        m_DAODB->Execute(QStringLiteral("ALTER TABLE Uzivatele ALTER COLUMN [Password] TEXT(%1);").arg(kPasswordLength));
    return true;
}

std::shared_ptr<jet::Recordset> cUser::usersOf(const QVariant& varUser)
{
    // A text is looked up as a name, anything else as an ID.
    if (varUser.typeId() != QMetaType::QString)
        return m_DAODB->OpenRecordset(QStringLiteral("SELECT * FROM Uzivatele WHERE ID = ?"), 4, {vb::CLng(varUser)});
    // Names are written through the same function in UpdateFullName and UpdateUserName, so both
    // sides of the comparison have the same form.
    const QString text = cUserRegister::Jmeno(varUser.toString());
    // A login name belongs to one user: a name that two users share logs in neither.
    auto rs = m_DAODB->OpenRecordset(QStringLiteral("SELECT * FROM Uzivatele WHERE (Jmeno = ?) OR ([User] = ?)"), 4,
                                     {text, text});
    // If "admin" is the Jmeno of one row and the User of another, two rows match and the result is
    // null. One row with "admin" in both columns counts once and is accepted.
    return rs && rowCount(*rs) == 1 ? rs : nullptr;
}

bool cUser::Login(const QVariant& varUser, bool blReadProperties)
{
    return datafiles::Trap(cUserSource("Login"), false, [&] {
        if (!m_DAODB)
            datafiles::Raise(vb::err::ObjectNotSet, QStringLiteral("Object variable or With block variable not set"));
        // Has to precede the reading below, which expects the Telefon column. No password is taken
        // here; comparing one is left to PasswordMatches.
        ensureTelefon();
        const auto rs = usersOf(varUser);
        if (!rs || rs->isEOF())
            return false;
        QString reading;   // the column being read
        const auto value = [&](const char* column) {
            // Remembered so that the catch below can name the column whose value did not convert.
            reading = QLatin1String(column);
            return rs->value(reading);
        };
        try {
            m_FullName = vb::CStr(vb::Nz(value("Jmeno"), QString()));
            m_UserName = vb::CStr(vb::Nz(value("User"), QString()));
            m_Password = modSecurity::PasswordDecode(vb::CStr(vb::Nz(value("Password"), QString())));
            m_Telefon = vb::CStr(vb::Nz(value("Telefon"), QString()));
            m_ID = vb::CLng(value("ID"));
        } catch (const vb::VbError& error) {
            // The program wrote the row otherwise: the file was changed behind its back.
            datafiles::Raise(error.number(), jet::messages::systemDatabaseDamaged(
                                                 m_DAODB->DatabaseName(),
                                                 jet::messages::unreadableValue(QStringLiteral("Uzivatele"), reading, error.number())));
        }
        rs->Close();
        // A store of the user read before would lend its rights to this one.
        m_Properties.reset();
        return Properties().Init(QStringLiteral("Parametry"), m_ID, m_DAODB, cPropertyFields::TableShared,
                                 blReadProperties);
    }, true);
}

void cUser::Logout()
{
    // Rights changed but not yet saved are lost here; SaveProperties must come first. With the ID
    // at 0, readPassword finds no password any more.
    m_Properties.reset();
    m_ID = 0;
}

bool cUser::LoadProperties()
{
    return Properties().UpdateFromTable();
}

bool cUser::SaveProperties()
{
    return Properties().UpdateInTable();
}

bool cUser::updateColumn(const char* procedure, const QString& column, const QString& value)
{
    return datafiles::Trap(cUserSource(procedure), false, [&] {
        if (!m_DAODB || !m_DAODB->BeginTrans())
            datafiles::Raise(vb::err::ObjectNotSet, QStringLiteral("Object variable or With block variable not set"));
        // The column name goes into the SQL text, so callers must pass fixed names only; the value
        // and the ID are bound. The brackets are needed for names such as User and Password, which
        // are also SQL words.
        const bool done = m_DAODB->Execute(QStringLiteral("UPDATE Uzivatele SET [%1] = ? WHERE ID = ?").arg(column),
                                           {value, m_ID});
        m_DAODB->CommitTrans(false);
        return done;
    });
}

bool cUser::UpdateFullName(const QString& strNewName)
{
    // Only the row changes; m_FullName keeps the old name until the next Login. The same holds for
    // the user name and the phone number.
    return updateColumn("UpdateFullName", QStringLiteral("Jmeno"), cUserRegister::Jmeno(strNewName));
}

bool cUser::UpdateUserName(const QString& strNewName)
{
    return updateColumn("UpdateUserName", QStringLiteral("User"), cUserRegister::Jmeno(strNewName));
}

bool cUser::UpdatePassword(const QString& strNewPassword)
{
    const QString stored = modSecurity::PasswordEncode(strNewPassword);
    if (!updateColumn("UpdatePassword", QStringLiteral("Password"), stored))
        return false;
    m_Password = stored;
    return true;
}

bool cUser::PasswordMatches(const QString& typed)
{
    // A password that cannot be read matches nothing, the empty text neither.
    const std::optional<QString> stored = readPassword();
    return stored && modSecurity::PasswordVerify(typed, *stored);
}

QString cUser::StoredPassword()
{
    // The result is ignored on purpose: if the read fails, the password held before is returned.
    // PasswordMatches uses readPassword directly, because it must tell a failed read from an empty
    // password.
    readPassword();
    return m_Password;
}

std::optional<QString> cUser::readPassword()
{
    return datafiles::Trap(cUserSource("StoredPassword"), std::optional<QString>(), [&]() -> std::optional<QString> {
        if (!m_DAODB || m_ID == 0)
            return std::nullopt;
        const auto rs = m_DAODB->OpenRecordset(QStringLiteral("SELECT [Password] FROM Uzivatele WHERE ID = ?"), 4, {m_ID});
        if (!rs || rs->isEOF())
            return std::nullopt;
        // A Null column is read as an empty text. The member is refreshed along the way, so a
        // password changed elsewhere is picked up.
        m_Password = modSecurity::PasswordDecode(vb::CStr(vb::Nz(rs->value(QStringLiteral("Password")), QString())));
        rs->Close();
        return m_Password;
    });
}

bool cUser::UpdateTelefon(const QString& sNewValue)
{
    // Cut to the width with which ensureTelefon creates the column.
    return updateColumn("UpdateTelefon", QStringLiteral("Telefon"), sNewValue.left(kTelefonLength));
}
