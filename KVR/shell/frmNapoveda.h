#pragma once
// The program's own help window: the shipped pages in a text browser with back and forward, the
// contents and a search over the pages' text, so that no browser is needed.
#include <QPointer>
#include <QWidget>

class QLineEdit;
class QListWidget;
class QTabWidget;
class QTextBrowser;

class frmNapoveda : public QWidget {
    Q_OBJECT
public:
    explicit frmNapoveda(QWidget* parent = nullptr);

    // The one help window, brought to the front at a page (the contents where it has none):
    // owned by the modal dialog in use, so that it takes input beside it, else by the main window.
    static frmNapoveda* Zobraz(const QString& Stranka);
    static frmNapoveda* ZobrazTema(int Context);
    // The page of the window in use: the modal dialog, else the active window or child window.
    static frmNapoveda* ZobrazOknoVPouziti();
    // The page of a given window: its help button.
    static frmNapoveda* ZobrazOkno(const QWidget* Okno);
    // The page of a window or of the first window around it that has one; empty for none.
    static QString StrankaOkna(const QWidget* Okno);
    // The help window shown, if any.
    static frmNapoveda* Okno();

    void ZobrazStranku(const QString& Stranka);
    QString Stranka() const;   // the page shown ("vyuctovani.html")
    void Hledej(const QString& Slova);

    QTextBrowser* Prohlizec() const { return m_Prohlizec; }
    QListWidget* ObsahSeznam() const { return m_Obsah; }
    QListWidget* Nalezene() const { return m_Nalezene; }
    QLineEdit* HledanyText() const { return m_Hledat; }

private:
    void otevriNalezenou();

    QTextBrowser* m_Prohlizec;
    QTabWidget* m_Karty;
    QListWidget* m_Obsah;
    QListWidget* m_Nalezene;
    QLineEdit* m_Hledat;
    QString m_Slova;
    static QPointer<frmNapoveda> s_Okno;
};
