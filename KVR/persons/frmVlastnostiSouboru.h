#pragma once
// "Vlastnosti souboru": what the desktop knows of a document's file (its name, folder, size,
// type and dates), shown from the document dialog.
#include <QDialog>

class QLabel;

class frmVlastnostiSouboru : public QDialog {
    Q_OBJECT
public:
    explicit frmVlastnostiSouboru(const QString& Path, QWidget* parent = nullptr);

    // The shown value of a row ("Název", "Složka", "Velikost", "Typ", "Vytvořen", "Změněn").
    QString Hodnota(const QString& Popisek) const;

private:
    QList<QPair<QString, QLabel*>> m_Rows;
};
