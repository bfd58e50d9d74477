#include "KVR/codebooks/frmKatUradyDlg.h"

#include "KVR/codebooks/CardFields.h"
#include "KVR/shell/CommandNames.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/widgets/twips/Twips.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const CodeBookCard::Design kKatUradyDlg{QStringLiteral("frmKatUradyDlg"), QStringLiteral("Katastrální úřad: "),
                                        QStringLiteral("Katastrální úřad"), cmd::frmKatUrady,
                                        QStringLiteral("KatUradyDlg")};

struct UradField {
    const char* Name;
    const char* Column;
    int MaxLength;
    const char* Label;
    const char* Missing;   // the message when it is empty; null when it may be
};

const UradField kUradNazev{"txtNazev", "Nazev", 50, "Název:", "Musí být zadán název !"};
const UradField kUradAdresa[] = {{"txtAdresa0", "Ulice", 50, "Ulice:", "Musí být zadána ulice !"},
                             {"txtAdresa1", "Mesto", 50, "Město:", "Musí být zadáno město !"},
                             {"txtAdresa2", "PSC", 6, "PSČ:", "Musí být zadán PSČ !"}};
const UradField kUradSpojeni[] = {{"txtSpojeni0", "Telefon", 30, "Telefon:", nullptr},
                              {"txtSpojeni2", "Fax", 50, "Fax:", nullptr}};

QLineEdit* AddUradBox(QWidget* form, QGridLayout* grid, const UradField& f)
{
    auto* box = new QLineEdit(form);
    box->setObjectName(QString::fromLatin1(f.Name));
    box->setMaxLength(f.MaxLength);
    CardFields::Bind(box, QString::fromLatin1(f.Column));
    const int row = grid->rowCount();
    grid->addWidget(new QLabel(QString::fromUtf8(f.Label), form), row, 0);
    grid->addWidget(box, row, 1);
    return box;
}

} // namespace

frmKatUradyDlg::frmKatUradyDlg(IMainWindow& Main, QWidget* parent) : CodeBookCard(kKatUradyDlg, Main, parent)
{
    setWindowTitle(QStringLiteral("Katastrální úřad"));
    MakeButtons();
    auto* layout = new QVBoxLayout(this);
    auto* head = new QGridLayout;
    layout->addLayout(head);
    setNameBox(AddUradBox(this, head, kUradNazev));
    auto* frames = new QHBoxLayout;
    layout->addLayout(frames);
    auto* adresa = new QGroupBox(QStringLiteral("Adresa"), this);
    auto* adresaGrid = new QGridLayout(adresa);
    for (const UradField& f : kUradAdresa)
        AddUradBox(this, adresaGrid, f);
    frames->addWidget(adresa, 1);
    auto* spojeni = new QGroupBox(QStringLiteral("Spojení"), this);
    auto* spojeniGrid = new QGridLayout(spojeni);
    for (const UradField& f : kUradSpojeni)
        AddUradBox(this, spojeniGrid, f);
    spojeniGrid->setRowStretch(spojeniGrid->rowCount(), 1);
    frames->addWidget(spojeni, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOK());
    buttons->addWidget(cmdStorno());
    layout->addLayout(buttons);
    QWidget* previous = nullptr;
    for (const char* name : {"txtNazev", "txtAdresa0", "txtAdresa1", "txtAdresa2", "txtSpojeni0", "txtSpojeni2"}) {
        QWidget* box = Box(name);
        if (previous)
            setTabOrder(previous, box);
        previous = box;
    }
    setTabOrder(previous, cmdOK());
    setTabOrder(cmdOK(), cmdStorno());
    CardFields::FilterKeys(this, true);
    setMinimumWidth(twips::toPixels(8145));
}

QLineEdit* frmKatUradyDlg::Box(const char* Name) const
{
    return findChild<QLineEdit*>(QString::fromLatin1(Name));
}

QWidget* frmKatUradyDlg::MissingField(QString* Message) const
{
    QList<const UradField*> required{&kUradNazev};
    for (const UradField& f : kUradAdresa)
        required << &f;
    for (const UradField* f : required) {
        QLineEdit* box = Box(f->Name);
        if (box->text().isEmpty()) {
            *Message = QString::fromUtf8(f->Missing);
            return box;
        }
    }
    return nullptr;
}

void frmKatUradyDlg::StoreRest(jet::Recordset& Rows)
{
    if (!Rows.setValue(QStringLiteral("Kraj"), 0))
        throw Rows.lastError();
}
