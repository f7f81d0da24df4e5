// The translations mkdist init --language writes, each made from Glimmerix's English (dialog_texts.h,
// setup_config.cpp, license_text.cpp) for the same meaning in about the same room: the templates keep
// their layout, so a text says what the English says in words that fit its control. The product's name,
// its file names, its folder and its copyright line stay as they are. The completion question is its start,
// the product's name and its end (SuccessEnd), worded so that the name stands where the language puts
// it. The wrong-disk box keeps the empty caption of the English (WrongDiskCaption), as designed.
#include "mkdist_languages.h"
#include <cstring>
#include "format_tools/language_codes.h"

namespace {

// German, in Windows-1252.
const TTranslation GermanTexts[] = {
    {FieldBannerTitle, "Installation von Glimmerix"},
    {FieldConfirmExitText, "Möchten Sie das Setup-Programm wirklich beenden?"},
    {FieldAbortedText, "Die Installation wurde abgebrochen."},
    {FieldWrongDiskText, "Dies ist nicht die richtige Diskette.\nBitte legen Sie die richtige Diskette ein und "
                        "drücken Sie die Eingabetaste."},
    {FieldSuccessText, "Glimmerix wurde erfolgreich installiert.\n\nMöchten Sie "},
    {FieldSuccessEnd, " jetzt starten?"},
    {FieldMainText, "Bitte geben Sie das Laufwerk und den Ordner an, in dem Glimmerix installiert werden soll. Um "
                   "die Vorgabe zu übernehmen, drücken Sie einfach die EINGABETASTE."},
    {FieldLicenseNote, "Um Glimmerix zu installieren und zu nutzen, müssen Sie dem obigen Lizenzvertrag zustimmen."
                      " Sonst klicken Sie auf Beenden."},
    {FieldIProgressText, "Glimmerix-Dateien werden installiert."},
    {FieldProgressText, "Glimmerix-Dateien werden entpackt:"},
    {FieldGroupText, "Bitte geben Sie den Namen der Programmgruppe für Glimmerix ein. Um die Vorgabe zu "
                    "übernehmen, drücken Sie einfach die EINGABETASTE."},
    {FieldMainCaption, "Zielverzeichnis"},
    {FieldLicenseCaption, "Lizenzvertrag"},
    {FieldProgressCaption, "Bitte warten..."},
    {FieldGroupCaption, "Programmgruppe"},
    {FieldOkButton, "OK"},
    {FieldCancelButton, "Abbrechen"},
    {FieldAgreeButton, "Ich stimme zu"},
    {FieldExitButton, "Beenden"},
    {FieldLicenseHeading, "WICHTIG: Bitte lesen Sie den folgenden Lizenzvertrag"},
    {FieldDisk2Prompt, "Bitte legen Sie Diskette 2 ein"},
    {FieldDisk3Prompt, "Bitte legen Sie Diskette 3 ein"},
    {FieldExitCaption, "%1 beenden"},
    {FieldDiskSpaceText, "Datenträger voll: Die Installation benötigt %1 Bytes auf dem Ziellaufwerk, frei sind %2"},
    {FieldDamagedText, "Die Installationsdateien sind beschädigt: %1."},
    {FieldErrorCaption, "Anwendungsfehler"},
    {FieldVolumeSizeText, "%1 ist %2 Bytes groß, sollte aber %3 Bytes groß sein"},
    {FieldVolumeCrcText, "%1 hat die CRC %2, sollte aber %3 haben"},
    {FieldVolumeDigestText, "%1 ist nicht die Datei, aus der diese Installation erstellt wurde (ihr SHA-256 weicht"
                           " ab)"},
    {FieldImageSizeText, "entpackt ergeben die Dateien %1 Bytes, es sollten %2 sein"},
    {FieldImageCrcText, "das entpackte Abbild hat die CRC %1, sollte aber %2 haben"},
    {FieldImageDigestText, "das entpackte Abbild ist nicht das, aus dem diese Installation erstellt wurde (sein "
                          "SHA-256 weicht ab)"},
    {FieldStreamEndText, "die Dateien enden, bevor die %1 Bytes des Abbilds entpackt sind"},
    {FieldUninstallCaption, "%1 entfernen"},
    {FieldUninstallQuestion, "%1 mit allen Dateien entfernen?"},
    {FieldUninstallRunningText, "%1 läuft noch. Bitte beenden Sie es und klicken Sie dann auf Wiederholen (Abbrechen entfernt nichts)."},
    {FieldUninstallNothingText, "Von %1 ist nichts mehr zu entfernen."},
    {FieldUninstalledText, "%1 wurde entfernt."},
    {FieldUninstallPartlyText, "%1 konnte nicht vollständig entfernt werden."},
    {FieldRemovedHeading, "Entfernt:"},
    {FieldKeptHeading, "Behalten:"},
    {FieldFailedHeading, "Nicht entfernt:"},
    {FieldChangedFileText, "%1 (seit der Installation geändert)"},
    {FieldAddedFileText, "%1 (nicht vom Setup-Programm installiert)"},
    {FieldShortcutText, "die Verknüpfung %1 im Menü Programme"},
    {FieldEntryText, "der Eintrag in der Liste der installierten Programme"},
    {FieldOtherEntryText, "der Eintrag in der Liste der Programme (er nennt ein anderes Deinstallationsprogramm: %1)"},
    {FieldLaterRemovalText, "%1, beim nächsten Start von Windows"},
};

// The licence has no row in GermanTexts because a product file doesn't carry the text itself: its
// licence key names a UTF-8 text file beside it (LicenseKind in ProductKeyForm). The opening
// paragraph quotes the buttons „Ich stimme zu“ and „Beenden“, so those words must stay the same as
// FieldAgreeButton and FieldExitButton above, and FieldLicenseNote tells the user to click Beenden
// too. Rename a button in one place and the agreement points at a button the dialog doesn't have.
const char GermanLicense[] =
    "LIZENZVERTRAG FÜR DIE SOFTWARE GLIMMERIX\n"
    "\n"
    "Bitte lesen Sie diesen Vertrag sorgfältig, bevor Sie Glimmerix installieren. Mit „Ich stimme zu“ nehmen Sie "
    "seine Bedingungen an; wenn Sie sie nicht annehmen, wählen Sie „Beenden“, und es wird nichts installiert.\n"
    "\n"
    "------------------------------------------------------------\n"
    "\n"
    "1. GEWÄHRUNG DER LIZENZ\n"
    "\n"
    "Glimmerix Software Ltd. gewährt Ihnen eine nicht ausschließliche Lizenz, eine Kopie von Glimmerix auf "
    "jeweils einem Computer zu installieren und zu nutzen. Sie dürfen eine Sicherungskopie der Software "
    "anfertigen, sofern diese alle Hinweise des Originals trägt. Sie dürfen die Software nicht vermieten, "
    "verleasen oder verleihen und sie an niemanden weitergeben, es sei denn zusammen mit diesem Vertrag und allen"
    " Kopien, die Sie besitzen.\n"
    "\n"
    "2. URHEBERRECHT\n"
    "\n"
    "Die Software, ihre Dokumentation sowie die beigefügten Bilder und Texte sind Eigentum von Glimmerix Software"
    " Ltd. und durch das Urheberrecht und internationale Verträge geschützt. Sie dürfen keinen "
    "Urheberrechtshinweis entfernen oder ändern, und Sie dürfen die Software weder zurückentwickeln noch "
    "dekompilieren oder disassemblieren, außer soweit das für Sie geltende Recht dies trotz dieser Einschränkung "
    "ausdrücklich erlaubt.\n"
    "\n"
    "3. BESCHRÄNKTE GEWÄHRLEISTUNG\n"
    "\n"
    "Glimmerix Software Ltd. gewährleistet, dass die Installationsdisketten neunzig Tage ab dem Kaufdatum frei "
    "von Material- und Verarbeitungsfehlern sind. Darüber hinaus wird die Software so geliefert, wie sie ist, "
    "ohne jede ausdrückliche oder stillschweigende Gewährleistung, auch nicht der Marktgängigkeit oder der "
    "Eignung für einen bestimmten Zweck. Das gesamte Risiko hinsichtlich der Ergebnisse und der Leistung der "
    "Software tragen Sie.\n"
    "\n"
    "4. HAFTUNGSBESCHRÄNKUNG\n"
    "\n"
    "In keinem Fall haften Glimmerix Software Ltd. oder ihre Lieferanten für Schäden jeglicher Art, "
    "einschließlich entgangenen Gewinns, verlorener Daten oder Betriebsunterbrechungen, die aus der Nutzung oder "
    "der Unmöglichkeit der Nutzung der Software entstehen, selbst wenn sie auf die Möglichkeit solcher Schäden "
    "hingewiesen wurden. Ihre gesamte Haftung beschränkt sich auf den Ersatz einer fehlerhaften Diskette oder die"
    " Erstattung des gezahlten Preises.\n"
    "\n"
    "5. ALLGEMEINES\n"
    "\n"
    "Dieser Vertrag ist die gesamte Vereinbarung zwischen Ihnen und Glimmerix Software Ltd. über die Software. "
    "Sollte ein Teil davon nicht durchsetzbar sein, bleibt der Rest in Kraft. Die Lizenz endet, wenn Sie alle "
    "Kopien der Software vernichten oder diese Bedingungen nicht einhalten.\n";

// Spanish, in Windows-1252.
const TTranslation SpanishTexts[] = {
    {FieldBannerTitle, "Instalación de Glimmerix"},
    {FieldConfirmExitText, "¿Realmente desea salir del programa de instalación?"},
    {FieldAbortedText, "La instalación se ha interrumpido."},
    {FieldWrongDiskText, "Este no es el disco correcto.\nInserte el disco correcto y pulse Intro"},
    {FieldSuccessText, "Glimmerix se ha instalado correctamente.\n\n¿Desea ejecutar "},
    {FieldSuccessEnd, "?"},
    {FieldMainText, "Escriba la unidad y la carpeta donde desea instalar Glimmerix. Para aceptar la unidad y la "
                   "carpeta propuestas, pulse simplemente INTRO."},
    {FieldLicenseNote, "Debe aceptar el contrato de licencia anterior para instalar y usar Glimmerix. Si no lo "
                      "acepta, haga clic en Salir."},
    {FieldIProgressText, "Instalando los archivos de Glimmerix."},
    {FieldProgressText, "Descomprimiendo los archivos de Glimmerix:"},
    {FieldGroupText, "Escriba el nombre del grupo de programas que desea para Glimmerix. Para aceptar el "
                    "propuesto, pulse simplemente INTRO."},
    {FieldMainCaption, "Carpeta de destino"},
    {FieldLicenseCaption, "Contrato de licencia"},
    {FieldProgressCaption, "Espere, por favor..."},
    {FieldGroupCaption, "Grupo de programas"},
    {FieldOkButton, "Aceptar"},
    {FieldCancelButton, "Cancelar"},
    {FieldAgreeButton, "Acepto"},
    {FieldExitButton, "Salir"},
    {FieldLicenseHeading, "IMPORTANTE: lea el siguiente contrato de licencia"},
    {FieldDisk2Prompt, "Inserte el disco número 2"},
    {FieldDisk3Prompt, "Inserte el disco número 3"},
    {FieldExitCaption, "Salir de %1"},
    {FieldDiskSpaceText, "Disco lleno: la instalación necesita %1 bytes en la unidad de destino y hay %2 libres"},
    {FieldDamagedText, "Los archivos de instalación están dañados: %1."},
    {FieldErrorCaption, "Error de la aplicación"},
    {FieldVolumeSizeText, "%1 tiene %2 bytes y debería tener %3"},
    {FieldVolumeCrcText, "%1 tiene el CRC %2 y debería tener %3"},
    {FieldVolumeDigestText, "%1 no es el archivo original de esta instalación (su SHA-256 es distinto)"},
    {FieldImageSizeText, "los archivos se descomprimen en %1 bytes y la imagen debería tener %2"},
    {FieldImageCrcText, "la imagen descomprimida tiene el CRC %1 y debería tener %2"},
    {FieldImageDigestText, "la imagen descomprimida no es la original (su SHA-256 es distinto)"},
    {FieldStreamEndText, "los archivos terminan antes de descomprimir los %1 bytes de la imagen"},
    {FieldUninstallCaption, "Desinstalar %1"},
    {FieldUninstallQuestion, "¿Quitar %1 y todos sus archivos?"},
    {FieldUninstallRunningText, "%1 se está ejecutando. Ciérrelo y haga clic en Reintentar (Cancelar no quita nada)."},
    {FieldUninstallNothingText, "No queda nada de %1 por quitar."},
    {FieldUninstalledText, "%1 se ha quitado."},
    {FieldUninstallPartlyText, "%1 no se ha podido quitar por completo."},
    {FieldRemovedHeading, "Quitado:"},
    {FieldKeptHeading, "Conservado:"},
    {FieldFailedHeading, "No se ha podido quitar:"},
    {FieldChangedFileText, "%1 (cambiado desde la instalación)"},
    {FieldAddedFileText, "%1 (no lo instaló el programa de instalación)"},
    {FieldShortcutText, "el acceso directo %1 del menú Programas"},
    {FieldEntryText, "la entrada de la lista de programas instalados"},
    {FieldOtherEntryText, "la entrada de la lista de programas (nombra otro desinstalador: %1)"},
    {FieldLaterRemovalText, "%1, al próximo inicio de Windows"},
};

// The compiler joins these literals with nothing between them, so the space at a seam has to stand
// inside one of the two pieces: here "si no los" is followed by " acepta, elija", with the space
// leading. Check both sides when rewrapping, or two words run together or stand two spaces apart.
// A paragraph is a single line of text, however many source lines it takes, because "\n" stands
// only at its end, and an empty line is a "\n" of its own. «Acepto» and «Salir» repeat the
// captions of FieldAgreeButton and FieldExitButton.
const char SpanishLicense[] =
    "CONTRATO DE LICENCIA DEL SOFTWARE GLIMMERIX\n"
    "\n"
    "Lea atentamente este contrato antes de instalar Glimmerix. Al elegir «Acepto» acepta sus términos; si no los"
    " acepta, elija «Salir» y no se instalará nada.\n"
    "\n"
    "------------------------------------------------------------\n"
    "\n"
    "1. CONCESIÓN DE LICENCIA\n"
    "\n"
    "Glimmerix Software Ltd. le concede una licencia no exclusiva para instalar y usar una copia de Glimmerix en "
    "un solo ordenador a la vez. Puede hacer una copia del software como copia de seguridad, siempre que lleve "
    "todos los avisos del original. No puede alquilar, arrendar ni prestar el software, ni cederlo a otra persona"
    " salvo junto con este contrato y todas las copias que posea.\n"
    "\n"
    "2. DERECHOS DE AUTOR\n"
    "\n"
    "El software, su documentación y las imágenes y textos que lo acompañan son propiedad de Glimmerix Software "
    "Ltd. y están protegidos por las leyes de derechos de autor y los tratados internacionales. No puede eliminar"
    " ni modificar ningún aviso de derechos de autor, ni aplicar ingeniería inversa, descompilar o desensamblar "
    "el software, salvo en la medida en que la ley que le sea aplicable lo permita expresamente a pesar de esta "
    "limitación.\n"
    "\n"
    "3. GARANTÍA LIMITADA\n"
    "\n"
    "Glimmerix Software Ltd. garantiza que los discos de distribución están libres de defectos de material y "
    "fabricación durante noventa días a partir de la fecha de compra. Fuera de esto, el software se proporciona "
    "tal cual, sin garantía de ningún tipo, expresa o implícita, incluidas las garantías de comerciabilidad y de "
    "idoneidad para un fin determinado. Usted asume todo el riesgo en cuanto a los resultados y el rendimiento "
    "del software.\n"
    "\n"
    "4. LIMITACIÓN DE RESPONSABILIDAD\n"
    "\n"
    "En ningún caso Glimmerix Software Ltd. ni sus proveedores serán responsables de daño alguno, incluidos el "
    "lucro cesante, la pérdida de datos o la interrupción de la actividad, que se derive del uso o de la "
    "imposibilidad de usar el software, aun cuando se les haya advertido de la posibilidad de tales daños. Su "
    "responsabilidad total se limita a sustituir un disco defectuoso o a reembolsar el precio que usted pagó.\n"
    "\n"
    "5. DISPOSICIONES GENERALES\n"
    "\n"
    "Este contrato es el acuerdo completo entre usted y Glimmerix Software Ltd. sobre el software. Si alguna "
    "parte se considera inaplicable, el resto seguirá en vigor. La licencia termina cuando usted destruye todas "
    "las copias del software o incumple estas condiciones.\n";

// French, in Windows-1252.
const TTranslation FrenchTexts[] = {
    {FieldBannerTitle, "Installation de Glimmerix"},
    {FieldConfirmExitText, "Voulez-vous vraiment quitter le programme d'installation\u00A0?"},
    {FieldAbortedText, "L'installation a été interrompue."},
    {FieldWrongDiskText, "Ce n'est pas la bonne disquette.\nVeuillez insérer la bonne disquette et appuyer sur "
                        "Entrée"},
    {FieldSuccessText, "Glimmerix a été installé avec succès.\n\nVoulez-vous lancer "},
    {FieldSuccessEnd, "\u00A0?"},   // French sets a no-break space before the question mark
    {FieldMainText, "Veuillez indiquer le lecteur et le dossier où installer Glimmerix. Pour accepter le lecteur "
                   "et le dossier proposés, appuyez simplement sur ENTRÉE."},
    {FieldLicenseNote, "Vous devez accepter le contrat de licence ci-dessus pour installer et utiliser Glimmerix. "
                      "Sinon, cliquez sur Quitter."},
    {FieldIProgressText, "Installation des fichiers de Glimmerix."},
    {FieldProgressText, "Décompression des fichiers de Glimmerix\u00A0:"},
    {FieldGroupText, "Veuillez indiquer le nom du groupe de programmes de Glimmerix. Pour accepter le nom proposé,"
                    " appuyez simplement sur ENTRÉE."},
    {FieldMainCaption, "Dossier de destination"},
    {FieldLicenseCaption, "Contrat de licence"},
    {FieldProgressCaption, "Veuillez patienter..."},
    {FieldGroupCaption, "Groupe de programmes"},
    {FieldOkButton, "OK"},
    {FieldCancelButton, "Annuler"},
    {FieldAgreeButton, "J'accepte"},
    {FieldExitButton, "Quitter"},
    {FieldLicenseHeading, "IMPORTANT\u00A0: veuillez lire le contrat de licence ci-dessous"},
    {FieldDisk2Prompt, "Veuillez insérer la disquette numéro 2"},
    {FieldDisk3Prompt, "Veuillez insérer la disquette numéro 3"},
    {FieldExitCaption, "Quitter %1"},
    {FieldDiskSpaceText, "Disque plein\u00A0: l'installation a besoin de %1 octets sur le lecteur de destination, %2 "
                        "sont libres"},
    {FieldDamagedText, "Les fichiers d'installation sont endommagés\u00A0: %1."},
    {FieldErrorCaption, "Erreur de l'application"},
    {FieldVolumeSizeText, "%1 fait %2 octets au lieu de %3"},
    {FieldVolumeCrcText, "%1 a le CRC %2 au lieu de %3"},
    {FieldVolumeDigestText, "%1 n'est pas le fichier d'origine de cette installation (son SHA-256 diffère)"},
    {FieldImageSizeText, "les fichiers se décompressent en %1 octets au lieu de %2"},
    {FieldImageCrcText, "l'image décompressée a le CRC %1 au lieu de %2"},
    {FieldImageDigestText, "l'image décompressée n'est pas celle d'origine (son SHA-256 diffère)"},
    {FieldStreamEndText, "les fichiers s'arrêtent avant que les %1 octets de l'image soient décompressés"},
    {FieldUninstallCaption, "Désinstallation de %1"},
    {FieldUninstallQuestion, "Supprimer %1 et tous ses fichiers ?"},
    {FieldUninstallRunningText, "%1 est en cours d'exécution. Fermez-le, puis cliquez sur Réessayer (Annuler ne supprime rien)."},
    {FieldUninstallNothingText, "Il ne reste rien de %1 à supprimer."},
    {FieldUninstalledText, "%1 a été supprimé."},
    {FieldUninstallPartlyText, "%1 n'a pas pu être supprimé entièrement."},
    {FieldRemovedHeading, "Supprimé :"},
    {FieldKeptHeading, "Conservé :"},
    {FieldFailedHeading, "Impossible de supprimer :"},
    {FieldChangedFileText, "%1 (modifié depuis l'installation)"},
    {FieldAddedFileText, "%1 (non installé par le programme d'installation)"},
    {FieldShortcutText, "le raccourci %1 du menu Programmes"},
    {FieldEntryText, "l'entrée de la liste des programmes installés"},
    {FieldOtherEntryText, "l'entrée de la liste des programmes (elle nomme un autre programme : %1)"},
    {FieldLaterRemovalText, "%1, au prochain démarrage de Windows"},
};

const char FrenchLicense[] =
    "CONTRAT DE LICENCE DU LOGICIEL GLIMMERIX\n"
    "\n"
    "Veuillez lire attentivement ce contrat avant d'installer Glimmerix. En choisissant «\u00A0J'accepte\u00A0», vous en "
    "acceptez les termes\u00A0; si vous ne les acceptez pas, choisissez «\u00A0Quitter\u00A0» et rien ne sera installé.\n"
    "\n"
    "------------------------------------------------------------\n"
    "\n"
    "1. CONCESSION DE LICENCE\n"
    "\n"
    "Glimmerix Software Ltd. vous concède une licence non exclusive pour installer et utiliser une copie de "
    "Glimmerix sur un seul ordinateur à la fois. Vous pouvez faire une copie du logiciel à des fins de "
    "sauvegarde, à condition qu'elle porte toutes les mentions de l'original. Vous ne pouvez ni louer, ni donner "
    "en crédit-bail, ni prêter le logiciel, et vous ne pouvez le céder à une autre personne qu'avec ce contrat et"
    " toutes les copies que vous détenez.\n"
    "\n"
    "2. DROIT D'AUTEUR\n"
    "\n"
    "Le logiciel, sa documentation ainsi que les images et les textes qui l'accompagnent appartiennent à "
    "Glimmerix Software Ltd. et sont protégés par le droit d'auteur et les traités internationaux. Vous ne pouvez"
    " ni retirer ni modifier aucune mention de droit d'auteur, et vous ne pouvez ni rétroconcevoir, ni "
    "décompiler, ni désassembler le logiciel, sauf dans la mesure où la loi qui vous est applicable l'autorise "
    "expressément malgré cette restriction.\n"
    "\n"
    "3. GARANTIE LIMITÉE\n"
    "\n"
    "Glimmerix Software Ltd. garantit que les disquettes de distribution sont exemptes de défauts de matériau et "
    "de fabrication pendant quatre-vingt-dix jours à compter de la date d'achat. Au-delà, le logiciel est fourni "
    "tel quel, sans garantie d'aucune sorte, expresse ou implicite, notamment de qualité marchande ou "
    "d'adéquation à un usage particulier. Vous assumez l'intégralité des risques quant aux résultats et aux "
    "performances du logiciel.\n"
    "\n"
    "4. LIMITATION DE RESPONSABILITÉ\n"
    "\n"
    "En aucun cas Glimmerix Software Ltd. ou ses fournisseurs ne pourront être tenus responsables de quelque "
    "dommage que ce soit, y compris la perte de bénéfices, la perte de données ou l'interruption d'activité, "
    "résultant de l'utilisation ou de l'impossibilité d'utiliser le logiciel, même s'ils ont été avertis de la "
    "possibilité de tels dommages. Leur responsabilité se limite au remplacement d'une disquette défectueuse ou "
    "au remboursement du prix que vous avez payé.\n"
    "\n"
    "5. DISPOSITIONS GÉNÉRALES\n"
    "\n"
    "Ce contrat constitue l'intégralité de l'accord entre vous et Glimmerix Software Ltd. concernant le logiciel."
    " Si une partie en est jugée inapplicable, le reste demeure en vigueur. La licence prend fin lorsque vous "
    "détruisez toutes les copies du logiciel ou que vous n'en respectez pas les termes.\n";

// Polish, in Windows-1250.
const TTranslation PolishTexts[] = {
    {FieldBannerTitle, "Instalacja programu Glimmerix"},
    {FieldConfirmExitText, "Czy na pewno chcesz zakończyć program instalacyjny?"},
    {FieldAbortedText, "Instalacja została przerwana."},
    {FieldWrongDiskText, "To nie jest właściwa dyskietka.\nWłóż właściwą dyskietkę i naciśnij Enter"},
    {FieldSuccessText, "Program Glimmerix został pomyślnie zainstalowany.\n\nCzy chcesz teraz uruchomić program "},
    {FieldSuccessEnd, "?"},
    {FieldMainText, "Podaj dysk i folder, w którym ma zostać zainstalowany program Glimmerix. Aby przyjąć "
                   "proponowany dysk i folder, po prostu naciśnij ENTER."},
    {FieldLicenseNote, "Aby zainstalować program Glimmerix i używać go, musisz zaakceptować powyższą umowę. Jeśli "
                      "się nie zgadzasz, kliknij Zakończ."},
    {FieldIProgressText, "Instalowanie plików programu Glimmerix."},
    {FieldProgressText, "Rozpakowywanie plików programu Glimmerix:"},
    {FieldGroupText, "Podaj nazwę grupy programów, której ma używać program Glimmerix. Aby przyjąć proponowaną "
                    "nazwę, po prostu naciśnij ENTER."},
    {FieldMainCaption, "Folder docelowy"},
    {FieldLicenseCaption, "Umowa licencyjna"},
    {FieldProgressCaption, "Proszę czekać..."},
    {FieldGroupCaption, "Grupa programów"},
    {FieldOkButton, "OK"},
    {FieldCancelButton, "Anuluj"},
    {FieldAgreeButton, "Akceptuję"},
    {FieldExitButton, "Zakończ"},
    {FieldLicenseHeading, "WAŻNE: Przeczytaj uważnie poniższą umowę licencyjną"},
    {FieldDisk2Prompt, "Włóż dyskietkę numer 2"},
    {FieldDisk3Prompt, "Włóż dyskietkę numer 3"},
    {FieldExitCaption, "Zakończ %1"},
    {FieldDiskSpaceText, "Dysk pełny: instalacja potrzebuje %1 bajtów na dysku docelowym, wolnych jest %2"},
    {FieldDamagedText, "Pliki instalacyjne są uszkodzone: %1."},
    {FieldErrorCaption, "Błąd aplikacji"},
    {FieldVolumeSizeText, "%1 ma %2 bajtów, a powinien mieć %3"},
    {FieldVolumeCrcText, "%1 ma sumę CRC %2, a powinien mieć %3"},
    {FieldVolumeDigestText, "%1 nie jest oryginalnym plikiem tej instalacji (jego SHA-256 się różni)"},
    {FieldImageSizeText, "po rozpakowaniu pliki dają %1 bajtów, a obraz powinien mieć %2"},
    {FieldImageCrcText, "rozpakowany obraz ma sumę CRC %1, a powinien mieć %2"},
    {FieldImageDigestText, "rozpakowany obraz nie jest oryginalny (jego SHA-256 się różni)"},
    {FieldStreamEndText, "pliki kończą się, zanim rozpakowano %1 bajtów obrazu"},
    {FieldUninstallCaption, "Dezinstalacja %1"},
    {FieldUninstallQuestion, "Usunąć %1 i wszystkie jego pliki?"},
    {FieldUninstallRunningText, "%1 jest uruchomiony. Zamknij go, a potem kliknij Ponów (Anuluj niczego nie usuwa)."},
    {FieldUninstallNothingText, "Z %1 nie ma już nic do usunięcia."},
    {FieldUninstalledText, "%1 został usunięty."},
    {FieldUninstallPartlyText, "Nie udało się usunąć całego %1."},
    {FieldRemovedHeading, "Usunięto:"},
    {FieldKeptHeading, "Zachowano:"},
    {FieldFailedHeading, "Nie udało się usunąć:"},
    {FieldChangedFileText, "%1 (zmieniony od instalacji)"},
    {FieldAddedFileText, "%1 (nie zainstalował go program instalacyjny)"},
    {FieldShortcutText, "skrót %1 w menu Programy"},
    {FieldEntryText, "wpis na liście zainstalowanych programów"},
    {FieldOtherEntryText, "wpis na liście programów (wskazuje inny deinstalator: %1)"},
    {FieldLaterRemovalText, "%1, przy następnym uruchomieniu Windows"},
};

// The quotation marks differ from the German ones: both open with „ but Polish closes with ” where
// German closes with “. Both forms exist in Windows-1250, as do letters such as ł, ę and ś, which
// Windows-1252 can't all hold, so a character added here has to be checked against 1250.
// „Akceptuję” and „Zakończ” stand in the exact form of the button captions, not inflected to suit
// the sentence, so that the reader finds the same word on the button.
const char PolishLicense[] =
    "UMOWA LICENCYJNA NA OPROGRAMOWANIE GLIMMERIX\n"
    "\n"
    "Przed zainstalowaniem programu Glimmerix przeczytaj uważnie tę umowę. Wybierając „Akceptuję”, przyjmujesz "
    "jej warunki; jeśli ich nie przyjmujesz, wybierz „Zakończ”, a nic nie zostanie zainstalowane.\n"
    "\n"
    "------------------------------------------------------------\n"
    "\n"
    "1. UDZIELENIE LICENCJI\n"
    "\n"
    "Glimmerix Software Ltd. udziela Ci niewyłącznej licencji na instalowanie i używanie jednej kopii programu "
    "Glimmerix na jednym komputerze w danym czasie. Możesz wykonać jedną kopię zapasową oprogramowania, pod "
    "warunkiem że zawiera ona wszystkie informacje zawarte w oryginale. Nie możesz wynajmować, wydzierżawiać ani "
    "użyczać oprogramowania ani przekazywać go innej osobie inaczej niż wraz z niniejszą umową i wszystkimi "
    "posiadanymi kopiami.\n"
    "\n"
    "2. PRAWA AUTORSKIE\n"
    "\n"
    "Oprogramowanie, jego dokumentacja oraz dołączone do niego obrazy i teksty są własnością Glimmerix Software "
    "Ltd. i są chronione prawem autorskim oraz umowami międzynarodowymi. Nie możesz usuwać ani zmieniać żadnych "
    "informacji o prawach autorskich ani poddawać oprogramowania inżynierii wstecznej, dekompilacji lub "
    "deasemblacji, z wyjątkiem przypadków, w których obowiązujące Cię prawo wyraźnie na to zezwala mimo tego "
    "ograniczenia.\n"
    "\n"
    "3. OGRANICZONA GWARANCJA\n"
    "\n"
    "Glimmerix Software Ltd. gwarantuje, że dyskietki instalacyjne są wolne od wad materiałowych i wykonawczych "
    "przez dziewięćdziesiąt dni od daty zakupu. Poza tym oprogramowanie jest dostarczane w takim stanie, w jakim "
    "jest, bez jakiejkolwiek gwarancji, wyraźnej ani dorozumianej, w tym gwarancji przydatności handlowej i "
    "przydatności do określonego celu. Całe ryzyko związane z wynikami i działaniem oprogramowania ponosisz Ty.\n"
    "\n"
    "4. OGRANICZENIE ODPOWIEDZIALNOŚCI\n"
    "\n"
    "W żadnym wypadku Glimmerix Software Ltd. ani jej dostawcy nie ponoszą odpowiedzialności za jakiekolwiek "
    "szkody, w tym utracone zyski, utratę danych lub przerwy w działalności, wynikające z używania oprogramowania"
    " lub niemożności jego używania, nawet jeśli zostali poinformowani o możliwości wystąpienia takich szkód. Ich"
    " całkowita odpowiedzialność ogranicza się do wymiany wadliwej dyskietki lub zwrotu zapłaconej ceny.\n"
    "\n"
    "5. POSTANOWIENIA OGÓLNE\n"
    "\n"
    "Niniejsza umowa stanowi całość porozumienia między Tobą a Glimmerix Software Ltd. w sprawie oprogramowania. "
    "Jeśli którakolwiek jej część okaże się niewykonalna, pozostałe postanowienia pozostają w mocy. Licencja "
    "wygasa, gdy zniszczysz wszystkie kopie oprogramowania lub przestaniesz przestrzegać tych warunków.\n";

// Russian, in Windows-1251.
const TTranslation RussianTexts[] = {
    {FieldBannerTitle, "Установка Glimmerix"},
    {FieldConfirmExitText, "Вы действительно хотите завершить программу установки?"},
    {FieldAbortedText, "Установка прервана."},
    {FieldWrongDiskText, "Это не та дискета.\nВставьте нужную дискету и нажмите Enter"},
    {FieldSuccessText, "Программа Glimmerix успешно установлена.\n\nЗапустить программу "},
    {FieldSuccessEnd, "?"},
    {FieldMainText, "Укажите диск и папку, в которую следует установить Glimmerix. Чтобы принять предложенные диск"
                   " и папку, просто нажмите ENTER."},
    {FieldLicenseNote, "Чтобы установить и использовать Glimmerix, примите приведённое выше соглашение. Если вы не"
                      " согласны, нажмите «Выход»."},
    {FieldIProgressText, "Установка файлов Glimmerix."},
    {FieldProgressText, "Распаковка файлов Glimmerix:"},
    {FieldGroupText, "Укажите имя группы программ, в которую следует поместить Glimmerix. Чтобы принять "
                    "предложенное имя, просто нажмите ENTER."},
    {FieldMainCaption, "Папка установки"},
    {FieldLicenseCaption, "Лицензионное соглашение"},
    {FieldProgressCaption, "Пожалуйста, подождите..."},
    {FieldGroupCaption, "Группа программ"},
    {FieldOkButton, "OK"},
    {FieldCancelButton, "Отмена"},
    {FieldAgreeButton, "Принимаю"},
    {FieldExitButton, "Выход"},
    {FieldLicenseHeading, "ВАЖНО: внимательно прочитайте следующее лицензионное соглашение"},
    {FieldDisk2Prompt, "Вставьте дискету номер 2"},
    {FieldDisk3Prompt, "Вставьте дискету номер 3"},
    {FieldExitCaption, "Выход из %1"},
    {FieldDiskSpaceText, "Диск заполнен: для установки нужно %1 байт на целевом диске, свободно %2"},
    {FieldDamagedText, "Файлы установки повреждены: %1."},
    {FieldErrorCaption, "Ошибка приложения"},
    {FieldVolumeSizeText, "размер %1 — %2 байт, а должен быть %3"},
    {FieldVolumeCrcText, "CRC файла %1 — %2, а должна быть %3"},
    {FieldVolumeDigestText, "%1 не является исходным файлом этой установки (его SHA-256 отличается)"},
    {FieldImageSizeText, "после распаковки получается %1 байт, а образ должен занимать %2"},
    {FieldImageCrcText, "CRC распакованного образа — %1, а должна быть %2"},
    {FieldImageDigestText, "распакованный образ не является исходным (его SHA-256 отличается)"},
    {FieldStreamEndText, "файлы заканчиваются раньше, чем распакованы %1 байт образа"},
    {FieldUninstallCaption, "Удаление %1"},
    {FieldUninstallQuestion, "Удалить %1 и все его файлы?"},
    {FieldUninstallRunningText, "%1 запущен. Закройте его и нажмите «Повтор» («Отмена» ничего не удаляет)."},
    {FieldUninstallNothingText, "От %1 больше нечего удалять."},
    {FieldUninstalledText, "%1 удалён."},
    {FieldUninstallPartlyText, "%1 не удалось удалить полностью."},
    {FieldRemovedHeading, "Удалено:"},
    {FieldKeptHeading, "Оставлено:"},
    {FieldFailedHeading, "Не удалось удалить:"},
    {FieldChangedFileText, "%1 (изменён после установки)"},
    {FieldAddedFileText, "%1 (установлен не программой установки)"},
    {FieldShortcutText, "ярлык %1 в меню «Программы»"},
    {FieldEntryText, "запись в списке установленных программ"},
    {FieldOtherEntryText, "запись в списке программ (она указывает другую программу удаления: %1)"},
    {FieldLaterRemovalText, "%1, при следующем запуске Windows"},
};

// Windows-1251 holds the Cyrillic letters, ё and the guillemets used here, and its lower half is
// ASCII, so the company's name can stay in Latin letters within the Russian text. Accented Latin
// letters such as é have no place in that page. «Принимаю» and «Выход» repeat the two button
// captions. The terms are the same in the five licences of this file, for example the ninety days
// of the warranty (neunzig, noventa, quatre-vingt-dix, dziewięćdziesiąt, девяноста), so a change
// to one has to be carried into the others.
const char RussianLicense[] =
    "ЛИЦЕНЗИОННОЕ СОГЛАШЕНИЕ НА ПРОГРАММУ GLIMMERIX\n"
    "\n"
    "Внимательно прочитайте это соглашение, прежде чем устанавливать Glimmerix. Выбрав «Принимаю», вы принимаете "
    "его условия; если вы их не принимаете, выберите «Выход», и ничего не будет установлено.\n"
    "\n"
    "------------------------------------------------------------\n"
    "\n"
    "1. ПРЕДОСТАВЛЕНИЕ ЛИЦЕНЗИИ\n"
    "\n"
    "Glimmerix Software Ltd. предоставляет вам неисключительную лицензию на установку и использование одной копии"
    " Glimmerix на одном компьютере одновременно. Вы можете сделать одну резервную копию программы при условии, "
    "что она содержит все уведомления оригинала. Вы не вправе сдавать программу в аренду, в лизинг или во "
    "временное пользование, а также передавать её другому лицу иначе как вместе с настоящим соглашением и всеми "
    "имеющимися у вас копиями.\n"
    "\n"
    "2. АВТОРСКОЕ ПРАВО\n"
    "\n"
    "Программа, её документация, а также прилагаемые к ней изображения и тексты принадлежат Glimmerix Software "
    "Ltd. и охраняются законодательством об авторском праве и международными договорами. Вы не вправе удалять или"
    " изменять уведомления об авторском праве, а также вскрывать технологию, декомпилировать или "
    "дизассемблировать программу, за исключением случаев, когда применимое к вам право прямо разрешает это "
    "вопреки данному ограничению.\n"
    "\n"
    "3. ОГРАНИЧЕННАЯ ГАРАНТИЯ\n"
    "\n"
    "Glimmerix Software Ltd. гарантирует, что дистрибутивные дискеты не имеют дефектов материалов и изготовления "
    "в течение девяноста дней с даты покупки. Помимо этого, программа предоставляется «как есть», без каких-либо "
    "гарантий, явных или подразумеваемых, включая гарантии товарной пригодности и пригодности для определённой "
    "цели. Весь риск, связанный с результатами и работой программы, несёте вы.\n"
    "\n"
    "4. ОГРАНИЧЕНИЕ ОТВЕТСТВЕННОСТИ\n"
    "\n"
    "Ни при каких обстоятельствах Glimmerix Software Ltd. или её поставщики не несут ответственности за "
    "какой-либо ущерб, включая упущенную выгоду, потерю данных или перерыв в деятельности, возникший в результате"
    " использования программы или невозможности её использования, даже если они были предупреждены о возможности "
    "такого ущерба. Вся их ответственность ограничивается заменой неисправной дискеты или возвратом уплаченной "
    "вами цены.\n"
    "\n"
    "5. ОБЩИЕ ПОЛОЖЕНИЯ\n"
    "\n"
    "Настоящее соглашение является полным соглашением между вами и Glimmerix Software Ltd. относительно "
    "программы. Если какая-либо его часть будет признана не имеющей силы, остальные положения остаются в силе. "
    "Лицензия прекращается, когда вы уничтожаете все копии программы или не соблюдаете эти условия.\n";

}  // namespace

