// Slovak, in Windows-1250: what mkdist init --language sk writes.
#include "../mkdist_languages.h"

extern const TTranslation SlovakTexts[] = {
    {FieldBannerTitle, "Inštalácia programu Glimmerix"},
    {FieldConfirmExitText, "Naozaj chcete ukončiť inštalačný program?"},
    {FieldAbortedText, "Inštalácia bola prerušená."},
    {FieldWrongDiskText, "Toto nie je správna disketa.\nVložte správnu disketu a stlačte Enter"},
    {FieldSuccessText, "Program Glimmerix bol úspešne nainštalovaný.\n\nChcete teraz spustiť program "},
    {FieldMainText, "Zadajte jednotku a priečinok, do ktorého chcete nainštalovať program Glimmerix. Ak chcete "
                    "prijať navrhovanú jednotku a priečinok, stačí stlačiť kláves ENTER."},
    {FieldLicenseNote, "Ak chcete program Glimmerix nainštalovať a používať, musíte prijať vyššie uvedenú licenčnú "
                       "zmluvu. Inak kliknite na Koniec."},
    {FieldIProgressText, "Inštalácia súborov programu Glimmerix."},
    {FieldProgressText, "Rozbaľovanie súborov programu Glimmerix:"},
    {FieldGroupText, "Zadajte názov skupiny programov, ktorú má Glimmerix používať. Ak chcete prijať navrhovaný "
                     "názov, stlačte kláves ENTER."},
    {FieldMainCaption, "Cieľový priečinok"},
    {FieldLicenseCaption, "Licenčná zmluva"},
    {FieldProgressCaption, "Čakajte, prosím..."},
    {FieldGroupCaption, "Skupina programov"},
    {FieldOkButton, "OK"},
    {FieldCancelButton, "Zrušiť"},
    {FieldAgreeButton, "Súhlasím"},
    {FieldExitButton, "Koniec"},
    {FieldLicenseHeading, "DÔLEŽITÉ: Prečítajte si nasledujúcu licenčnú zmluvu"},
    {FieldDisk2Prompt, "Vložte disketu číslo 2"},
    {FieldDisk3Prompt, "Vložte disketu číslo 3"},
    {FieldExitCaption, "Ukončiť %1"},
    {FieldDiskSpaceText, "Disk je plný: inštalácia potrebuje na cieľovej jednotke %1 bajtov, voľných je %2"},
    {FieldDamagedText, "Inštalačné súbory sú poškodené: %1."},
    {FieldErrorCaption, "Chyba aplikácie"},
    {FieldVolumeSizeText, "%1 má %2 bajtov, mal by mať %3"},
    {FieldVolumeCrcText, "%1 má CRC %2, mal by mať %3"},
    {FieldVolumeDigestText, "%1 nie je súbor, z ktorého bola táto inštalácia vytvorená (jeho SHA-256 sa líši)"},
    {FieldImageSizeText, "súbory sa rozbalia na %1 bajtov, obraz by mal mať %2"},
    {FieldImageCrcText, "rozbalený obraz má CRC %1, mal by mať %2"},
    {FieldImageDigestText, "rozbalený obraz nie je ten, z ktorého bola táto inštalácia vytvorená (jeho SHA-256 sa "
                           "líši)"},
    {FieldStreamEndText, "súbory končia skôr, než sa rozbalí %1 bajtov obrazu"},
    {FieldUninstallCaption, "Odinštalovanie %1"},
    {FieldUninstallQuestion, "Odstrániť %1 a všetky jeho súbory?"},
    {FieldUninstallRunningText, "%1 je spustený. Zatvorte ho a kliknite na Opakovať (Zrušiť nič neodstráni)."},
    {FieldUninstallNothingText, "Z %1 už nie je čo odstrániť."},
    {FieldUninstalledText, "%1 bol odstránený."},
    {FieldUninstallPartlyText, "%1 sa nepodarilo odstrániť úplne."},
    {FieldRemovedHeading, "Odstránené:"},
    {FieldKeptHeading, "Ponechané:"},
    {FieldFailedHeading, "Nepodarilo sa odstrániť:"},
    {FieldChangedFileText, "%1 (zmenený od inštalácie)"},
    {FieldAddedFileText, "%1 (nenainštaloval ho inštalačný program)"},
    {FieldShortcutText, "odkaz %1 v ponuke Programy"},
    {FieldEntryText, "položka v zozname nainštalovaných programov"},
    {FieldOtherEntryText, "položka v zozname programov (uvádza iný odinštalačný program: %1)"},
    {FieldLaterRemovalText, "%1, pri ďalšom spustení Windows"},
};
DEFINE_LANGUAGE_FILE_COUNT(Slovak);

