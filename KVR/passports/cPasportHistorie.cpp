/*
 * An attribute code leads through the table of history windows to a window that is either already
 * open for the unit or newly created. A new window receives its key first, then the card's live
 * collections through the attribute's branch, and is loaded and shown only after that, because
 * loading works on what was handed over. Bathroom, toilet and heating leave this path early and go
 * by the record ID alone. Asking for the base rent can turn into opening the rooms instead, which
 * re-enters the same opener with another code.
 */
#include "KVR/passports/cPasportHistorie.h"

#include "KVR/helpers/modStartup.h"
#include "KVR/passports/IPasportHistorie.h"
#include "KVR/passports/frmPasportJednotky.h"
#include "KVR/passports/modPasportKarta.h"
#include "KVR/shell/IMainWindow.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVR/shell/cMultiForms.h"
#include "KVR/storage/DataFilesLog.h"
#include "KVRControls/controls/ucTextBox.h"
#include "KVRZaklad/passports/PasportUnitRecord.h"
#include "KVRZaklad/passports/cPasport.h"
#include "KVRZaklad/passports/cPasportBytu.h"
#include "KVRZaklad/passports/cPasportDomu.h"
#include "KVRZaklad/persons/cFormaNajemneho.h"
#include "KVRZaklad/persons/cNajemce.h"
#include "KVRZaklad/persons/cPocetObyvatel.h"
#include "KVRZaklad/persons/cVztahNajemceKBytu.h"
#include "KVRZaklad/rent/cNajemZakladni.h"
#include "KVRZaklad/rent/cNajemne.h"
#include "KVRZaklad/rent/cNajemneSlevy.h"
#include "KVRZaklad/units/cKategorie.h"
#include "KVRZaklad/units/cMajetkovaSkupina.h"
#include "KVRZaklad/units/cMistnosti.h"
#include "KVRZaklad/units/cVybaveniBytu.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/widgets/cursor/cBusyCursor.h"

#include <QWidget>

using modPasportJednotky::enmEditor;

cPasportHistorie::cPasportHistorie(frmPasportJednotky& Card) : m_Card(Card) {}

bool cPasportHistorie::NejdriveMistnosti()
{
    // A numeric floor area means the rooms are known, so nothing is asked. With an empty or
    // non-numeric text the user decides: No returns false and the base rent opens anyway, Yes
    // opens the rooms and returns true so that the caller stops.
    if (vb::IsNumeric(QVariant(m_Card.txtPlocha[1]->Text())))
        return false;
    if (prompt::msgBox(QStringLiteral("Nejsou zadány místnosti bytu! Zadat nejdříve místnosti?"), prompt::Buttons::YesNo,
                       prompt::Icon::Question, QStringLiteral("Místnosti bytu"))
        != prompt::Answer::Yes)
        return false;
    Otevri(enmEditor::Mistnosti);
    return true;
}

void cPasportHistorie::Otevri(enmEditor Editor)
{
    // The table row depends on whether the unit is a flat; an attribute without a row for that
    // kind of unit ends here silently.
    const auto okno = modPasportJednotky::HistorieOkna(Editor, m_Card.m_Byt);
    if (!okno)
        return;
    // The body reports false when the window is not available or its data fail to load; opening
    // the rooms instead of the base rent counts as success.
    datafiles::Trap(m_Card.Zdroj(okno->Clen.toLatin1().constData()), false, [&] {
        if (Editor == enmEditor::ZakladniNajemne && NejdriveMistnosti())
            return true;
        if (Editor == enmEditor::Koupelna || Editor == enmEditor::Klozet || Editor == enmEditor::Vytapeni) {
            OtevriEvidenci(*okno);
            return true;
        }
        const QString ident = QString::number(m_Card.m_RecordID);
        IMainWindow& main = m_Card.m_Main;
        // This key, the one set on the window and the one given to ShowChild are built from the
        // same two parts. If they differed, a second activation would not find the open window and
        // would create a duplicate.
        if (QWidget* open = main.MultiForms().Item(cMultiForms::MakeKey(okno->Klic, ident))) {
            modPasportKarta::BringForward(open);
            return true;
        }
        const cBusyCursor busy(&m_Card);
        cCommandRegistry& registry = cCommandRegistry::instance();
        const cCommandName name = cmd::Find(okno->Okno);
        QWidget* window = registry.Contains(name) ? registry.Create(name, main) : nullptr;
        // The cast gives null both for a missing window and for one of another type; the delete
        // below covers both, as deleting null does nothing.
        auto* historie = dynamic_cast<IPasportHistorie*>(window);
        if (!historie) {
            delete window;
            modStartup::ShowNotAvailable();
            return false;
        }
        historie->setMultiFormID(cMultiForms::MakeKey(okno->Klic, ident));
        // The collections must be handed over before LoadData.
        Predej(Editor, *historie, *window, okno->Titulek + m_Card.windowTitle());
        // An attribute whose table row has no error text is shown without calling LoadData here. A
        // failed load discards the window before the message, so it is not shown at all.
        if (!okno->Chyba.isEmpty() && !historie->LoadData()) {
            delete window;
            prompt::msgBox(okno->Chyba, prompt::Buttons::Ok, prompt::Icon::Exclamation, QStringLiteral("Chyba"));
            return false;
        }
        modPasportKarta::ShowChild(main, window, okno->Klic, ident);
        return true;
    }, true);
}

