// Italian, in Windows-1252, for mkdist init --language it.
#include "../mkdist_languages.h"

// Delivers the Italian side of setup and removal: the table of texts, its count and the licence.
// FieldSuccessText is left open, ending in "Avviare ora " with a space, so the name of the program
// to start has to be added by the code that shows it; trimming the space would glue the two
// together. In "Esci da %1" and "Disinstallazione di %1" the preposition stands without an
// article, which suits a program name. The word byte is the same in singular and plural.
// FieldUninstallRunningText mentions Annulla, the label in FieldCancelButton, and Riprova, which
// has no row here and must match the button actually shown.
extern const TTranslation ItalianTexts[] = {
    {FieldBannerTitle, "Installazione di Glimmerix"},
    {FieldConfirmExitText, "Si desidera davvero uscire dal programma di installazione?"},
    {FieldAbortedText, "L'installazione è stata interrotta."},
    {FieldWrongDiskText, "Questo non è il disco giusto.\nInserire il disco corretto e premere Invio"},
    {FieldSuccessText, "Glimmerix è stato installato correttamente.\n\nAvviare ora "},
    {FieldMainText, "Indicare l'unità e la cartella in cui installare Glimmerix. Per accettare l'unità e la "
                   "cartella proposte, premere semplicemente INVIO."},
    {FieldLicenseNote, "Per installare e usare Glimmerix è necessario accettare il contratto di licenza riportato "
                      "sopra. Se non lo si accetta, fare clic su Esci."},
    {FieldIProgressText, "Installazione dei file di Glimmerix."},
    {FieldProgressText, "Decompressione dei file di Glimmerix:"},
    {FieldGroupText, "Indicare il nome del gruppo di programmi che Glimmerix deve usare. Per accettare il nome "
                    "proposto, premere semplicemente INVIO."},
    {FieldMainCaption, "Cartella di destinazione"},
    {FieldLicenseCaption, "Contratto di licenza"},
    {FieldProgressCaption, "Attendere prego..."},
    {FieldGroupCaption, "Gruppo di programmi"},
    {FieldOkButton, "OK"},
    {FieldCancelButton, "Annulla"},
    {FieldAgreeButton, "Accetto"},
    {FieldExitButton, "Esci"},
    {FieldLicenseHeading, "IMPORTANTE: leggere il seguente contratto di licenza"},
    {FieldDisk2Prompt, "Inserire il disco numero 2"},
    {FieldDisk3Prompt, "Inserire il disco numero 3"},
    {FieldExitCaption, "Esci da %1"},
    {FieldDiskSpaceText, "Disco pieno: l'installazione richiede %1 byte sull'unità di destinazione, ne sono liberi %2"},
    {FieldDamagedText, "I file di installazione sono danneggiati: %1."},
    {FieldErrorCaption, "Errore dell'applicazione"},
    {FieldVolumeSizeText, "%1 è di %2 byte, dovrebbe essere di %3"},
    {FieldVolumeCrcText, "%1 ha il CRC %2, dovrebbe avere %3"},
    {FieldVolumeDigestText, "%1 non è il file originale di questa installazione (il suo SHA-256 è diverso)"},
    {FieldImageSizeText, "i file si decomprimono in %1 byte, l'immagine dovrebbe essere di %2"},
    {FieldImageCrcText, "l'immagine decompressa ha il CRC %1, dovrebbe avere %2"},
    {FieldImageDigestText, "l'immagine decompressa non è quella originale (il suo SHA-256 è diverso)"},
    {FieldStreamEndText, "i file finiscono prima che siano decompressi i %1 byte dell'immagine"},
    {FieldUninstallCaption, "Disinstallazione di %1"},
    {FieldUninstallQuestion, "Rimuovere %1 e tutti i suoi file?"},
    {FieldUninstallRunningText, "%1 è in esecuzione. Chiudilo, poi fai clic su Riprova (Annulla non rimuove nulla)."},
    {FieldUninstallNothingText, "Di %1 non resta nulla da rimuovere."},
    {FieldUninstalledText, "%1 è stato rimosso."},
    {FieldUninstallPartlyText, "Non è stato possibile rimuovere completamente %1."},
    {FieldRemovedHeading, "Rimosso:"},
    {FieldKeptHeading, "Conservato:"},
    {FieldFailedHeading, "Impossibile rimuovere:"},
    {FieldChangedFileText, "%1 (modificato dopo l'installazione)"},
    {FieldAddedFileText, "%1 (non installato dal programma di installazione)"},
    {FieldShortcutText, "il collegamento %1 nel menu Programmi"},
    {FieldEntryText, "la voce nell'elenco dei programmi installati"},
    {FieldOtherEntryText, "la voce nell'elenco dei programmi (indica un altro programma di disinstallazione: %1)"},
    {FieldLaterRemovalText, "%1, al prossimo avvio di Windows"},
};
// Only the rows of ItalianTexts can be counted this way, 47 of them; ItalianLicense is a separate
// character array that ends at its terminating zero and adds nothing to the number. A new row goes
// inside the braces above this line, and a count taken from the array size then becomes 48 with no
// figure to edit by hand. A row with markers needs the same ones as its counterparts in the other
// languages: FieldVolumeSizeText and FieldVolumeCrcText are the two that go up to %3, while
// FieldEntryText has none and FieldOtherEntryText names the other uninstaller in %1.
DEFINE_LANGUAGE_FILE_COUNT(Italian);

