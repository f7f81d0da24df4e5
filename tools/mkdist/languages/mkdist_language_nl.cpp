// Dutch, in Windows-1252, for mkdist init --language nl.
#include "../mkdist_languages.h"

extern const TTranslation DutchTexts[] = {
    {FieldBannerTitle, "Installatie van Glimmerix"},
    {FieldConfirmExitText, "Wilt u het installatieprogramma echt afsluiten?"},
    {FieldAbortedText, "De installatie is afgebroken."},
    {FieldWrongDiskText, "Dit is niet de juiste diskette.\nPlaats de juiste diskette en druk op Enter"},
    {FieldSuccessText, "Glimmerix is met succes geïnstalleerd.\n\nWilt u nu beginnen met "},
    {FieldMainText, "Geef het station en de map op waarin Glimmerix moet worden geïnstalleerd. Druk gewoon op "
                   "ENTER om het voorgestelde station en de voorgestelde map te accepteren."},
    {FieldLicenseNote, "U moet akkoord gaan met de licentieovereenkomst hierboven om Glimmerix te installeren en te "
                      "gebruiken. Gaat u niet akkoord, klik dan op Afsluiten."},
    {FieldIProgressText, "Glimmerix-bestanden worden geïnstalleerd."},
    {FieldProgressText, "Glimmerix-bestanden worden uitgepakt:"},
    {FieldGroupText, "Geef de naam op van de programmagroep die Glimmerix moet gebruiken. Druk gewoon op ENTER om "
                    "de voorgestelde naam te accepteren."},
    {FieldMainCaption, "Doelmap"},
    {FieldLicenseCaption, "Licentieovereenkomst"},
    {FieldProgressCaption, "Even geduld..."},
    {FieldGroupCaption, "Programmagroep"},
    {FieldOkButton, "OK"},
    {FieldCancelButton, "Annuleren"},
    {FieldAgreeButton, "Akkoord"},
    {FieldExitButton, "Afsluiten"},
    {FieldLicenseHeading, "BELANGRIJK: lees de volgende licentieovereenkomst"},
    {FieldDisk2Prompt, "Plaats diskette nummer 2"},
    {FieldDisk3Prompt, "Plaats diskette nummer 3"},
    {FieldExitCaption, "%1 afsluiten"},
    {FieldDiskSpaceText, "Schijf vol: de installatie heeft %1 bytes nodig op het doelstation, er zijn %2 vrij"},
    {FieldDamagedText, "De installatiebestanden zijn beschadigd: %1."},
    {FieldErrorCaption, "Toepassingsfout"},
    {FieldVolumeSizeText, "%1 is %2 bytes, maar zou %3 moeten zijn"},
    {FieldVolumeCrcText, "%1 heeft CRC %2, maar zou %3 moeten hebben"},
    {FieldVolumeDigestText, "%1 is niet het oorspronkelijke bestand van deze installatie (de SHA-256 wijkt af)"},
    {FieldImageSizeText, "de bestanden worden uitgepakt tot %1 bytes, het image zou %2 moeten zijn"},
    {FieldImageCrcText, "het uitgepakte image heeft CRC %1, maar zou %2 moeten hebben"},
    {FieldImageDigestText, "het uitgepakte image is niet het oorspronkelijke (de SHA-256 wijkt af)"},
    {FieldStreamEndText, "de bestanden houden op voordat de %1 bytes van het image zijn uitgepakt"},
    {FieldUninstallCaption, "%1 verwijderen"},
    {FieldUninstallQuestion, "%1 en al zijn bestanden verwijderen?"},
    {FieldUninstallRunningText, "%1 is actief. Sluit het af en klik op Opnieuw (Annuleren verwijdert niets)."},
    {FieldUninstallNothingText, "Er is niets van %1 meer te verwijderen."},
    {FieldUninstalledText, "%1 is verwijderd."},
    {FieldUninstallPartlyText, "%1 kon niet volledig worden verwijderd."},
    {FieldRemovedHeading, "Verwijderd:"},
    {FieldKeptHeading, "Bewaard:"},
    {FieldFailedHeading, "Niet verwijderd:"},
    {FieldChangedFileText, "%1 (gewijzigd sinds de installatie)"},
    {FieldAddedFileText, "%1 (niet door het installatieprogramma geïnstalleerd)"},
    {FieldShortcutText, "de snelkoppeling %1 in het menu Programma's"},
    {FieldEntryText, "de vermelding in de lijst met geïnstalleerde programma's"},
    {FieldOtherEntryText, "de vermelding in de lijst met programma's (die noemt een ander verwijderprogramma: %1)"},
    {FieldLaterRemovalText, "%1, bij de volgende start van Windows"},
};
DEFINE_LANGUAGE_FILE_COUNT(Dutch);

