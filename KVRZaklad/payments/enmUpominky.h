#pragma once
// Settings of the reminders build: which prescriptions, the amount condition, the penalty.
enum enmUpominkyVyber {
    kvrUpominkyVyber_StarsiNez = 1,
    kvrUpominkyVyber_VsechnyPredpisy = 2,
    kvrUpominkyVyber_DleObjektu = 3,
};

enum enmUpominkyPodminka {
    kvrUpominkyPodminka_VsechnyNedoplatky = 1,
    kvrUpominkyPodminka_NedoplatkyZaObjekt = 2,
    kvrUpominkyPodminka_NedoplatkyJednotlive = 3,
};

enum enmUpominkyPenale {
    kvrUpominkyPenale_Nevypocitavat = 1,
    kvrUpominkyPenale_Promile = 2,
    kvrUpominkyPenale_PevnaCast = 3,
};
