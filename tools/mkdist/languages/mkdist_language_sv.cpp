// Swedish, in Windows-1252, for mkdist init --language sv.
#include "../mkdist_languages.h"

// Holds the Swedish wording of the setup program and its uninstaller as pairs of a field
// identifier and a string, and below the table the licence text. Button words tie the two
// together: FieldLicenseNote sends the user to Avsluta and the licence quotes Godkänn and Avsluta,
// so these must stay equal to FieldExitButton and FieldAgreeButton. The marks %1, %2 and %3 are
// numbered places for values: FieldVolumeSizeText puts the file, the size found and the size
// expected there, in that order. In Windows-1252 ä is the single byte E4; saving the text as UTF-8
// would turn it into C3 A4.
extern const TTranslation SwedishTexts[] = {
    {FieldBannerTitle, "Installation av Glimmerix"},
    {FieldConfirmExitText, "Vill du verkligen avsluta installationsprogrammet?"},
    {FieldAbortedText, "Installationen har avbrutits."},
    {FieldWrongDiskText, "Det här är inte rätt diskett.\nSätt i rätt diskett och tryck på Enter"},
    {FieldSuccessText, "Glimmerix har installerats utan problem.\n\nVill du starta "},
    {FieldMainText, "Ange den enhet och mapp där Glimmerix ska installeras. Tryck bara på ENTER om du vill använda "
                   "den föreslagna enheten och mappen."},
    {FieldLicenseNote, "Du måste godkänna licensavtalet ovan för att kunna installera och använda Glimmerix. Om du "
                      "inte godkänner det klickar du på Avsluta."},
    {FieldIProgressText, "Filerna för Glimmerix installeras."},
    {FieldProgressText, "Filerna för Glimmerix packas upp:"},
    {FieldGroupText, "Ange namnet på den programgrupp som Glimmerix ska använda. Tryck bara på ENTER om du vill "
                    "använda det föreslagna namnet."},
    {FieldMainCaption, "Målmapp"},
    {FieldLicenseCaption, "Licensavtal"},
    {FieldProgressCaption, "Var god vänta..."},
    {FieldGroupCaption, "Programgrupp"},
    {FieldOkButton, "OK"},
    {FieldCancelButton, "Avbryt"},
    {FieldAgreeButton, "Godkänn"},
    {FieldExitButton, "Avsluta"},
    {FieldLicenseHeading, "VIKTIGT: Läs följande licensavtal"},
    {FieldDisk2Prompt, "Sätt i diskett nummer 2"},
    {FieldDisk3Prompt, "Sätt i diskett nummer 3"},
    {FieldExitCaption, "Avsluta %1"},
    {FieldDiskSpaceText, "Disken är full: installationen behöver %1 byte på målenheten, %2 är lediga"},
    {FieldDamagedText, "Installationsfilerna är skadade: %1."},
    {FieldErrorCaption, "Programfel"},
    {FieldVolumeSizeText, "%1 är %2 byte men borde vara %3"},
    {FieldVolumeCrcText, "%1 har CRC %2 men borde ha %3"},
    {FieldVolumeDigestText, "%1 är inte originalfilen för den här installationen (dess SHA-256 skiljer sig)"},
    {FieldImageSizeText, "filerna packas upp till %1 byte, avbildningen borde vara %2"},
    {FieldImageCrcText, "den uppackade avbildningen har CRC %1 men borde ha %2"},
    {FieldImageDigestText, "den uppackade avbildningen är inte originalet (dess SHA-256 skiljer sig)"},
    {FieldStreamEndText, "filerna tar slut innan avbildningens %1 byte har packats upp"},
    {FieldUninstallCaption, "Avinstallera %1"},
    {FieldUninstallQuestion, "Ta bort %1 och alla dess filer?"},
    {FieldUninstallRunningText, "%1 körs. Stäng programmet och klicka sedan på Försök igen (Avbryt tar inte bort något)."},
    {FieldUninstallNothingText, "Det finns inget kvar av %1 att ta bort."},
    {FieldUninstalledText, "%1 har tagits bort."},
    {FieldUninstallPartlyText, "%1 kunde inte tas bort helt."},
    {FieldRemovedHeading, "Borttaget:"},
    {FieldKeptHeading, "Behållet:"},
    {FieldFailedHeading, "Kunde inte tas bort:"},
    {FieldChangedFileText, "%1 (ändrad sedan installationen)"},
    {FieldAddedFileText, "%1 (inte installerad av installationsprogrammet)"},
    {FieldShortcutText, "genvägen %1 på menyn Program"},
    {FieldEntryText, "posten i listan över installerade program"},
    {FieldOtherEntryText, "posten i listan över program (den anger ett annat avinstallationsprogram: %1)"},
    {FieldLaterRemovalText, "%1, vid nästa start av Windows"},
};
// Must stay below the table, in the same source file. SwedishTexts has empty brackets, so its
// length comes from the initialiser, and code that sees just a declaration without a bound has an
// incomplete type to which sizeof cannot be applied. No number is written here, so a pair added or
// removed above needs no edit on this line. Where a text spans two source lines, its literals are
// joined before the pairs are counted: FieldMainText is one pair, and the comma after its closing
// brace, not the line break, separates it from the next.
DEFINE_LANGUAGE_FILE_COUNT(Swedish);

