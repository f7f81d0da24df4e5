// Hungarian, in Windows-1250: what mkdist init --language hu writes.
// Hungarian puts the verb first, so the completion question names the program after a colon.
#include "../mkdist_languages.h"

// Provides the Hungarian texts of setup and removal, the count for their table and the licence.
// Where the product's name is written out, the article is a plain A; before a program name filled
// in for %1 it is mostly a(z), which covers both a before a consonant and az before a vowel.
// Endings go on a noun after the marker, as in programot and bájtot, so the inserted value stays
// unchanged. Nouns remain singular after a number, so bájt suits 1 as well as 5000. In the size
// and CRC texts helyett means "instead of", so the expected value comes last: 900 bájt, 1000
// helyett.
extern const TTranslation HungarianTexts[] = {
    {FieldBannerTitle, "A Glimmerix telepítése"},
    {FieldConfirmExitText, "Biztosan ki szeretne lépni a telepítőprogramból?"},
    {FieldAbortedText, "A telepítés megszakadt."},
    {FieldWrongDiskText, "Ez nem a megfelelő lemez.\nHelyezze be a megfelelő lemezt, és nyomja meg az Enter "
                         "billentyűt"},
    {FieldSuccessText, "A Glimmerix telepítése sikeresen befejeződött.\n\nElindítja most a következőt: "},
    {FieldMainText, "Adja meg a meghajtót és a mappát, ahová a Glimmerix programot telepíteni szeretné. A javasolt "
                    "meghajtó és mappa elfogadásához egyszerűen nyomja meg az ENTER billentyűt."},
    {FieldLicenseNote, "A Glimmerix telepítéséhez és használatához el kell fogadnia a fenti licencszerződést. Ha nem "
                       "fogadja el, kattintson a Kilépés gombra."},
    {FieldIProgressText, "A Glimmerix fájljainak telepítése."},
    {FieldProgressText, "A Glimmerix fájljainak kibontása:"},
    {FieldGroupText, "Adja meg a Glimmerix programcsoportjának nevét. A javasolt név elfogadásához nyomja meg az "
                     "ENTER billentyűt."},
    {FieldMainCaption, "Célmappa"},
    {FieldLicenseCaption, "Licencszerződés"},
    {FieldProgressCaption, "Kis türelmet..."},
    {FieldGroupCaption, "Programcsoport"},
    {FieldOkButton, "OK"},
    {FieldCancelButton, "Mégse"},
    {FieldAgreeButton, "Elfogadom"},
    {FieldExitButton, "Kilépés"},
    {FieldLicenseHeading, "FONTOS: Olvassa el az alábbi licencszerződést"},
    {FieldDisk2Prompt, "Helyezze be a 2. lemezt"},
    {FieldDisk3Prompt, "Helyezze be a 3. lemezt"},
    {FieldExitCaption, "Kilépés: %1"},
    {FieldDiskSpaceText, "A lemez megtelt: a telepítéshez %1 bájt kell a célmeghajtón, és %2 szabad"},
    {FieldDamagedText, "A telepítőfájlok sérültek: %1."},
    {FieldErrorCaption, "Alkalmazáshiba"},
    {FieldVolumeSizeText, "%1 mérete %2 bájt, %3 helyett"},
    {FieldVolumeCrcText, "%1 CRC-je %2, %3 helyett"},
    {FieldVolumeDigestText, "%1 nem az a fájl, amelyből ez a telepítő készült (az SHA-256 értéke eltér)"},
    {FieldImageSizeText, "a fájlok kibontva %1 bájtot adnak, %2 helyett"},
    {FieldImageCrcText, "a kibontott lemezkép CRC-je %1, %2 helyett"},
    {FieldImageDigestText, "a kibontott lemezkép nem az, amelyből ez a telepítő készült (az SHA-256 értéke eltér)"},
    {FieldStreamEndText, "a fájlok véget érnek, mielőtt a lemezkép %1 bájtja kibontásra kerülne"},
    {FieldUninstallCaption, "%1 eltávolítása"},
    {FieldUninstallQuestion, "Eltávolítja a(z) %1 programot és minden fájlját?"},
    {FieldUninstallRunningText, "A(z) %1 fut. Zárja be, majd kattintson az Újra gombra (a Mégse semmit sem távolít el)."},
    {FieldUninstallNothingText, "A(z) %1 programból már nincs mit eltávolítani."},
    {FieldUninstalledText, "A(z) %1 eltávolítása befejeződött."},
    {FieldUninstallPartlyText, "A(z) %1 nem távolítható el teljesen."},
    {FieldRemovedHeading, "Eltávolítva:"},
    {FieldKeptHeading, "Megtartva:"},
    {FieldFailedHeading, "Nem távolítható el:"},
    {FieldChangedFileText, "%1 (a telepítés óta módosult)"},
    {FieldAddedFileText, "%1 (nem a telepítőprogram telepítette)"},
    {FieldShortcutText, "a(z) %1 parancsikon a Programok menüben"},
    {FieldEntryText, "a bejegyzés a telepített programok listájában"},
    {FieldOtherEntryText, "a bejegyzés a programok listájában (másik eltávolító programra mutat: %1)"},
    {FieldLaterRemovalText, "%1, a Windows következő indításakor"},
};
// HungarianTexts has 47 rows on 51 source lines, because four rows are split over two lines;
// besides the three long prompts, FieldWrongDiskText is one of them. Its only line break on screen
// is the \n after the first sentence, while the split before billentyűt is just source layout and
// leaves no trace in the text. A count taken from the array is thus right where a count of source
// lines would be 4 too high. It has to be taken in this file, below the initializer, since a
// declaration with empty brackets elsewhere does not reveal the length.
DEFINE_LANGUAGE_FILE_COUNT(Hungarian);

