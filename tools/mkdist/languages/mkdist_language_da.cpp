// Danish, in Windows-1252, for mkdist init --language da.
#include "../mkdist_languages.h"

// Holds the Danish messages, captions and button labels for setup and removal, followed by a count
// for the table and the licence text. The damage messages form two layers: FieldDamagedText has
// the full stop and a single %1, while the volume, image and stream texts are fragments without a
// stop, worded to fill it. With a file a.dat of 900 bytes where 1000 were expected, the two join
// as "Installationsfilerne er beskadigede: a.dat er på 900 byte, men burde være på 1000." A full
// stop added to a fragment would therefore appear twice in the joined sentence.
extern const TTranslation DanishTexts[] = {
    {FieldBannerTitle, "Installation af Glimmerix"},
    {FieldConfirmExitText, "Vil du virkelig afslutte installationsprogrammet?"},
    {FieldAbortedText, "Installationen er blevet afbrudt."},
    {FieldWrongDiskText, "Dette er ikke den rigtige diskette.\nIndsæt den rigtige diskette, og tryk på Enter"},
    {FieldSuccessText, "Glimmerix er blevet installeret uden fejl.\n\nVil du starte "},
    {FieldMainText, "Angiv det drev og den mappe, hvor Glimmerix skal installeres. Tryk blot på ENTER for at bruge "
                   "det foreslåede drev og den foreslåede mappe."},
    {FieldLicenseNote, "Du skal acceptere licensaftalen ovenfor for at installere og bruge Glimmerix. Hvis du ikke "
                      "accepterer den, skal du klikke på Afslut."},
    {FieldIProgressText, "Filerne til Glimmerix installeres."},
    {FieldProgressText, "Filerne til Glimmerix pakkes ud:"},
    {FieldGroupText, "Angiv navnet på den programgruppe, som Glimmerix skal bruge. Tryk blot på ENTER for at bruge"
                    " det foreslåede navn."},
    {FieldMainCaption, "Destinationsmappe"},
    {FieldLicenseCaption, "Licensaftale"},
    {FieldProgressCaption, "Vent venligst..."},
    {FieldGroupCaption, "Programgruppe"},
    {FieldOkButton, "OK"},
    {FieldCancelButton, "Annuller"},
    {FieldAgreeButton, "Accepter"},
    {FieldExitButton, "Afslut"},
    {FieldLicenseHeading, "VIGTIGT: Læs venligst følgende licensaftale"},
    {FieldDisk2Prompt, "Indsæt diskette nummer 2"},
    {FieldDisk3Prompt, "Indsæt diskette nummer 3"},
    {FieldExitCaption, "Afslut %1"},
    {FieldDiskSpaceText, "Disken er fuld: installationen skal bruge %1 byte på destinationsdrevet, %2 er ledige"},
    {FieldDamagedText, "Installationsfilerne er beskadigede: %1."},
    {FieldErrorCaption, "Programfejl"},
    {FieldVolumeSizeText, "%1 er på %2 byte, men burde være på %3"},
    {FieldVolumeCrcText, "%1 har CRC %2, men burde have %3"},
    {FieldVolumeDigestText, "%1 er ikke den oprindelige fil til denne installation (dens SHA-256 er anderledes)"},
    {FieldImageSizeText, "filerne pakkes ud til %1 byte, men billedet burde være på %2"},
    {FieldImageCrcText, "det udpakkede billede har CRC %1, men burde have %2"},
    {FieldImageDigestText, "det udpakkede billede er ikke det oprindelige (dets SHA-256 er anderledes)"},
    {FieldStreamEndText, "filerne slutter, før billedets %1 byte er pakket ud"},
    {FieldUninstallCaption, "Afinstaller %1"},
    {FieldUninstallQuestion, "Vil du fjerne %1 og alle dets filer?"},
    {FieldUninstallRunningText, "%1 kører. Luk programmet, og klik derefter på Prøv igen (Annuller fjerner intet)."},
    {FieldUninstallNothingText, "Der er intet tilbage af %1 at fjerne."},
    {FieldUninstalledText, "%1 er fjernet."},
    {FieldUninstallPartlyText, "%1 kunne ikke fjernes helt."},
    {FieldRemovedHeading, "Fjernet:"},
    {FieldKeptHeading, "Beholdt:"},
    {FieldFailedHeading, "Kunne ikke fjernes:"},
    {FieldChangedFileText, "%1 (ændret siden installationen)"},
    {FieldAddedFileText, "%1 (ikke installeret af installationsprogrammet)"},
    {FieldShortcutText, "genvejen %1 i menuen Programmer"},
    {FieldEntryText, "posten på listen over installerede programmer"},
    {FieldOtherEntryText, "posten på listen over programmer (den angiver et andet afinstallationsprogram: %1)"},
    {FieldLaterRemovalText, "%1, ved næste start af Windows"},
};
// The empty brackets let the compiler size DanishTexts by its rows, 47 here, and the comma after
// the last row adds no element. Leaving out a row is therefore no compile error: the table simply
// becomes 46 long and that field has no Danish text in it. The five language tables hold the same
// 47 fields in the same order, which makes a gap easy to spot side by side. Each row names its own
// field, so a text stays with its field when rows move. In FieldGroupText the joining space opens
// the second literal instead of closing the first.
DEFINE_LANGUAGE_FILE_COUNT(Danish);