extern const char DutchLicense[] =
    "LICENTIEOVEREENKOMST VOOR DE SOFTWARE GLIMMERIX\n"
    "\n"
    "Lees deze overeenkomst zorgvuldig voordat u Glimmerix installeert. Door “Akkoord” te kiezen aanvaardt u de "
    "voorwaarden ervan; aanvaardt u ze niet, kies dan “Afsluiten” en er wordt niets geïnstalleerd.\n"
    "\n"
    "------------------------------------------------------------\n"
    "\n"
    "1. VERLENING VAN DE LICENTIE\n"
    "\n"
    "Glimmerix Software Ltd. verleent u een niet-exclusieve licentie om één kopie van Glimmerix op één computer "
    "tegelijk te installeren en te gebruiken. U mag één kopie van de software maken als reservekopie, mits die "
    "kopie alle vermeldingen van het origineel bevat. U mag de software niet verhuren, leasen of uitlenen, en u mag "
    "deze niet aan een ander overdragen, behalve samen met deze overeenkomst en alle kopieën die u bezit.\n"
    "\n"
    "2. AUTEURSRECHT\n"
    "\n"
    "De software, de documentatie ervan en de bijbehorende afbeeldingen en teksten zijn eigendom van Glimmerix "
    "Software Ltd. en worden beschermd door de auteurswet en internationale verdragen. U mag geen "
    "auteursrechtvermelding verwijderen of wijzigen, en u mag de software niet aan reverse engineering onderwerpen, "
    "decompileren of disassembleren, behalve voor zover het recht dat op u van toepassing is dit ondanks deze "
    "beperking uitdrukkelijk toestaat.\n"
    "\n"
    "3. BEPERKTE GARANTIE\n"
    "\n"
    "Glimmerix Software Ltd. garandeert dat de installatiediskettes gedurende negentig dagen vanaf de aankoopdatum "
    "vrij zijn van materiaal- en fabricagefouten. Verder wordt de software geleverd in de staat waarin zij "
    "verkeert, zonder enige garantie van welke aard ook, uitdrukkelijk of stilzwijgend, met inbegrip van garanties "
    "van verkoopbaarheid en geschiktheid voor een bepaald doel. Het volledige risico wat betreft de resultaten en "
    "de prestaties van de software ligt bij u.\n"
    "\n"
    "4. BEPERKING VAN AANSPRAKELIJKHEID\n"
    "\n"
    "Glimmerix Software Ltd. en haar leveranciers zijn in geen geval aansprakelijk voor enige schade, met inbegrip "
    "van gederfde winst, verloren gegevens of bedrijfsonderbreking, die voortvloeit uit het gebruik van of de "
    "onmogelijkheid tot gebruik van de software, zelfs niet als zij op de mogelijkheid van dergelijke schade zijn "
    "gewezen. Hun volledige aansprakelijkheid is beperkt tot de vervanging van een defecte diskette of de "
    "terugbetaling van de door u betaalde prijs.\n"
    "\n"
    "5. ALGEMEEN\n"
    "\n"
    "Deze overeenkomst is de volledige overeenkomst tussen u en Glimmerix Software Ltd. over de software. Als een "
    "deel ervan niet afdwingbaar blijkt, blijft de rest van kracht. De licentie eindigt wanneer u alle kopieën van "
    "de software vernietigt of zich niet aan deze voorwaarden houdt.\n";