// Adjacent literals join into one string with nothing put between them, so a space at the end of a
// source line is part of the text: without it "godkänner du dess " and "villkor" would run
// together. Source line breaks do not show either; a paragraph ends just where \n is written, and
// a lone "\n" gives the blank line after it. Wrapping within a paragraph is thus left to whatever
// displays it. The button names stand between ” marks, the single byte 94 in Windows-1252; a plain
// double quote there would end the literal unless escaped.
extern const char SwedishLicense[] =
    "LICENSAVTAL FÖR PROGRAMVARAN GLIMMERIX\n"
    "\n"
    "Läs det här avtalet noggrant innan du installerar Glimmerix. Genom att välja ”Godkänn” godkänner du dess "
    "villkor; om du inte godkänner dem väljer du ”Avsluta”, och ingenting installeras.\n"
    "\n"
    "------------------------------------------------------------\n"
    "\n"
    "1. BEVILJANDE AV LICENS\n"
    "\n"
    "Glimmerix Software Ltd. ger dig en icke-exklusiv licens att installera och använda ett exemplar av Glimmerix "
    "på en dator i taget. Du får göra en kopia av programvaran som säkerhetskopia, förutsatt att kopian bär alla "
    "meddelanden som finns i originalet. Du får inte hyra ut, leasa ut eller låna ut programvaran, och du får inte "
    "överlåta den till någon annan utom tillsammans med detta avtal och alla kopior du innehar.\n"
    "\n"
    "2. UPPHOVSRÄTT\n"
    "\n"
    "Programvaran, dess dokumentation och de bilder och texter som följer med den ägs av Glimmerix Software Ltd. "
    "och skyddas av upphovsrättslagar och internationella avtal. Du får inte ta bort eller ändra något meddelande "
    "om upphovsrätt, och du får inte utföra omvänd konstruktion av, dekompilera eller disassemblera programvaran, "
    "utom i den mån den lag som gäller för dig uttryckligen tillåter det trots denna begränsning.\n"
    "\n"
    "3. BEGRÄNSAD GARANTI\n"
    "\n"
    "Glimmerix Software Ltd. garanterar att installationsdisketterna är fria från material- och tillverkningsfel i "
    "nittio dagar från inköpsdagen. Utöver detta tillhandahålls programvaran i befintligt skick, utan garantier av "
    "något slag, uttryckliga eller underförstådda, inklusive garantier om säljbarhet och lämplighet för ett visst "
    "ändamål. Du bär hela risken för programvarans resultat och prestanda.\n"
    "\n"
    "4. ANSVARSBEGRÄNSNING\n"
    "\n"
    "Under inga omständigheter ska Glimmerix Software Ltd. eller dess leverantörer vara ansvariga för några som "
    "helst skador, inklusive utebliven vinst, förlorade data eller avbrott i verksamheten, som uppstår till följd "
    "av användningen av eller oförmågan att använda programvaran, även om de har underrättats om möjligheten till "
    "sådana skador. Deras sammanlagda ansvar är begränsat till att ersätta en defekt diskett eller återbetala det "
    "pris du betalade.\n"
    "\n"
    "5. ALLMÄNT\n"
    "\n"
    "Detta avtal utgör hela överenskommelsen mellan dig och Glimmerix Software Ltd. om programvaran. Om någon del "
    "av det inte går att göra gällande förblir resten i kraft. Licensen upphör när du förstör alla exemplar av "
    "programvaran eller inte följer dessa villkor.\n";
