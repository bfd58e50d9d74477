/*
 * Builds the date, area and note controls of a record dialog, converts between their texts and
 * stored values, and guards "OK". A derived dialog calls the Build functions first, the list
 * window then fills the controls through the setters, and after a confirmation it reads them back
 * as variants. Input is checked twice: when a box is left, for its own format, and in accept,
 * where Checks can use CheckPlatiOd to compare the two dates.
 */
#include "KVR/technical/cEvidenceDialog.h"

#include "KVR/session/cFieldKeys.h"
#include "KVRControls/controls/LeaveCheck.h"
#include "KVRControls/controls/MaskEdBox.h"
#include "KVRZaklad/core/PoradiDat.h"
#include "KVRZaklad/units/modTechnickeUdaje.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/vb/VbVariant.h"
#include "platform/widgets/fit/FieldRoom.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace modTechnickeUdaje;

namespace {

// Used by the leave checks, which are static and know no member title; unlike Refuse it does not
// move the focus itself.
void RefuseValue(const QString& Text)
{
    prompt::msgBox(Text, prompt::Buttons::Ok, prompt::Icon::Exclamation, QStringLiteral("Chybná hodnota"));
}

} // namespace

cEvidenceDialog::cEvidenceDialog(const QString& Name, const QString& Caption, QWidget* parent)
    : cOkStornoDialog(Name, Caption, false, parent)
{
    setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
}

// Returns false so that a check can warn and fail in one return statement. A null Control leaves
// the focus where it is.
bool cEvidenceDialog::Refuse(QWidget* Control, const QString& Text, const QString& Title)
{
    prompt::msgBox(Text, prompt::Buttons::Ok, prompt::Icon::Exclamation, Title);
    if (Control)
        Control->setFocus();
    return false;
}

// The dialog stays open when it is for reading or a check fails, since the base accept is then not
// called.
void cEvidenceDialog::accept()
{
    if (!ForReading() && Checks())
        cOkStornoDialog::accept();
}

// The start is mandatory, so an empty box is refused here although the box's own leave check lets
// it pass. Needs the boxes from BuildPlati; the end is compared once the start is known to be a
// date.
bool cEvidenceDialog::CheckPlatiOd(const QString& Title)
{
    if (!DatumHodnota(m_Datum[0]->Text()).isValid())
        return Refuse(m_Datum[0], QStringLiteral("Musí být zadáni počáteční datum platnosti záznamu !"), Title);
    return CheckPlatiDo(Title);
}

bool cEvidenceDialog::CheckPlatiDo(const QString& Title)
{
    // No end box, an empty end or a start that is no date leaves nothing to compare. A record
    // that ends before it starts is valid on no day and leaves its months to nobody.
    if (!m_Datum[1])
        return true;
    // An empty end box gives a variant whose toDate() is an invalid QDate, so "no end" reaches
    // VPoradi in that form.
    if (PoradiDat::VPoradi(PlatiOd().toDate(), PlatiDo().toDate()))
        return true;
    return Refuse(m_Datum[1], QStringLiteral("Datum konce platnosti nesmí být dříve než datum počátku"), Title);
}

MaskEdBox* cEvidenceDialog::NewDateBox(QWidget* parent, const QString& Name)
{
    auto* box = new MaskEdBox(parent);
    box->setObjectName(Name);
    box->setMaxLength(10);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cFieldKeys::Install(box, cFieldKeys::Mode::Date);
    LeaveCheck::Attach(
        box,
        [box] {
            // Emptiness is tested on the raw text, before the mask formats it, so that an optional
            // date can be left blank.
            if (box->Text().isEmpty())
                return true;
            const QString formatted = box->FormattedText();
            if (!DatumHodnota(formatted).isValid())
                return false;
            // The box takes over the formatted text that was just tested, so what the user sees is
            // what PlatiOd and PlatiDo convert later.
            box->setText(formatted);
            return true;
        },
        [] { RefuseValue(QStringLiteral("Musí být zadáno platné datum !")); });
    return box;
}

void cEvidenceDialog::AreaBox(QLineEdit* Box)
{
    Box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Room for the area of a whole building, not only of a room.
    fit::FieldRoom::SetLongest(*Box, PlochaText(QVariant(99999.99)));
    cFieldKeys::Install(Box, cFieldKeys::Mode::Text);
    LeaveCheck::Attach(
        Box,
        [Box] {
            // The text is tested before it is converted: PlochaHodnota is applied to accepted text
            // alone, and refused text stays in the box for correction.
            if (!PlochaPlatna(Box->text()))
                return false;
            // Blank text is not rewritten, so an unknown area does not turn into a number.
            if (!Box->text().trimmed().isEmpty())
                Box->setText(PlochaText(PlochaHodnota(Box->text())));
            return true;
        },
        [] { RefuseValue(QStringLiteral("Musí být zadána platná číselná hodnota !")); });
}

// Fills m_Datum, which PlatiOd, PlatiDo and setPlati dereference without a test, so a dialog with
// dates has to call this before any of them.
QGroupBox* cEvidenceDialog::BuildPlati()
{
    auto* frame = new QGroupBox(QStringLiteral("Platí"), this);
    frame->setObjectName(QStringLiteral("Frame2"));
    auto* grid = new QGridLayout(frame);
    const QString labels[] = {QStringLiteral("od:"), QStringLiteral("do:")};
    for (int i = 0; i < 2; ++i) {
        m_Datum[i] = NewDateBox(frame, QStringLiteral("txtDatum%1").arg(i));
        m_Datum[i]->setFixedWidth(95);
        grid->addWidget(new QLabel(labels[i], frame), i, 0);
        grid->addWidget(m_Datum[i], i, 1);
    }
    // The empty third row takes the spare height and keeps both date rows at the top.
    grid->setRowStretch(2, 1);
    return frame;
}

QLabel* cEvidenceDialog::BuildPoznamkaLabel()
{
    return new QLabel(QStringLiteral("Poznámka:"), this);
}

QPlainTextEdit* cEvidenceDialog::BuildPoznamka()
{
    m_Poznamka = new QPlainTextEdit(this);
    m_Poznamka->setObjectName(QStringLiteral("txtPoznamka"));
    // By default Tab would be typed into a plain text editor; here it moves to the next control.
    m_Poznamka->setTabChangesFocus(true);
    cFieldKeys::Install(m_Poznamka, cFieldKeys::Mode::Text);
    return m_Poznamka;
}

QString cEvidenceDialog::Poznamka() const
{
    return m_Poznamka ? m_Poznamka->toPlainText() : QString();
}

// Whitespace counts as text: a note of one space is stored, and an empty one gives an empty
// variant.
QVariant cEvidenceDialog::PoznamkaHodnota() const
{
    const QString text = Poznamka();
    return text.isEmpty() ? QVariant() : QVariant(text);
}

// Needs a note box, from BuildPoznamka or setPoznamkaBox; Poznamka() by contrast returns an empty
// text without one.
void cEvidenceDialog::setPoznamka(const QVariant& value)
{
    m_Poznamka->setPlainText(vb::isNull(value) || !value.isValid() ? QString() : value.toString());
}

QVariant cEvidenceDialog::PlatiOd() const
{
    return DatumHodnota(m_Datum[0]->Text());
}

QVariant cEvidenceDialog::PlatiDo() const
{
    return DatumHodnota(m_Datum[1]->Text());
}

void cEvidenceDialog::setPlati(const QVariant& Od, const QVariant& Do)
{
    m_Datum[0]->setText(DatumText(Od));
    m_Datum[1]->setText(DatumText(Do));
}
