#pragma once
// Utilities of the business library: VAT rounding, rounding and truncation, Jet SQL literals,
// Null helpers, padding, file names, the birth-number check, list lookup, the next document
// number and Czech code pages. Texts are compared without regard to letter case.
#include "platform/core/currency/Currency.h"
#include "platform/core/log/cErrObject.h"

#include <QString>
#include <QVariant>
#include <memory>

class QObject;

enum DPH_ROUND_CONSTS {
    ZAOKR_DESETINY = 1,   // VAT to tenths
    ZAOKR_SETINY = 2,     // VAT to hundredths
};

class cUtils {
public:
    cUtils();

    DPH_ROUND_CONSTS ZaokrouhleniDPH() const { return m_ZaokrouhleniDPH; }
    void setZaokrouhleniDPH(DPH_ROUND_CONSTS value) { m_ZaokrouhleniDPH = value; }

    QString AlignLeft(const QVariant& Source, int Leng) const;
    QString AlignRight(const QVariant& strS, int Sirka, const QVariant& bNuly = QVariant()) const;
    QString AlignCenter(const QString& Source, int Leng) const;
    vb::Currency CCeleNahoru(vb::Currency cHodnota) const;
    // Cut (not rounded) to Mista decimal places; a text stays a text, a number becomes a Double.
    QVariant CPocetMist(const QVariant& Hodnota, int Mista) const;
    // VAT rounding on the exact currency amount: hundredths cut, then tenths away from zero
    // (ZAOKR_DESETINY) or nothing more (ZAOKR_SETINY).
    QVariant DPH_Round(const QVariant& vNumber) const;
    QVariant DPH_Zaklad(const QVariant& vDPH, const QVariant& vSazba) const;
    bool FileExist(const QString& FileName) const;
    int LastDayInMonth(const QVariant& Datex) const;
    int LastDayInMonthEx(int Year, int Month) const;
    QVariant NullToNull(const QVariant& vVar) const;
    double NullToNum(const QVariant& vCislo) const;
    QString NullToStr(const QVariant& d) const;
    // Halves away from zero to 0..5 places, as a Double; more places raise error 5.
    QVariant Round(const QVariant& vNumber, int PocetMist = 0) const;

    // Jet SQL literals: the only way values reach SQL text.
    // "#MM/dd/yyyy#" (ADODate: "#yyyy/MM/dd#"); "NULL" for Null; a non-date raises 13.
    QString SQLDate(const QVariant& Datum, bool ADODate = false) const;
    // A canonical number with a decimal point; "NULL" for Null, Empty or a blank text; any
    // other value that is not a number raises 13.
    QString SQLNumber(const QVariant& Hodnota) const;
    // "(Pole) = 'value'" or "(Pole) Like 'value*'", apostrophes doubled; "" on error.
    QString SQLString(const QString& Pole, const QVariant& Hodnota, bool CompareLike = false) const;
    // "'value'" with apostrophes doubled, or "NULL" for an empty value; "" on error.
    QString SQLStringNull(const QVariant& Hodnota) const;

    QVariant XTrim(const QVariant& vRetezec, const QString& vCo) const;
    QVariant XTrimEx(const QVariant& vRetezec, const QString& vCo) const;
    bool TestRC(const QString& sRodneCislo) const;
    // Whether the ten digits of a birth number of one born in Rok pass its check: divisible by
    // 11, or, for one born in 1985 or before, the first nine leaving 10 and the tenth 0.
    static bool DelitelneRC(const QString& Cislice, int Rok);
    QVariant RCToDate(const QString& sRodneCislo) const;
    // A top-level window with that object name is open.
    bool IsLoaded(const QString& FormName) const;
    QString ReplaceMacroString(const QString& InputString, const QString& Macro, const QString& NewString) const;
    int Inc(int& Hodnota) const;
    void Dec(int& Hodnota) const;
    // A new name in the temporary folder; no file is created.
    QString GetTempFileName() const;

    // Null helpers for storing values.
    QVariant StringNull(const QVariant& InputString) const;
    QVariant DateTimeNull(const QVariant& InputDate) const;
    QVariant NumberNull(const QVariant& InputNumber) const;
    QVariant ZeroNull(const QVariant& InputNumber, bool NullAsString = false) const;

    // The index of the matching entry of a QComboBox or QListWidget (ItemData in Qt::UserRole).
    int ListIndex(QObject* cboBox, int ItemData, int DefaultIndex = -1, const QString& ItemList = QString(),
                  bool TrimItemList = false, bool FullSearch = false, bool Exact = false) const;
    // The next document number after Vychozi: the first run of digits moved by Step.
    QString CisloDokladu(const QString& Vychozi, int& Doklad, int& DokladLen, int Step = 1) const;
    // Czech letters between code pages: 1 Kamenický, 2 Latin 2, 3 Windows-1250; targets also
    // 4 (no diacritics) and 5 (no diacritics, capitals).
    QString KonvertCZ_CZ(const QVariant& strVstup, int KodIn, int KodOut) const;

private:
    DPH_ROUND_CONSTS m_ZaokrouhleniDPH = ZAOKR_DESETINY;
    std::shared_ptr<kvrlog::cErrObject> m_ErrObject;
};
