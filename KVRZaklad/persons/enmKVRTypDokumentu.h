#pragma once
// The kinds of documents of the document register.
enum enmKVRTypDokumentu {
    kvrDokumentyTypDokumentu_Text = 1,
    kvrDokumentyTypDokumentu_Tabulka = 2,
    kvrDokumentyTypDokumentu_Obrazky = 3,
    kvrDokumentyTypDokumentu_Vzory = 4,
};
