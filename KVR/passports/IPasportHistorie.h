#pragma once
// A history window of a flat's or a space's dated attribute as the unit cards open it: the card
// sets the window's key, its caption, then what the window needs (the very collection the
// card's passport objects hold, shared, not copied), then asks it to load. Each window
// overrides the setters it uses; the others do nothing. The window removes its key from the
// main window's register when it closes.
#include <QString>
#include <memory>

class cFormaNajemneho;
class cKategorie;
class cMajetkovaSkupina;
class cMistnosti;
class cNajemce;
class cNajemne;
class cNajemneSlevy;
class cNajemZakladni;
class cPocetObyvatel;
class cVybaveniBytu;
class cVztahNajemceKBytu;

class IPasportHistorie {
public:
    virtual ~IPasportHistorie() = default;
    virtual void setMultiFormID(const QString& value) = 0;

    // frmNajemce
    virtual void setNajemce(std::shared_ptr<cNajemce> /*value*/) { }
    // frmKategorieBytu
    virtual void setKategorie(std::shared_ptr<cKategorie> /*value*/) { }
    // frmFormaNajmu
    virtual void setFormaNajemneho(std::shared_ptr<cFormaNajemneho> /*value*/) { }
    // frmNajemne
    virtual void setNajemne(std::shared_ptr<cNajemne> /*value*/) { }
    // frmNajemneZakladni (with the flat's rooms)
    virtual void setNajemZakladni(std::shared_ptr<cNajemZakladni> /*value*/) { }
    // frmNajemneSlevy
    virtual void setNajemneSlevy(std::shared_ptr<cNajemneSlevy> /*value*/) { }
    // frmPocetObyvatel
    virtual void setPocetObyvatel(std::shared_ptr<cPocetObyvatel> /*value*/) { }
    // frmVybaveniBytu
    virtual void setVybaveniBytu(std::shared_ptr<cVybaveniBytu> /*value*/) { }
    // frmMistnosti, frmNajemneZakladni
    virtual void setMistnosti(std::shared_ptr<cMistnosti> /*value*/) { }
    // frmVztahNajemceKBytu
    virtual void setVztahNajemce(std::shared_ptr<cVztahNajemceKBytu> /*value*/) { }
    // frmMajetkovaSkupina: the assignments, the object number ("07") and the house number ("005").
    virtual void setSkupiny(std::shared_ptr<cMajetkovaSkupina> /*value*/) { }
    virtual void setCisloObjektu(const QString& /*value*/) { }
    virtual void setCisloDomu(const QString& /*value*/) { }
    // frmPocetObyvatel: the card's caption, and true from a space (no co-residents button).
    virtual void setPasportCaption(const QString& /*value*/) { }
    virtual void setPasportNebyt(bool /*value*/) { }

    // Reads the history; false when it cannot. The windows that load when handed their
    // collection keep the default.
    virtual bool LoadData() { return true; }
};
