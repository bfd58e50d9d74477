#pragma once
// The program folder a measured start runs in, as a clerk's station has it after the first
// start: the shipped files copied, the system database whose user 1 ("spravce") has a password,
// its path, the last data file (a copy of the large agenda) and the last user name in the
// settings, and the welcome offer turned off.
#include <QString>

class StartHome {
public:
    static const QString& UserName();
    static const QString& Password();

    // Makes the folder `folder` with the program folder `home/` and the agenda's copy; false
    // with the reason in *problem.
    bool Prepare(const QString& folder, const QString& agenda, QString* problem);

    // Sets the start counter back, so that no measured start falls on the report file's
    // periodic repair.
    void ResetRunCount() const;

    const QString& Home() const { return m_Home; }
    const QString& Agenda() const { return m_Agenda; }

private:
    bool setPassword(QString* problem) const;
    void use() const;

    QString m_Home;
    QString m_Agenda;
};
