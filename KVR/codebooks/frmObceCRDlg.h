#pragma once
// "Obec": the card of one municipality of the register of Czech municipalities (table ObceCR of
// the system database): name, postal code, delivery post office and district town. The two
// combos offer the rows of DodaciPosty and OkresniMesta and complete a typed beginning when the
// focus leaves them.
#include "KVR/codebooks/CodeBookCard.h"

#include <memory>

class QComboBox;
class QLineEdit;

class frmObceCRDlg : public CodeBookCard {
    Q_OBJECT
public:
    explicit frmObceCRDlg(IMainWindow& Main, QWidget* parent = nullptr);
    ~frmObceCRDlg() override;

    QLineEdit* txtNazev() const { return m_Nazev; }
    QLineEdit* txtPSC() const { return m_PSC; }
    QComboBox* dcboPosta() const { return m_Posta; }
    QComboBox* dcboOkres() const { return m_Okres; }
    // The ID of the chosen entry; Null while the text names none.
    static QVariant BoundValue(const QComboBox* Combo);
    // The combo's typed text completed from its lookup as the focus leaves it; false (with the
    // warning, the focus kept) when no row begins so.
    bool Validate(QComboBox* Combo);

protected:
    QWidget* MissingField(QString* Message) const override;
    void Prepare() override;
    void LoadRest(const jet::Recordset& Rows) override;
    void StoreRest(jet::Recordset& Rows) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Lookup;
    void OpenLookup(Lookup& lookup);
    static void Select(QComboBox* Combo, const QVariant& ID);

    QLineEdit* m_Nazev = nullptr;
    QLineEdit* m_PSC = nullptr;
    QComboBox* m_Posta = nullptr;
    QComboBox* m_Okres = nullptr;
    std::unique_ptr<Lookup> m_Posty;
    std::unique_ptr<Lookup> m_Okresy;
    bool m_Validating = false;
};