// Adjacent literals are joined with nothing between them, so each piece that breaks off inside a
// paragraph ends in a space before its closing quote. Only \n ends a line of the text: section 1
// is its heading, an empty line and then one long line, which whatever displays it has to wrap.
// Apostrophes, as in dell'originale, need no backslash inside double quotes. Accetto and Esci
// match FieldAgreeButton and FieldExitButton and change with them. The warranty term is the word
// novanta. The string closes with \n, so text appended after it starts on a new line.
extern const char ItalianLicense[] =
    "CONTRATTO DI LICENZA DEL SOFTWARE GLIMMERIX\n"
    "\n"
    "Leggere attentamente questo contratto prima di installare Glimmerix. Scegliendo «Accetto» se ne accettano i "
    "termini; se non li si accetta, scegliere «Esci» e non verrà installato nulla.\n"
    "\n"
    "------------------------------------------------------------\n"
    "\n"
    "1. CONCESSIONE DELLA LICENZA\n"
    "\n"
    "Glimmerix Software Ltd. concede all'utente una licenza non esclusiva per installare e usare una copia di "
    "Glimmerix su un solo computer alla volta. L'utente può fare una copia del software a scopo di backup, purché "
    "la copia riporti tutte le note dell'originale. L'utente non può noleggiare, concedere in leasing o prestare il "
    "software, né cederlo a un'altra persona se non insieme al presente contratto e a tutte le copie in suo "
    "possesso.\n"
    "\n"
    "2. DIRITTO D'AUTORE\n"
    "\n"
    "Il software, la relativa documentazione e le immagini e i testi che lo accompagnano sono di proprietà di "
    "Glimmerix Software Ltd. e sono protetti dalle leggi sul diritto d'autore e dai trattati internazionali. "
    "L'utente non può rimuovere né modificare alcuna nota sul diritto d'autore, né decodificare, decompilare o "
    "disassemblare il software, salvo nella misura in cui la legge applicabile all'utente lo consenta espressamente "
    "nonostante questa limitazione.\n"
    "\n"
    "3. GARANZIA LIMITATA\n"
    "\n"
    "Glimmerix Software Ltd. garantisce che i dischi di distribuzione sono privi di difetti di materiale e di "
    "fabbricazione per novanta giorni dalla data di acquisto. Al di là di ciò, il software è fornito così com'è, "
    "senza garanzie di alcun tipo, espresse o implicite, incluse le garanzie di commerciabilità e di idoneità a uno "
    "scopo particolare. L'intero rischio relativo ai risultati e alle prestazioni del software è a carico "
    "dell'utente.\n"
    "\n"
    "4. LIMITAZIONE DI RESPONSABILITÀ\n"
    "\n"
    "In nessun caso Glimmerix Software Ltd. o i suoi fornitori saranno responsabili di qualsiasi danno, inclusi "
    "mancati profitti, perdita di dati o interruzione dell'attività, derivante dall'uso o dall'impossibilità di "
    "usare il software, anche se informati della possibilità di tali danni. La loro intera responsabilità è "
    "limitata alla sostituzione di un disco difettoso o al rimborso del prezzo pagato dall'utente.\n"
    "\n"
    "5. DISPOSIZIONI GENERALI\n"
    "\n"
    "Il presente contratto costituisce l'intero accordo tra l'utente e Glimmerix Software Ltd. relativo al "
    "software. Se una sua parte risulta inapplicabile, il resto rimane in vigore. La licenza termina quando "
    "l'utente distrugge tutte le copie del software o non rispetta questi termini.\n";
