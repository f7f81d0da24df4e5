// Finnish, in Windows-1252, for mkdist init --language fi. The product's name stays as it is in every case
// the sentence needs, so it stands where Finnish leaves it uninflected: before a hyphen, as the subject, as
// the object of the passive.
#include "../mkdist_languages.h"

// Gives setup and removal their Finnish texts, with a count for the table and the licence after
// it. A value put in for a marker cannot take a Finnish case ending, so a noun before it carries
// the ending instead: tiedoston %1, Ohjelmasta %1, Ohjelmaa %1. Lopeta %1 and Poista %1 are
// commands whose object keeps its basic form, so they need no such noun. Byte counts are followed
// by tavua, the partitive singular used after numbers above one, so 2 and 5000 both read
// correctly. A reworded text must keep the marker in a place that needs no ending.
extern const TTranslation FinnishTexts[] = {
    {FieldBannerTitle, "Glimmerix-asennus"},
    {FieldConfirmExitText, "Haluatko varmasti lopettaa asennusohjelman?"},
    {FieldAbortedText, "Asennus keskeytettiin."},
    {FieldWrongDiskText, "Tämä ei ole oikea levyke.\nAseta oikea levyke asemaan ja paina Enter"},
    {FieldSuccessText, "Glimmerix on asennettu onnistuneesti.\n\nKäynnistetäänkö nyt "},
    {FieldMainText, "Anna asema ja kansio, johon Glimmerix asennetaan. Jos haluat käyttää ehdotettua asemaa ja "
                   "kansiota, paina vain ENTER."},
    {FieldLicenseNote, "Jotta voit asentaa ja käyttää Glimmerix-ohjelmaa, sinun on hyväksyttävä yllä oleva "
                      "käyttöoikeussopimus. Jos et hyväksy sitä, napsauta Lopeta."},
    {FieldIProgressText, "Glimmerix-tiedostoja asennetaan."},
    {FieldProgressText, "Glimmerix-tiedostoja puretaan:"},
    {FieldGroupText, "Anna sen ohjelmaryhmän nimi, jota Glimmerix käyttää. Jos haluat käyttää ehdotettua nimeä, "
                    "paina vain ENTER."},
    {FieldMainCaption, "Kohdekansio"},
    {FieldLicenseCaption, "Käyttöoikeussopimus"},
    {FieldProgressCaption, "Odota hetki..."},
    {FieldGroupCaption, "Ohjelmaryhmä"},
    {FieldOkButton, "OK"},
    {FieldCancelButton, "Peruuta"},
    {FieldAgreeButton, "Hyväksyn"},
    {FieldExitButton, "Lopeta"},
    {FieldLicenseHeading, "TÄRKEÄÄ: Lue seuraava käyttöoikeussopimus"},
    {FieldDisk2Prompt, "Aseta levyke numero 2"},
    {FieldDisk3Prompt, "Aseta levyke numero 3"},
    {FieldExitCaption, "Lopeta %1"},
    {FieldDiskSpaceText, "Levy täynnä: asennus tarvitsee kohdeasemalta %1 tavua, vapaana on %2"},
    {FieldDamagedText, "Asennustiedostot ovat vahingoittuneet: %1."},
    {FieldErrorCaption, "Sovellusvirhe"},
    {FieldVolumeSizeText, "tiedoston %1 koko on %2 tavua, mutta sen pitäisi olla %3"},
    {FieldVolumeCrcText, "tiedoston %1 CRC on %2, mutta sen pitäisi olla %3"},
    {FieldVolumeDigestText, "%1 ei ole tämän asennuksen alkuperäinen tiedosto (sen SHA-256 on eri)"},
    {FieldImageSizeText, "tiedostoista purkautuu %1 tavua, mutta aineiston pitäisi olla %2"},
    {FieldImageCrcText, "puretun aineiston CRC on %1, mutta sen pitäisi olla %2"},
    {FieldImageDigestText, "purettu aineisto ei ole alkuperäinen (sen SHA-256 on eri)"},
    {FieldStreamEndText, "tiedostot loppuvat ennen kuin aineiston %1 tavua on purettu"},
    {FieldUninstallCaption, "Poista %1"},
    {FieldUninstallQuestion, "Poistetaanko %1 ja kaikki sen tiedostot?"},
    {FieldUninstallRunningText, "%1 on käynnissä. Sulje se ja valitse sitten Yritä uudelleen (Peruuta ei poista mitään)."},
    {FieldUninstallNothingText, "Ohjelmasta %1 ei ole enää mitään poistettavaa."},
    {FieldUninstalledText, "%1 on poistettu."},
    {FieldUninstallPartlyText, "Ohjelmaa %1 ei voitu poistaa kokonaan."},
    {FieldRemovedHeading, "Poistettu:"},
    {FieldKeptHeading, "Säilytetty:"},
    {FieldFailedHeading, "Ei voitu poistaa:"},
    {FieldChangedFileText, "%1 (muutettu asennuksen jälkeen)"},
    {FieldAddedFileText, "%1 (ei asennusohjelman asentama)"},
    {FieldShortcutText, "pikakuvake %1 Ohjelmat-valikossa"},
    {FieldEntryText, "merkintä asennettujen ohjelmien luettelossa"},
    {FieldOtherEntryText, "merkintä ohjelmaluettelossa (se viittaa toiseen poisto-ohjelmaan: %1)"},
    {FieldLaterRemovalText, "%1, kun Windows käynnistyy seuraavan kerran"},
};
// Dividing the size of FinnishTexts by the size of one row gives 47, and the result does not
// depend on how large a pointer or a field number is on the target. FieldMainText,
// FieldLicenseNote and FieldGroupText each consist of two adjacent literals that the compiler
// joins into one text. No comma may stand between them: with one, the second literal would become
// a separate initializer of the row instead of the rest of the sentence. The joining space sits
// before the closing quote of the first literal, and without it two words would run together, as
// in "asemaa jakansiota".
DEFINE_LANGUAGE_FILE_COUNT(Finnish);

