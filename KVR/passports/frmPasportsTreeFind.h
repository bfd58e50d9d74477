#pragma once
// "Hledej pasport": the modeless dialog in which the clerk types part of a tenant's name; the
// tree window answers its events with the first or the next hit. Closing it from its frame only
// hides it, as "Storno" does.
#include <QDialog>

class QPushButton;
class ucTextBox;

class frmPasportsTreeFind : public QDialog {
    Q_OBJECT
public:
    explicit frmPasportsTreeFind(QWidget* parent = nullptr);

    ucTextBox* txtUzivatel() const { return m_Uzivatel; }
    QPushButton* cmdFind() const { return m_Find; }
    QPushButton* cmdFindNext() const { return m_FindNext; }
    QPushButton* cmdStorno() const { return m_Storno; }
    // Empties the text (both search buttons go off) and puts the focus into it.
    void Clear();

signals:
    void FindClose();
    void FindFirst(const QString& Uzivatel);
    void FindNext(const QString& Uzivatel);

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void SavePosition();

    ucTextBox* m_Uzivatel;
    QPushButton* m_Find;
    QPushButton* m_FindNext;
    QPushButton* m_Storno;
};
