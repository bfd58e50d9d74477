#pragma once
// The toolbar of the settlement lists (the settlements and the closings): the same keys and
// tooltips in both, their actions the window's own.
#include "KVR/windowparts/cListFrame.h"

#include <initializer_list>

namespace VyuctovaniTlacitka {

// Hands the buttons to the window's AddButtons (protected, hence the call back).
template <class Add>
void Pridej(Add&& add)
{
    add(std::initializer_list<cListFrame::Button>{{"NEW", "Vytvořit nové vyúčtování"},
                                                  {"EDIT", "Úprava zpracovaného vyúčtování"},
                                                  {"", ""},
                                                  {"PREVIEW", "Náhled tiskové sestavy"},
                                                  {"PRINT", "Tisk"},
                                                  {"", ""},
                                                  {"FIND", "Vyhledávání"},
                                                  {"SORTASC", "Vzestupné setřídění"},
                                                  {"SORTDESC", "Sestupné setřídění"},
                                                  {"SORTDEL", "Zruš setřídění"},
                                                  {"", ""},
                                                  {"FILTER", "Zapni/vypni filtr"},
                                                  {"FILTEREDIT", "Nastavení výběrových podmínek"},
                                                  {"FILTERSELECT", "Výběr podle aktuálního pole"},
                                                  {"", ""},
                                                  {"DELETE", "Odstranění zpracovaného vyúčtování"},
                                                  {"", ""},
                                                  {"HELP", "Zobrazení nápovědy"}});
}

} // namespace VyuctovaniTlacitka