// The languages kept in files of their own (languages/), one DECLARE_LANGUAGE_FILE each.
DECLARE_LANGUAGE_FILE(Italian);
// These declarations stand after the closing brace of the unnamed namespace on purpose. A name
// declared inside it would belong to this file alone and couldn't refer to the arrays that another
// file defines. They also have to come before the table, since LANGUAGE_FILE uses the names they
// declare.
DECLARE_LANGUAGE_FILE(Dutch);
// The name given here is pasted into identifiers, so it must be spelled as in the language's own
// file and in the table line below: for Portuguese the table reads PortugueseTexts,
// PortugueseTextCount and PortugueseLicense. A difference in spelling shows up when building, not
// at run time.
DECLARE_LANGUAGE_FILE(Portuguese);
// The table knows Swedish as "sv", the code of the language; "se", the code of the country, finds
// nothing in FindLanguage.
DECLARE_LANGUAGE_FILE(Swedish);
// Danish goes by "da" in the table, not by the country's "dk". The code is also the end of the
// file's name, so the texts are in languages/mkdist_language_da.cpp.
DECLARE_LANGUAGE_FILE(Danish);
// The code in the table is "nb", which stands for Bokmål, one of the two written forms of
// Norwegian. FindLanguage compares whole codes, so neither "no" nor "nn" leads to these texts.
DECLARE_LANGUAGE_FILE(Norwegian);
DECLARE_LANGUAGE_FILE(Finnish);
// Czech is "cs" in the table, while "cz" is the country. Like Polish it needs letters such as ě
// and ř that Windows-1252 lacks and Windows-1250 has.
DECLARE_LANGUAGE_FILE(Czech);
// Hungarian looks close to the Western languages, but its ő and ű are not in Windows-1252. In the
// wrong code page they would be lost or turn into other letters, while á, é and ö would still look
// right, so a short test text can hide the mistake.
DECLARE_LANGUAGE_FILE(Hungarian);
DECLARE_LANGUAGE_FILE(Slovak);
// The code "uk" means the Ukrainian language, not the United Kingdom. The letters і, ї, є and ґ,
// which Russian doesn't use, are in Windows-1251 as well, so Ukrainian can share that page with
// Russian and Bulgarian.
DECLARE_LANGUAGE_FILE(Ukrainian);
DECLARE_LANGUAGE_FILE(Bulgarian);
// Greek is "el" in the table, from the language's own name, and "gr" is the country's code. Its
// alphabet is in Windows-1253, a page that none of the languages kept in this file uses.
DECLARE_LANGUAGE_FILE(Greek);
// Windows-1254 is Windows-1252 with six Icelandic letters replaced by Ğ, İ, Ş, ğ, ı and ş. Turkish
// text read in the wrong one of the two therefore looks nearly right, with only those letters
// wrong.
DECLARE_LANGUAGE_FILE(Turkish);
// Lithuanian needs letters such as ė and ų, which are in the Baltic page, Windows-1257. To add
// another language after it, write its file, declare it here and give it a LANGUAGE_FILE line in
// the table; a declaration without the table line builds, but FindLanguage doesn't know the
// language.
DECLARE_LANGUAGE_FILE(Lithuanian);

