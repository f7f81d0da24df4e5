// Lithuanian, in Windows-1257: what mkdist init --language lt writes.
#include "../mkdist_languages.h"

extern const TTranslation LithuanianTexts[] = {
    {FieldBannerTitle, "Programos Glimmerix diegimas"},
    {FieldConfirmExitText, "Ar tikrai norite baigti diegimo programos darbą?"},
    {FieldAbortedText, "Diegimas nutrauktas."},
    {FieldWrongDiskText, "Tai ne tas diskelis.\nĮdėkite tinkamą diskelį ir paspauskite Enter"},
    {FieldSuccessText, "Programa Glimmerix sėkmingai įdiegta.\n\nAr norite dabar paleisti programą "},
    {FieldMainText, "Nurodykite diską ir aplanką, į kurį norite įdiegti programą Glimmerix. Norėdami priimti siūlomą "
                    "diską ir aplanką, tiesiog paspauskite ENTER."},
    {FieldLicenseNote, "Kad įdiegtumėte ir naudotumėte Glimmerix, turite sutikti su aukščiau pateikta licencijos "
                       "sutartimi. Jei nesutinkate, spustelėkite Išeiti."},
    {FieldIProgressText, "Diegiami programos Glimmerix failai."},
    {FieldProgressText, "Išpakuojami programos Glimmerix failai:"},
    {FieldGroupText, "Įveskite programų grupės, kurią naudos Glimmerix, pavadinimą. Norėdami priimti siūlomą "
                     "pavadinimą, tiesiog paspauskite ENTER."},
    {FieldMainCaption, "Paskirties aplankas"},
    {FieldLicenseCaption, "Licencijos sutartis"},
    {FieldProgressCaption, "Palaukite..."},
    {FieldGroupCaption, "Programų grupė"},
    {FieldOkButton, "Gerai"},
    {FieldCancelButton, "Atšaukti"},
    {FieldAgreeButton, "Sutinku"},
    {FieldExitButton, "Išeiti"},
    {FieldLicenseHeading, "SVARBU: perskaitykite toliau pateiktą licencijos sutartį"},
    {FieldDisk2Prompt, "Įdėkite diskelį Nr. 2"},
    {FieldDisk3Prompt, "Įdėkite diskelį Nr. 3"},
    {FieldExitCaption, "Išeiti iš %1"},
    {FieldDiskSpaceText, "Diskas pilnas: diegimui paskirties diske reikia %1 baitų, laisva %2"},
    {FieldDamagedText, "Diegimo failai sugadinti: %1."},
    {FieldErrorCaption, "Programos klaida"},
    {FieldVolumeSizeText, "%1 dydis yra %2 baitų, o turėtų būti %3"},
    {FieldVolumeCrcText, "%1 CRC yra %2, o turėtų būti %3"},
    {FieldVolumeDigestText, "%1 nėra failas, iš kurio sukurtas šis diegimas (jo SHA-256 skiriasi)"},
    {FieldImageSizeText, "išpakuoti failai sudaro %1 baitų, o atvaizdas turėtų būti %2"},
    {FieldImageCrcText, "išpakuoto atvaizdo CRC yra %1, o turėtų būti %2"},
    {FieldImageDigestText, "išpakuotas atvaizdas nėra tas, iš kurio sukurtas šis diegimas (jo SHA-256 skiriasi)"},
    {FieldStreamEndText, "failai baigiasi prieš išpakuojant %1 atvaizdo baitų"},
    {FieldUninstallCaption, "%1 šalinimas"},
    {FieldUninstallQuestion, "Pašalinti %1 ir visus jo failus?"},
    {FieldUninstallRunningText, "%1 veikia. Uždarykite jį ir spustelėkite Kartoti (Atšaukti nieko nepašalina)."},
    {FieldUninstallNothingText, "Iš %1 nebeliko ko šalinti."},
    {FieldUninstalledText, "%1 pašalintas."},
    {FieldUninstallPartlyText, "%1 nepavyko pašalinti visiškai."},
    {FieldRemovedHeading, "Pašalinta:"},
    {FieldKeptHeading, "Palikta:"},
    {FieldFailedHeading, "Nepavyko pašalinti:"},
    {FieldChangedFileText, "%1 (pakeistas po įdiegimo)"},
    {FieldAddedFileText, "%1 (įdiegtas ne diegimo programos)"},
    {FieldShortcutText, "nuoroda %1 meniu Programos"},
    {FieldEntryText, "įrašas įdiegtų programų sąraše"},
    {FieldOtherEntryText, "įrašas programų sąraše (jis nurodo kitą šalinimo programą: %1)"},
    {FieldLaterRemovalText, "%1, kitą kartą paleidus Windows"},
};
DEFINE_LANGUAGE_FILE_COUNT(Lithuanian);