// The product's name is joined by a hyphen to ohjelmisto, and the case ending falls on that second
// word. The company's name does take an ending where the sentence needs the genitive, written
// after a colon as Ltd:n, but stays plain as the subject that opens sections 1, 3 and 4. Both ends
// of a quotation use the same mark, which is normal in Finnish, so the opening one is no slip. The
// quoted words match FieldAgreeButton and FieldExitButton and must follow them if they change. The
// warranty term appears as yhdeksänkymmenen, in words and already inflected, so another number
// needs its genitive too.
extern const char FinnishLicense[] =
    "GLIMMERIX-OHJELMISTON KÄYTTÖOIKEUSSOPIMUS\n"
    "\n"
    "Lue tämä sopimus huolellisesti ennen kuin asennat Glimmerix-ohjelmiston. Valitsemalla ”Hyväksyn” hyväksyt sen "
    "ehdot; jos et hyväksy niitä, valitse ”Lopeta”, jolloin mitään ei asenneta.\n"
    "\n"
    "------------------------------------------------------------\n"
    "\n"
    "1. KÄYTTÖOIKEUDEN MYÖNTÄMINEN\n"
    "\n"
    "Glimmerix Software Ltd. myöntää sinulle ei-yksinomaisen käyttöoikeuden asentaa ja käyttää yhtä "
    "Glimmerix-ohjelmiston kopiota yhdessä tietokoneessa kerrallaan. Saat tehdä ohjelmistosta yhden varmuuskopion "
    "edellyttäen, että kopiossa on kaikki alkuperäiskappaleen ilmoitukset. Et saa vuokrata, liisata tai lainata "
    "ohjelmistoa etkä luovuttaa sitä toiselle henkilölle muuten kuin yhdessä tämän sopimuksen ja kaikkien "
    "hallussasi olevien kopioiden kanssa.\n"
    "\n"
    "2. TEKIJÄNOIKEUS\n"
    "\n"
    "Ohjelmisto, sen dokumentaatio sekä sen mukana tulevat kuvat ja tekstit ovat Glimmerix Software Ltd:n "
    "omaisuutta, ja ne on suojattu tekijänoikeuslailla ja kansainvälisillä sopimuksilla. Et saa poistaa tai muuttaa "
    "tekijänoikeusilmoituksia, etkä saa takaisinmallintaa ohjelmistoa, kääntää sitä takaisin lähdekoodiksi tai "
    "purkaa sitä symboliselle konekielelle, paitsi siltä osin kuin sinuun sovellettava laki tästä rajoituksesta "
    "huolimatta nimenomaisesti sen sallii.\n"
    "\n"
    "3. RAJOITETTU TAKUU\n"
    "\n"
    "Glimmerix Software Ltd. takaa, että asennuslevykkeissä ei ole materiaali- eikä valmistusvikoja "
    "yhdeksänkymmenen päivän aikana ostopäivästä lukien. Muilta osin ohjelmisto toimitetaan sellaisenaan ilman "
    "minkäänlaista nimenomaista tai hiljaista takuuta, mukaan lukien takuut myyntikelpoisuudesta ja soveltuvuudesta "
    "tiettyyn tarkoitukseen. Koko riski ohjelmiston tuloksista ja suorituskyvystä on sinulla.\n"
    "\n"
    "4. VASTUUNRAJOITUS\n"
    "\n"
    "Glimmerix Software Ltd. tai sen toimittajat eivät ole missään tapauksessa vastuussa mistään vahingoista, "
    "mukaan lukien saamatta jääneet voitot, menetetyt tiedot tai liiketoiminnan keskeytyminen, jotka aiheutuvat "
    "ohjelmiston käytöstä tai siitä, ettei ohjelmistoa voida käyttää, vaikka niille olisi ilmoitettu tällaisten "
    "vahinkojen mahdollisuudesta. Niiden koko vastuu rajoittuu viallisen levykkeen vaihtamiseen tai maksamasi "
    "hinnan palauttamiseen.\n"
    "\n"
    "5. YLEISTÄ\n"
    "\n"
    "Tämä sopimus on sinun ja Glimmerix Software Ltd:n välinen koko sopimus ohjelmistosta. Jos jokin sen osa "
    "todetaan täytäntöönpanokelvottomaksi, muut osat pysyvät voimassa. Käyttöoikeus päättyy, kun hävität "
    "ohjelmiston kaikki kopiot tai et noudata näitä ehtoja.\n";