// Makes a table entry from a language whose arrays are defined above. LANGUAGE("de", German)
// becomes {"de", "German", GermanTexts, sizeof GermanTexts / sizeof GermanTexts[0],
// GermanLicense}, so the one word German gives both the printed name and the identifiers. The
// division counts the rows, 48 for German, and follows when a row is added. It works only where
// the compiler has seen the whole array, which is why a language from another file brings its own
// TextCount. The values are matched to TLanguage's members by position, so a new member has to be
// added to both macros in the same place.
#define LANGUAGE(Code, Name) {Code, #Name, Name##Texts, sizeof Name##Texts / sizeof Name##Texts[0], Name##License}
// A language in a file of its own (languages/mkdist_language_CODE.cpp): declared here with
// DECLARE_LANGUAGE_FILE, taken into the table with LANGUAGE_FILE.
#define LANGUAGE_FILE(Code, Name) {Code, #Name, Name##Texts, Name##TextCount, Name##License}

// The one list of translations: a language that isn't here isn't found, even if its texts are
// linked in. English has no entry, as it is what the translations are made from. Two rules hold
// for a new line. Its code must differ from the others, because FindLanguage stops at the first
// match and would never reach the second. And the code must be in the table that LanguageOfCode
// searches, with a code page there, because LanguageCodePage uses the result without a test.
// FindLanguage doesn't depend on the order of the lines, but code that walks the table gets them
// in this order.
const TLanguage Languages[] = {
    LANGUAGE("de", German),
    LANGUAGE("es", Spanish),
    LANGUAGE("fr", French),
    LANGUAGE("pl", Polish),
    LANGUAGE("ru", Russian),
    LANGUAGE_FILE("it", Italian),
    LANGUAGE_FILE("nl", Dutch),
    LANGUAGE_FILE("pt", Portuguese),
    LANGUAGE_FILE("sv", Swedish),
    LANGUAGE_FILE("da", Danish),
    LANGUAGE_FILE("nb", Norwegian),
    LANGUAGE_FILE("fi", Finnish),
    LANGUAGE_FILE("cs", Czech),
    LANGUAGE_FILE("hu", Hungarian),
    LANGUAGE_FILE("sk", Slovak),
    LANGUAGE_FILE("uk", Ukrainian),
    LANGUAGE_FILE("bg", Bulgarian),
    LANGUAGE_FILE("el", Greek),
    LANGUAGE_FILE("tr", Turkish),
    LANGUAGE_FILE("lt", Lithuanian),
};

