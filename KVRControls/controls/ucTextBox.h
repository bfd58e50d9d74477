#pragma once
// The single-line text field of the program's windows: a plain edit field with Enter moving on,
// an optional numeric mode (a check on leaving that refuses what is no number, said; typed
// read-out) and AfterUpdate.
#include "KVRControls/controls/ucEditControl.h"
#include "platform/core/currency/Currency.h"
#include "platform/core/currency/MoneyText.h"

#include <QPointer>
#include <QVariant>

class PasswordCharStyle;
class PropertyBag;
struct StoredProperty;

class ucTextBox : public ucEditControl {
    Q_OBJECT
    Q_PROPERTY(int Alignment READ Alignment WRITE setAlignment)
    Q_PROPERTY(bool Locked READ Locked WRITE setLocked)
    Q_PROPERTY(QString PasswordChar READ PasswordChar WRITE setPasswordChar)
    Q_PROPERTY(int SelLength READ SelLength WRITE setSelLength)
    Q_PROPERTY(int SelStart READ SelStart WRITE setSelStart)
    Q_PROPERTY(QString Text READ Text WRITE setText)
    Q_PROPERTY(bool NumericOnly READ NumericOnly WRITE setNumericOnly)
    Q_PROPERTY(bool Required READ Required WRITE setRequired)
    Q_PROPERTY(bool OwnLocalMenu READ OwnLocalMenu WRITE setOwnLocalMenu)
    // What a design environment shows of the members.
    Q_CLASSINFO("Locked", "Vrací/nastavuje příznak, zda je zobrazená hodnota chráněna proti přepsání")
    Q_CLASSINFO("MaxLength", "Vrací/nastavuje maximální počet znaků, které lze zadat")
    Q_CLASSINFO("PasswordChar", "Vrací/nastavuje zástupný znak, který je zobrazován místo znaků zadaných")
    Q_CLASSINFO("SelLength", "Vrací/nastavuje počet vybraných znaků")
    Q_CLASSINFO("SelStart", "Vrací/nastavuje počáteční znak kurzoru aktuálního výběru")
    Q_CLASSINFO("NumericOnly", "Vrací/nastavuje, zda jsou povoleny pouze číselné hodnoty")
    Q_CLASSINFO("Required", "Vrací/nastavuje příznak, zda má být vyžadována platná hodnota. Nastavení je relevantní pouze pro číselné hodnoty.")
    Q_CLASSINFO("NumericValue", "Funkce v případě číselných hodnot vrací číselnou hodnotu. Pro textové hodnoty vrací nulu")
    Q_CLASSINFO("OwnLocalMenu", "Nastavuje blokování předdefinovaného lokálního menu textového prvku a povoluje vyvolání události PopupMenu")
    Q_CLASSINFO("AfterUpdate", "Událost je vyvolána při opuštění pole, pokud byla jeho hodnota změněna.")

public:
    explicit ucTextBox(QWidget* parent = nullptr);

    // 0 left, 1 right, 2 centred.
    int Alignment() const { return m_Alignment; }
    void setAlignment(int value);
    bool Locked() const;
    void setLocked(bool value);
    QString PasswordChar() const { return m_PasswordChar; }
    void setPasswordChar(const QString& value);
    int SelLength() const;
    void setSelLength(int value);
    int SelStart() const;
    void setSelStart(int value);
    QString SelText() const;
    void setSelText(const QString& value);
    QString Text() const;
    void setText(const QString& value);
    bool NumericOnly() const { return m_NumericOnly; }
    void setNumericOnly(bool value);
    bool Required() const { return m_Required; }
    void setRequired(bool value);
    // A numeric field that holds an amount of money: it takes only what is read as one ("1 000,50",
    // "1000.5"), not every text VB calls numeric ("100e2", "1 000,50 Kč").
    bool AmountOnly() const { return m_AmountOnly; }
    // An amount in Kč as a clerk types it ("1 000,50", "1000.5"): nullopt for an empty text and
    // for anything else ("12O00", "100e2", "1 000,50 Kč"). Every box of amounts reads so; the
    // places beyond the haléř as the caller takes them.
    static std::optional<vb::Currency> Castka(const QString& Text, vb::MoneyText::Places Places);
    // False when the text is longer than the box takes (a stored or set value, never typing):
    // the column behind the box would refuse it.
    bool TextFits() const { return MaxLength() <= 0 || Text().size() <= MaxLength(); }
    void setAmountOnly(bool value) { m_AmountOnly = value; }
    // Takes effect when the stored properties are next loaded.
    bool OwnLocalMenu() const { return m_OwnLocalMenu; }
    void setOwnLocalMenu(bool value);
    // The window whose client area the PopupMenu position refers to.
    void setOwner_hWnd(QWidget* owner) { m_Owner = owner; }

    // The text as a number of the variant type the code names: 3 Long, 4 Single, 6 Currency,
    // anything else Double; 0 as an Integer when the field is not numeric or holds no number.
    QVariant NumericValue(int DataType) const;
    // The library's about box, modal.
    void ShowAbout();

    void ReadProperties(const PropertyBag& bag);
    void WriteProperties(PropertyBag& bag) const;

signals:
    // The field's context menu was asked for (own menu on): the cursor in twips of the owner window.
    void PopupMenu(float X, float Y);

protected:
    bool CheckOnLeave() override;
    void RefuseLeave() override;
    bool ReportsUnchecked() const override { return true; }
    bool OnContextMenu() override;
    int MinimumHeightTwips() const override;

private:
    bool HoldsNumber() const;
    static const QList<StoredProperty>& WriteOrder();
    static const QList<StoredProperty>& ReadOrder();

    int m_Alignment = 0;
    QString m_PasswordChar;
    bool m_NumericOnly = false;
    bool m_Required = false;
    bool m_AmountOnly = false;
    bool m_OwnLocalMenu = false;
    bool m_MenuAttached = false;
    QPointer<QWidget> m_Owner;
    PasswordCharStyle* m_PasswordStyle = nullptr;   // owned by the field
};