// The letters ő and ű are in Windows-1250 but not in Windows-1252: ő is byte F5, which the Western
// code page shows as õ, and ű is FB, shown as û. The text is therefore readable only under the
// Central European code page. The article depends on the quoted button: Az stands before Elfogadom
// because that word begins with a vowel, and a label beginning with a consonant would need A.
// Elfogadom and Kilépés repeat FieldAgreeButton and FieldExitButton, so a change there reaches
// this paragraph. The ninety days are spelled kilencven, with the noun in the singular as after
// any number.
extern const char HungarianLicense[] =
    "A GLIMMERIX SZOFTVER LICENCSZERZŐDÉSE\n"
    "\n"
    "A Glimmerix telepítése előtt olvassa el figyelmesen ezt a szerződést. Az „Elfogadom” választásával elfogadja a "
    "feltételeit; ha nem fogadja el őket, válassza a „Kilépés” lehetőséget, és semmi sem lesz telepítve.\n"
    "\n"
    "------------------------------------------------------------\n"
    "\n"
    "1. A LICENC MEGADÁSA\n"
    "\n"
    "A Glimmerix Software Ltd. nem kizárólagos licencet ad Önnek arra, hogy a Glimmerix egy példányát egyszerre egy "
    "számítógépre telepítse és azon használja. A szoftverről egy biztonsági másolatot készíthet, feltéve, hogy a "
    "másolat az eredeti összes megjegyzését tartalmazza. A szoftvert nem adhatja bérbe, lízingbe vagy kölcsön, és "
    "nem ruházhatja át másra, csak e szerződéssel és az Ön birtokában lévő összes példánnyal együtt.\n"
    "\n"
    "2. SZERZŐI JOG\n"
    "\n"
    "A szoftver, a dokumentációja, valamint a hozzá tartozó képek és szövegek a Glimmerix Software Ltd. tulajdonát "
    "képezik, és szerzői jogi törvények és nemzetközi egyezmények védik őket. Nem távolíthat el és nem módosíthat "
    "semmilyen szerzői jogi megjegyzést, és a szoftvert nem fejtheti vissza, nem fordíthatja vissza és nem "
    "disassemblálhatja, kivéve, ha az Önre vonatkozó jog e korlátozás ellenére ezt kifejezetten megengedi.\n"
    "\n"
    "3. KORLÁTOZOTT SZAVATOSSÁG\n"
    "\n"
    "A Glimmerix Software Ltd. szavatolja, hogy a telepítőlemezek a vásárlás napjától számított kilencven napig "
    "anyag- és gyártási hibáktól mentesek. Ezen túlmenően a szoftvert olyan állapotban bocsátják rendelkezésre, "
    "amilyenben van, mindenféle kifejezett vagy hallgatólagos szavatosság nélkül, beleértve a forgalomképességre és "
    "az adott célra való alkalmasságra vonatkozó szavatosságot is. A szoftver eredményeivel és teljesítményével "
    "kapcsolatos teljes kockázatot Ön viseli.\n"
    "\n"
    "4. A FELELŐSSÉG KORLÁTOZÁSA\n"
    "\n"
    "A Glimmerix Software Ltd. és szállítói semmilyen esetben sem felelősek semmilyen kárért, beleértve az elmaradt "
    "hasznot, az adatvesztést vagy az üzletmenet megszakadását, amely a szoftver használatából vagy használatának "
    "lehetetlenségéből ered, még akkor sem, ha tájékoztatták őket ilyen károk lehetőségéről. Teljes felelősségük egy "
    "hibás lemez cseréjére vagy a kifizetett vételár visszatérítésére korlátozódik.\n"
    "\n"
    "5. ÁLTALÁNOS RENDELKEZÉSEK\n"
    "\n"
    "Ez a szerződés az Ön és a Glimmerix Software Ltd. közötti teljes megállapodás a szoftverről. Ha bármely része "
    "érvényesíthetetlennek bizonyul, a többi része hatályban marad. A licenc megszűnik, ha Ön a szoftver minden "
    "példányát megsemmisíti, vagy nem tartja be ezeket a feltételeket.\n";
