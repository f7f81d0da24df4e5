// Czech, in Windows-1250: what mkdist init --language cs writes.
#include "../mkdist_languages.h"

// Supplies the Czech wording for setup and removal as constant data: a table pairing each field
// with its text, a count for that table, and the licence agreement as one long string. Both
// definitions carry extern because a namespace-scope const in C++ is otherwise private to its
// file, and other code could not reach them by name. Numbered markers must keep their meaning when
// a text is reworded: in FieldVolumeSizeText %1 is the file, %2 the size found and %3 the size
// expected. The image texts name no file, so there %1 is found and %2 expected.
extern const TTranslation CzechTexts[] = {
    {FieldBannerTitle, "Instalace programu Glimmerix"},
    {FieldConfirmExitText, "Opravdu chcete ukončit instalační program?"},
    {FieldAbortedText, "Instalace byla přerušena."},
    {FieldWrongDiskText, "Toto není správná disketa.\nVložte správnou disketu a stiskněte Enter"},
    {FieldSuccessText, "Program Glimmerix byl úspěšně nainstalován.\n\nChcete nyní spustit program "},
    {FieldMainText, "Zadejte jednotku a složku, do které chcete nainstalovat program Glimmerix. Chcete-li přijmout "
                    "navrženou jednotku a složku, stačí stisknout klávesu ENTER."},
    {FieldLicenseNote, "Chcete-li program Glimmerix nainstalovat a používat, musíte přijmout výše uvedenou licenční "
                       "smlouvu. Jinak klikněte na Konec."},
    {FieldIProgressText, "Instalace souborů programu Glimmerix."},
    {FieldProgressText, "Rozbalování souborů programu Glimmerix:"},
    {FieldGroupText, "Zadejte název skupiny programů, kterou má Glimmerix používat. Chcete-li přijmout navržený "
                     "název, stačí stisknout klávesu ENTER."},
    {FieldMainCaption, "Cílová složka"},
    {FieldLicenseCaption, "Licenční smlouva"},
    {FieldProgressCaption, "Čekejte prosím..."},
    {FieldGroupCaption, "Skupina programů"},
    {FieldOkButton, "OK"},
    {FieldCancelButton, "Storno"},
    {FieldAgreeButton, "Souhlasím"},
    {FieldExitButton, "Konec"},
    {FieldLicenseHeading, "DŮLEŽITÉ: Přečtěte si následující licenční smlouvu"},
    {FieldDisk2Prompt, "Vložte disketu číslo 2"},
    {FieldDisk3Prompt, "Vložte disketu číslo 3"},
    {FieldExitCaption, "Ukončit %1"},
    {FieldDiskSpaceText, "Disk je plný: instalace potřebuje na cílové jednotce %1 bajtů, volných je %2"},
    {FieldDamagedText, "Instalační soubory jsou poškozené: %1."},
    {FieldErrorCaption, "Chyba aplikace"},
    {FieldVolumeSizeText, "%1 má %2 bajtů, měl by mít %3"},
    {FieldVolumeCrcText, "%1 má CRC %2, měl by mít %3"},
    {FieldVolumeDigestText, "%1 není soubor, ze kterého byla tato instalace vytvořena (jeho SHA-256 se liší)"},
    {FieldImageSizeText, "soubory se rozbalí na %1 bajtů, obraz by měl mít %2"},
    {FieldImageCrcText, "rozbalený obraz má CRC %1, měl by mít %2"},
    {FieldImageDigestText, "rozbalený obraz není ten, ze kterého byla tato instalace vytvořena (jeho SHA-256 se liší)"},
    {FieldStreamEndText, "soubory končí dřív, než se rozbalí %1 bajtů obrazu"},
    {FieldUninstallCaption, "Odinstalace %1"},
    {FieldUninstallQuestion, "Odebrat %1 a všechny jeho soubory?"},
    {FieldUninstallRunningText, "%1 je spuštěn. Zavřete ho a klikněte na Opakovat (Storno nic neodebere)."},
    {FieldUninstallNothingText, "Z %1 už nezbývá nic k odebrání."},
    {FieldUninstalledText, "%1 byl odebrán."},
    {FieldUninstallPartlyText, "%1 se nepodařilo odebrat úplně."},
    {FieldRemovedHeading, "Odebráno:"},
    {FieldKeptHeading, "Ponecháno:"},
    {FieldFailedHeading, "Nepodařilo se odebrat:"},
    {FieldChangedFileText, "%1 (změněn od instalace)"},
    {FieldAddedFileText, "%1 (nenainstaloval ho instalační program)"},
    {FieldShortcutText, "zástupce %1 v nabídce Programy"},
    {FieldEntryText, "položka v seznamu nainstalovaných programů"},
    {FieldOtherEntryText, "položka v seznamu programů (uvádí jiný odinstalační program: %1)"},
    {FieldLaterRemovalText, "%1, při příštím spuštění Windows"},
};
// Stands below the table because the array takes its length from its initializer, so its size is
// known only in this file and only after the closing brace. A file that sees CzechTexts declared
// with empty brackets has an incomplete type and cannot apply sizeof to it. Dividing the size of
// the array by the size of one row gives 47 here, although the initializer covers 50 source lines,
// since three rows run over two lines. The argument is the bare word Czech, the stem that
// CzechTexts and CzechLicense share, so renaming one of them means looking at all three.
DEFINE_LANGUAGE_FILE_COUNT(Czech);

