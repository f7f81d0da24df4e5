// Norwegian Bokmål, in Windows-1252, for mkdist init --language nb.
#include "../mkdist_languages.h"

extern const TTranslation NorwegianTexts[] = {
    {FieldBannerTitle, "Installasjon av Glimmerix"},
    {FieldConfirmExitText, "Vil du virkelig avslutte installasjonsprogrammet?"},
    {FieldAbortedText, "Installasjonen er avbrutt."},
    {FieldWrongDiskText, "Dette er ikke riktig diskett.\nSett inn riktig diskett og trykk Enter"},
    {FieldSuccessText, "Glimmerix er installert uten feil.\n\nVil du starte "},
    {FieldMainText, "Angi stasjonen og mappen der Glimmerix skal installeres. Trykk bare ENTER for å bruke den "
                   "foreslåtte stasjonen og mappen."},
    {FieldLicenseNote, "Du må godta lisensavtalen ovenfor for å installere og bruke Glimmerix. Hvis du ikke godtar "
                      "den, klikker du Avslutt."},
    {FieldIProgressText, "Filene til Glimmerix installeres."},
    {FieldProgressText, "Filene til Glimmerix pakkes ut:"},
    {FieldGroupText, "Angi navnet på programgruppen som Glimmerix skal bruke. Trykk bare ENTER for å bruke det "
                    "foreslåtte navnet."},
    {FieldMainCaption, "Målmappe"},
    {FieldLicenseCaption, "Lisensavtale"},
    {FieldProgressCaption, "Vennligst vent..."},
    {FieldGroupCaption, "Programgruppe"},
    {FieldOkButton, "OK"},
    {FieldCancelButton, "Avbryt"},
    {FieldAgreeButton, "Jeg godtar"},
    {FieldExitButton, "Avslutt"},
    {FieldLicenseHeading, "VIKTIG: Les følgende lisensavtale"},
    {FieldDisk2Prompt, "Sett inn diskett nummer 2"},
    {FieldDisk3Prompt, "Sett inn diskett nummer 3"},
    {FieldExitCaption, "Avslutt %1"},
    {FieldDiskSpaceText, "Disken er full: installasjonen trenger %1 byte på målstasjonen, %2 er ledige"},
    {FieldDamagedText, "Installasjonsfilene er skadet: %1."},
    {FieldErrorCaption, "Programfeil"},
    {FieldVolumeSizeText, "%1 er på %2 byte, men skulle vært på %3"},
    {FieldVolumeCrcText, "%1 har CRC %2, men skulle hatt %3"},
    {FieldVolumeDigestText, "%1 er ikke den opprinnelige filen til denne installasjonen (SHA-256 er forskjellig)"},
    {FieldImageSizeText, "filene pakkes ut til %1 byte, men bildet skulle vært på %2"},
    {FieldImageCrcText, "det utpakkede bildet har CRC %1, men skulle hatt %2"},
    {FieldImageDigestText, "det utpakkede bildet er ikke det opprinnelige (SHA-256 er forskjellig)"},
    {FieldStreamEndText, "filene slutter før bildets %1 byte er pakket ut"},
    {FieldUninstallCaption, "Avinstaller %1"},
    {FieldUninstallQuestion, "Vil du fjerne %1 og alle filene?"},
    {FieldUninstallRunningText, "%1 kjører. Lukk programmet, og klikk deretter på Prøv på nytt (Avbryt fjerner ingenting)."},
    {FieldUninstallNothingText, "Det er ingenting igjen av %1 å fjerne."},
    {FieldUninstalledText, "%1 er fjernet."},
    {FieldUninstallPartlyText, "%1 kunne ikke fjernes helt."},
    {FieldRemovedHeading, "Fjernet:"},
    {FieldKeptHeading, "Beholdt:"},
    {FieldFailedHeading, "Kunne ikke fjernes:"},
    {FieldChangedFileText, "%1 (endret siden installasjonen)"},
    {FieldAddedFileText, "%1 (ikke installert av installasjonsprogrammet)"},
    {FieldShortcutText, "snarveien %1 på Programmer-menyen"},
    {FieldEntryText, "oppføringen i listen over installerte programmer"},
    {FieldOtherEntryText, "oppføringen i programlisten (den viser til et annet avinstalleringsprogram: %1)"},
    {FieldLaterRemovalText, "%1, ved neste oppstart av Windows"},
};
DEFINE_LANGUAGE_FILE_COUNT(Norwegian);

extern const char NorwegianLicense[] =
    "LISENSAVTALE FOR PROGRAMVAREN GLIMMERIX\n"
    "\n"
    "Les denne avtalen nøye før du installerer Glimmerix. Ved å velge «Jeg godtar» godtar du vilkårene i den; hvis "
    "du ikke godtar dem, velger du «Avslutt», og ingenting blir installert.\n"
    "\n"
    "------------------------------------------------------------\n"
    "\n"
    "1. TILDELING AV LISENS\n"
    "\n"
    "Glimmerix Software Ltd. gir deg en ikke-eksklusiv lisens til å installere og bruke én kopi av Glimmerix på én "
    "datamaskin om gangen. Du kan lage én kopi av programvaren som sikkerhetskopi, forutsatt at kopien har alle "
    "merknadene fra originalen. Du kan ikke leie ut, lease ut eller låne ut programvaren, og du kan ikke overføre "
    "den til en annen person unntatt sammen med denne avtalen og alle kopier du har.\n"
    "\n"
    "2. OPPHAVSRETT\n"
    "\n"
    "Programvaren, dokumentasjonen for den og bildene og tekstene som følger med den, eies av Glimmerix Software "
    "Ltd. og er beskyttet av lover om opphavsrett og internasjonale avtaler. Du kan ikke fjerne eller endre noen "
    "merknad om opphavsrett, og du kan ikke foreta omvendt utvikling av, dekompilere eller demontere programvaren, "
    "unntatt der loven som gjelder for deg, uttrykkelig tillater det til tross for denne begrensningen.\n"
    "\n"
    "3. BEGRENSET GARANTI\n"
    "\n"
    "Glimmerix Software Ltd. garanterer at installasjonsdiskettene er uten material- og produksjonsfeil i nitti "
    "dager fra kjøpsdatoen. Utover dette leveres programvaren som den er, uten noen form for garanti, verken "
    "uttrykkelig eller underforstått, herunder garantier for salgbarhet og egnethet for et bestemt formål. Hele "
    "risikoen med hensyn til programvarens resultater og ytelse ligger hos deg.\n"
    "\n"
    "4. ANSVARSBEGRENSNING\n"
    "\n"
    "Glimmerix Software Ltd. og selskapets leverandører er ikke under noen omstendighet ansvarlige for noen form "
    "for skader, herunder tapt fortjeneste, tapte data eller driftsavbrudd, som oppstår som følge av bruken av "
    "eller manglende evne til å bruke programvaren, selv om de er gjort oppmerksom på muligheten for slike skader. "
    "Deres samlede ansvar er begrenset til å erstatte en defekt diskett eller refundere prisen du betalte.\n"
    "\n"
    "5. GENERELT\n"
    "\n"
    "Denne avtalen er hele avtalen mellom deg og Glimmerix Software Ltd. om programvaren. Hvis noen del av den ikke "
    "kan håndheves, forblir resten i kraft. Lisensen opphører når du ødelegger alle kopier av programvaren eller "
    "ikke overholder disse vilkårene.\n";