extern const char LithuanianLicense[] =
    "PROGRAMINĖS ĮRANGOS GLIMMERIX LICENCIJOS SUTARTIS\n"
    "\n"
    "Prieš diegdami Glimmerix, atidžiai perskaitykite šią sutartį. Pasirinkę „Sutinku“, sutinkate su jos sąlygomis; "
    "jei su jomis nesutinkate, pasirinkite „Išeiti“ ir nieko nebus įdiegta.\n"
    "\n"
    "------------------------------------------------------------\n"
    "\n"
    "1. LICENCIJOS SUTEIKIMAS\n"
    "\n"
    "Glimmerix Software Ltd. suteikia jums neišimtinę licenciją įdiegti ir naudoti vieną programos Glimmerix kopiją "
    "viename kompiuteryje vienu metu. Galite padaryti vieną atsarginę programinės įrangos kopiją, jei joje yra visi "
    "originalo pranešimai. Negalite programinės įrangos nuomoti, lizinguoti ar skolinti ir negalite jos perduoti "
    "kitam asmeniui, nebent kartu su šia sutartimi ir visomis turimomis kopijomis.\n"
    "\n"
    "2. AUTORIŲ TEISĖS\n"
    "\n"
    "Programinė įranga, jos dokumentacija ir kartu pateikiami paveikslėliai bei tekstai priklauso Glimmerix Software "
    "Ltd. ir yra saugomi autorių teisių įstatymų bei tarptautinių sutarčių. Negalite pašalinti ar pakeisti jokio "
    "pranešimo apie autorių teises ir negalite programinei įrangai taikyti atvirkštinės inžinerijos, jos "
    "dekompiliuoti ar išskaidyti, išskyrus atvejus, kai jums taikoma teisė tai aiškiai leidžia nepaisant šio "
    "apribojimo.\n"
    "\n"
    "3. RIBOTOJI GARANTIJA\n"
    "\n"
    "Glimmerix Software Ltd. garantuoja, kad platinimo diskeliai devyniasdešimt dienų nuo pirkimo datos neturės "
    "medžiagų ir gamybos defektų. Be šios garantijos, programinė įranga teikiama tokia, kokia yra, be jokių aiškiai "
    "išreikštų ar numanomų garantijų, įskaitant tinkamumo prekybai ir tinkamumo konkrečiam tikslui garantijas. Visą "
    "riziką dėl programinės įrangos rezultatų ir veikimo prisiimate jūs.\n"
    "\n"
    "4. ATSAKOMYBĖS APRIBOJIMAS\n"
    "\n"
    "Jokiu atveju Glimmerix Software Ltd. ar jos tiekėjai neatsako už jokią žalą, įskaitant prarastą pelną, "
    "prarastus duomenis ar veiklos sutrikimą, atsiradusią dėl programinės įrangos naudojimo ar negalėjimo ja "
    "naudotis, net jei jie buvo įspėti apie tokios žalos galimybę. Visa jų atsakomybė apsiriboja brokuoto diskelio "
    "pakeitimu arba sumokėtos kainos grąžinimu.\n"
    "\n"
    "5. BENDROSIOS NUOSTATOS\n"
    "\n"
    "Ši sutartis yra visas jūsų ir Glimmerix Software Ltd. susitarimas dėl programinės įrangos. Jei kuri nors jos "
    "dalis pripažįstama neįgyvendinama, likusi dalis lieka galioti. Licencija baigiasi, kai sunaikinate visas "
    "programinės įrangos kopijas arba nesilaikote šių sąlygų.\n";