// The introduction quotes the buttons Souhlasím and Konec, the same words as FieldAgreeButton and
// FieldExitButton, so a new label there has to be carried into this text, and a new exit label
// into FieldLicenseNote as well. Letters such as ř and ě exist in Windows-1250 but not in
// Windows-1252: ř is byte F8, which the Western code page shows as ø, so the text reads correctly
// only under the Central European one. The warranty term is spelled out as devadesáti, so a search
// for 90 does not find it. Sections are numbered by hand and need renumbering after an insertion.
extern const char CzechLicense[] =
    "LICENČNÍ SMLOUVA K SOFTWARU GLIMMERIX\n"
    "\n"
    "Před instalací programu Glimmerix si tuto smlouvu pozorně přečtěte. Volbou „Souhlasím“ přijímáte její podmínky; "
    "pokud je nepřijímáte, zvolte „Konec“ a nic nebude nainstalováno.\n"
    "\n"
    "------------------------------------------------------------\n"
    "\n"
    "1. UDĚLENÍ LICENCE\n"
    "\n"
    "Společnost Glimmerix Software Ltd. vám uděluje nevýhradní licenci k instalaci a používání jedné kopie programu "
    "Glimmerix vždy na jednom počítači. Můžete si pořídit jednu záložní kopii softwaru za předpokladu, že ponese "
    "všechna upozornění originálu. Software nesmíte pronajímat, poskytovat na leasing ani půjčovat a nesmíte jej "
    "převést na jinou osobu jinak než spolu s touto smlouvou a všemi kopiemi, které vlastníte.\n"
    "\n"
    "2. AUTORSKÁ PRÁVA\n"
    "\n"
    "Software, jeho dokumentace a obrázky a texty, které jsou k němu přiloženy, jsou vlastnictvím společnosti "
    "Glimmerix Software Ltd. a jsou chráněny autorským zákonem a mezinárodními smlouvami. Nesmíte odstranit ani "
    "změnit žádné upozornění na autorská práva a nesmíte software zpětně analyzovat, dekompilovat ani disasemblovat, "
    "s výjimkou případů, kdy to právo, které se na vás vztahuje, navzdory tomuto omezení výslovně dovoluje.\n"
    "\n"
    "3. OMEZENÁ ZÁRUKA\n"
    "\n"
    "Společnost Glimmerix Software Ltd. zaručuje, že instalační diskety budou po dobu devadesáti dnů od data nákupu "
    "bez vad materiálu a zpracování. Nad rámec toho je software poskytován tak, jak je, bez jakékoli záruky, "
    "výslovné či předpokládané, včetně záruk obchodovatelnosti a vhodnosti pro určitý účel. Veškeré riziko týkající "
    "se výsledků a výkonu softwaru nesete vy.\n"
    "\n"
    "4. OMEZENÍ ODPOVĚDNOSTI\n"
    "\n"
    "Společnost Glimmerix Software Ltd. ani její dodavatelé v žádném případě neodpovídají za jakékoli škody, včetně "
    "ušlého zisku, ztráty dat nebo přerušení podnikání, vzniklé v důsledku použití softwaru nebo nemožnosti jej "
    "použít, a to ani v případě, že byli na možnost takových škod upozorněni. Jejich celková odpovědnost je omezena "
    "na výměnu vadné diskety nebo vrácení ceny, kterou jste zaplatili.\n"
    "\n"
    "5. OBECNÁ USTANOVENÍ\n"
    "\n"
    "Tato smlouva je úplnou dohodou mezi vámi a společností Glimmerix Software Ltd. o softwaru. Pokud se některá "
    "její část ukáže jako nevymahatelná, zbytek zůstává v platnosti. Licence končí, jakmile zničíte všechny kopie "
    "softwaru nebo přestanete dodržovat tyto podmínky.\n";
