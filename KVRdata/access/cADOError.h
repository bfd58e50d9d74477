#pragma once
// A detached copy of one provider error, readable after the provider's own error is gone.
#include "platform/core/jet/JetTypes.h"

#include <QString>

class cADOError {
public:
    // Copies the error's values; false (nothing changed) when oError is null.
    bool FillData(const jet::Error* oError);

    QString Description() const { return m_Description; }
    int HelpContext() const { return m_HelpContext; }
    QString HelpFile() const { return m_HelpFile; }
    // The engine's own number (Jet's), which the provider reports as its native error.
    int NativeError() const { return m_NativeError; }
    int Number() const { return m_Number; }
    QString Source() const { return m_Source; }
    QString SQLState() const { return m_SQLState; }

private:
    QString m_Description;
    int m_HelpContext = 0;
    QString m_HelpFile;
    int m_NativeError = 0;
    int m_Number = 0;
    QString m_Source;
    QString m_SQLState;
};