// The introduction promises that nothing is installed when the user picks Afslut, so this text has
// to be shown and answered before setup writes its first file. Accepter and Afslut are the labels
// in FieldAgreeButton and FieldExitButton, and FieldLicenseNote repeats Afslut, so these places
// change together. The note also speaks of the agreement above it, which holds only while the
// licence is displayed over the note. The inward-pointing quotation marks and the accented én are
// part of Windows-1252. The ninety-day term is written as halvfems, so it must be changed as a
// word, not as digits.
extern const char DanishLicense[] =
    "LICENSAFTALE FOR SOFTWAREN GLIMMERIX\n"
    "\n"
    "Læs denne aftale omhyggeligt, før du installerer Glimmerix. Ved at vælge »Accepter« accepterer du dens vilkår; "
    "hvis du ikke accepterer dem, skal du vælge »Afslut«, og intet bliver installeret.\n"
    "\n"
    "------------------------------------------------------------\n"
    "\n"
    "1. TILDELING AF LICENS\n"
    "\n"
    "Glimmerix Software Ltd. giver dig en ikke-eksklusiv licens til at installere og bruge én kopi af Glimmerix på "
    "én computer ad gangen. Du må lave én kopi af softwaren som sikkerhedskopi, forudsat at kopien bærer alle "
    "meddelelser fra originalen. Du må ikke udleje, lease eller udlåne softwaren, og du må ikke overdrage den til "
    "en anden person undtagen sammen med denne aftale og alle de kopier, du har.\n"
    "\n"
    "2. OPHAVSRET\n"
    "\n"
    "Softwaren, dens dokumentation og de billeder og tekster, der følger med den, ejes af Glimmerix Software Ltd. "
    "og er beskyttet af lovgivningen om ophavsret og internationale traktater. Du må ikke fjerne eller ændre nogen "
    "meddelelse om ophavsret, og du må ikke foretage reverse engineering af, dekompilere eller disassemblere "
    "softwaren, undtagen i det omfang den lov, der gælder for dig, udtrykkeligt tillader det trods denne "
    "begrænsning.\n"
    "\n"
    "3. BEGRÆNSET GARANTI\n"
    "\n"
    "Glimmerix Software Ltd. garanterer, at installationsdisketterne er fri for materiale- og fabrikationsfejl i "
    "halvfems dage fra købsdatoen. Herudover leveres softwaren, som den er, uden nogen form for garanti, hverken "
    "udtrykkelig eller underforstået, herunder garantier for salgbarhed og egnethed til et bestemt formål. Hele "
    "risikoen med hensyn til softwarens resultater og ydeevne ligger hos dig.\n"
    "\n"
    "4. ANSVARSBEGRÆNSNING\n"
    "\n"
    "Glimmerix Software Ltd. og dets leverandører er under ingen omstændigheder ansvarlige for nogen form for "
    "skader, herunder tabt fortjeneste, tabte data eller driftsafbrydelse, der opstår som følge af brugen af eller "
    "manglende evne til at bruge softwaren, heller ikke selvom de er blevet gjort opmærksom på muligheden for "
    "sådanne skader. Deres samlede ansvar er begrænset til at erstatte en defekt diskette eller tilbagebetale den "
    "pris, du har betalt.\n"
    "\n"
    "5. GENERELT\n"
    "\n"
    "Denne aftale er den fulde aftale mellem dig og Glimmerix Software Ltd. om softwaren. Hvis nogen del af den "
    "ikke kan håndhæves, forbliver resten i kraft. Licensen ophører, når du destruerer alle kopier af softwaren "
    "eller ikke overholder disse vilkår.\n";