extern const char SlovakLicense[] =
    "LICENČNÁ ZMLUVA K SOFTVÉRU GLIMMERIX\n"
    "\n"
    "Pred inštaláciou programu Glimmerix si pozorne prečítajte túto zmluvu. Voľbou „Súhlasím“ prijímate jej "
    "podmienky; ak ich neprijímate, zvoľte „Koniec“ a nič sa nenainštaluje.\n"
    "\n"
    "------------------------------------------------------------\n"
    "\n"
    "1. UDELENIE LICENCIE\n"
    "\n"
    "Spoločnosť Glimmerix Software Ltd. vám udeľuje nevýhradnú licenciu na inštaláciu a používanie jednej kópie "
    "programu Glimmerix vždy na jednom počítači. Môžete si vytvoriť jednu záložnú kópiu softvéru za predpokladu, že "
    "bude obsahovať všetky upozornenia originálu. Softvér nesmiete prenajímať, poskytovať na lízing ani požičiavať a "
    "nesmiete ho previesť na inú osobu inak než spolu s touto zmluvou a všetkými kópiami, ktoré vlastníte.\n"
    "\n"
    "2. AUTORSKÉ PRÁVA\n"
    "\n"
    "Softvér, jeho dokumentácia a obrázky a texty, ktoré sú k nemu priložené, sú vlastníctvom spoločnosti Glimmerix "
    "Software Ltd. a sú chránené autorským zákonom a medzinárodnými zmluvami. Nesmiete odstrániť ani zmeniť žiadne "
    "upozornenie na autorské práva a nesmiete softvér spätne analyzovať, dekompilovať ani disasemblovať, okrem "
    "prípadov, keď to právo, ktoré sa na vás vzťahuje, napriek tomuto obmedzeniu výslovne povoľuje.\n"
    "\n"
    "3. OBMEDZENÁ ZÁRUKA\n"
    "\n"
    "Spoločnosť Glimmerix Software Ltd. zaručuje, že inštalačné diskety budú počas deväťdesiatich dní od dátumu kúpy "
    "bez chýb materiálu a spracovania. Nad tento rámec sa softvér poskytuje tak, ako je, bez akejkoľvek záruky, "
    "výslovnej alebo predpokladanej, vrátane záruk obchodovateľnosti a vhodnosti na určitý účel. Celé riziko "
    "týkajúce sa výsledkov a výkonu softvéru nesiete vy.\n"
    "\n"
    "4. OBMEDZENIE ZODPOVEDNOSTI\n"
    "\n"
    "Spoločnosť Glimmerix Software Ltd. ani jej dodávatelia v žiadnom prípade nezodpovedajú za akékoľvek škody "
    "vrátane ušlého zisku, straty údajov alebo prerušenia podnikania, ktoré vzniknú v dôsledku používania softvéru "
    "alebo nemožnosti ho používať, a to ani v prípade, že boli na možnosť takých škôd upozornení. Ich celková "
    "zodpovednosť je obmedzená na výmenu chybnej diskety alebo vrátenie ceny, ktorú ste zaplatili.\n"
    "\n"
    "5. VŠEOBECNÉ USTANOVENIA\n"
    "\n"
    "Táto zmluva je úplnou dohodou medzi vami a spoločnosťou Glimmerix Software Ltd. o softvéri. Ak sa niektorá jej "
    "časť ukáže ako nevymáhateľná, zvyšok zostáva v platnosti. Licencia končí, keď zničíte všetky kópie softvéru "
    "alebo prestanete dodržiavať tieto podmienky.\n";