void cPasportHistorie::OtevriEvidenci(const modPasportJednotky::Historie& Okno)
{
    modPasportKarta::OtevriEvidenci(m_Card.m_Main, &m_Card, cmd::Find(Okno.Okno), Okno.Klic, QString::number(m_Card.m_RecordID),
                                    m_Card.m_RecordID, Okno.Titulek + m_Card.windowTitle(), Okno.Chyba, {});
}

void cPasportHistorie::Predej(enmEditor Editor, IPasportHistorie& Window, QWidget& Widget, const QString& Caption)
{
    cPasport& pasport = *m_Card.m_Pasport;
    PasportUnitRecord& jednotka = *m_Card.m_Jednotka;
    // Null when the unit is not a flat. The branches that read through byt therefore need a flat,
    // while those using jednotka or pasport work for other units too.
    auto* byt = dynamic_cast<cPasportBytu*>(&jednotka);
    // Some branches set the title before the collection and others after it, so this is called in
    // each branch rather than once for all.
    const auto caption = [&] { Widget.setWindowTitle(Caption); };
    switch (Editor) {
    case enmEditor::Najemce:
        caption();
        Window.setNajemce(pasport.NajemceObj());
        break;
    case enmEditor::Kategorie:
        Window.setKategorie(byt->Kategorie());
        caption();
        break;
    case enmEditor::FormaNajemneho:
        Window.setFormaNajemneho(byt->FormaNajemneho());
        caption();
        break;
    case enmEditor::Predpis:
        caption();
        Window.setNajemne(jednotka.Najemne());
        break;
    case enmEditor::ZakladniNajemne:
        Window.setNajemZakladni(byt->NajemZakladni());
        // The base rent window needs the rooms as well as the rent, which is why the opener offers
        // to enter them first.
        Window.setMistnosti(jednotka.Mistnosti());
        caption();
        break;
    case enmEditor::Slevy:
        Window.setNajemneSlevy(byt->NajemneSlevy());
        caption();
        break;
    case enmEditor::Obyvatele:
        Window.setPocetObyvatel(pasport.PocetObyvatel());
        caption();
        Window.setPasportCaption(m_Card.windowTitle());
        // Set only for a unit that is not a flat; a flat leaves the window's own default.
        if (!m_Card.m_Byt)
            Window.setPasportNebyt(true);
        break;
    case enmEditor::Vybaveni:
        Window.setVybaveniBytu(byt->VybaveniBytu());
        caption();
        break;
    case enmEditor::Mistnosti:
        Window.setMistnosti(jednotka.Mistnosti());
        caption();
        break;
    case enmEditor::Vztah:
        Window.setVztahNajemce(jednotka.VztahNajemceKBytu());
        caption();
        break;
    case enmEditor::MajetkovaSkupina: {
        caption();
        Window.setSkupiny(pasport.MajetkovaSkupinaObj());
        Window.setCisloObjektu(modPasportJednotky::CisloObjektu(m_Card.CisloJednotky()));
        const auto dum = m_Card.PasportDomu();
        // Without a building the number falls back to three zeros, so the window still gets a
        // value.
        Window.setCisloDomu(dum ? modPasportJednotky::CisloDomu(dum->CisloDomu()) : QStringLiteral("000"));
        // The next use reads the building again.
        m_Card.m_PasportDomu.reset();
        break;
    }
    default: break;
    }
}
