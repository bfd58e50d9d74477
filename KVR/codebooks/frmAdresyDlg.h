#pragma once
// "Adresa": the card of one firm or person of the address book (table Adresar) with its
// address, contacts and payment details, for a new row or the list's current one.
#include "KVR/codebooks/CodeBookCard.h"

class QPushButton;
class QWidget;

class frmAdresyDlg : public CodeBookCard {
    Q_OBJECT
public:
    explicit frmAdresyDlg(IMainWindow& Main, QWidget* parent = nullptr);

    // The fields of an address laid out on a form, with OK and Storno in the corner; the name box.
    static QWidget* BuildForm(QWidget* Form, QPushButton* OK, QPushButton* Storno);
    static QString NameMissing(const QWidget* NameBox, QString* Message);
    QWidget* txtNazev() const { return m_Nazev; }

protected:
    QWidget* MissingField(QString* Message) const override;
    // A name another address has already: asked whether it is another one.
    bool ConfirmStore() override;

private:
    QWidget* m_Nazev = nullptr;
};