// Worked out from the table, so a new line changes it without an edit here: the 20 entries above
// give 20, and valid indexes run from 0 to 19. It has to be computed in this file, after the
// table, because sizeof needs the complete array; a file that sees only an extern declaration
// without a size can't do it. A const at namespace scope is visible to its own file alone unless
// an extern declaration comes first, so this value and the table rely on the header for being
// usable elsewhere.
const size_t LanguageCount = sizeof Languages / sizeof Languages[0];

// The code page is not kept in TLanguage but looked up by the entry's code in the table of
// language codes, the same one UnknownLanguageAdvice reads, so the two can't disagree on a
// language. The comments above the text arrays state the page but don't set it: for the Polish
// texts to be in Windows-1250, the row for "pl" in that table has to say 1250. The result is
// dereferenced at once, so the entry's code must be listed there. In that table 0 means that none
// of the pages 1250 to 1258 fits, which would be no use for a language with texts here.
uint32_t LanguageCodePage(const TLanguage& Language) { return LanguageOfCode(Language.Code)->CodePage; }

// Finds the translation for a language code, or returns null. The match is exact and minds upper
// and lower case: "de" gives the first entry, while "DE", "de-AT" and "German" give null, and so
// does an empty string, since the codes in the table all have two letters. Code must not be null,
// because strcmp reads it. The pointer leads into the table itself, so it stays valid as long as
// the program runs and the caller must not free it. Test it before passing the entry on to
// LanguageCodePage, which takes a reference.
const TLanguage* FindLanguage(const char* Code) {
  // The reference matters: it makes &Language the address of the entry in the table. With a copy
  // as the loop variable, the function would return the address of a local object that is gone
  // when it returns. The loop takes its bounds from the array's type, so it needs no
  // LanguageCount. A plain search from the start is enough for 20 short codes.
  for (const TLanguage& Language : Languages)
    if (std::strcmp(Language.Code, Code) == 0) return &Language;
  // Null says only that no translation is listed, not that the code is wrong. It comes back for
  // "en" too, although the advice in UnknownLanguageAdvice sends the user to --language en, so a
  // caller has to deal with English apart from this result. For other codes that advice is the
  // text meant to follow: it tells a language that LanguageOfCode knows, and whose code page it
  // can name, from one it has never heard of.
  return nullptr;
}
