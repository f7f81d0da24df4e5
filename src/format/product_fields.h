// The product's fields, one entry each, in number order: everything that names a field is made from this
// list (the enum and the block's table in product_block.h, mkdist's key notes, its did-you-mean and the
// fit check's controls, init's file, 'mkdist keys', the man page and the documents' tables of keys).
// A new key is one entry here and its use. Not a header of its own: a file includes it after defining
//   PRODUCT_FIELD(Number, Key, Kind, Limit, Record, Default, Inserts, Shown, Note)
//     Number   the field number in the block: the one before it plus one, never reused
//     Key      the product file's key and the enum's Field<Key>
//     Kind     the form of its value (TProductKind)
//     Limit    the longest value in bytes (product_block.h)
//     Record   where SETUP.EXE's configuration record takes it: Color, Text (a constant text), Changing
//              (a text the run changes) or None (kept in the block, or not the record's at all)
//     Default  the compiled-in text of a field that is not the record's (dialog_texts.h), or nullptr;
//              a field of the record has the record's compiled-in value
//     Inserts  how many of %1, %2, %3 the program fills in
//     Shown    the controls the text shows in, as SHOWN(where, its box in dialog_layout.h, how it shows
//              the text), in the order the fit check reports them; () for none it measures
//     Note     what the key sets, as init's file and 'mkdist keys' say it ("\n# " starts a line)
// and undefining it after.
PRODUCT_FIELD(1, GradientFrom, ColorKind, ColorSize, Color, nullptr, 0,
  (),
  "The background's colour at the top of the screen, as \"#RRGGBB\".")
PRODUCT_FIELD(2, GradientTo, ColorKind, ColorSize, Color, nullptr, 0,
  (),
  "The colour the background's gradient runs to towards the bottom.")
PRODUCT_FIELD(3, TitleColor, ColorKind, ColorSize, Color, nullptr, 0,
  (),
  "The colour of the banner title and of the copyright notice (the title's shadow is black or white).")
PRODUCT_FIELD(4, ShortcutName, FileNameKind, ProductNameLimit, Changing, nullptr, 0,
  (SHOWN("the Program Group dialog's name field", GROUP_EDIT_BOX, InLineEdit)),
  "The name the Program Group dialog offers; the shortcut in the Programs menu takes it (any letter of\n"
  "# CodePage, none of \\ / : * ? \" < > |).")
PRODUCT_FIELD(5, MainExeName, FileNameKind, ProductNameLimit, Changing, nullptr, 0,
  (),
  "The file name the main program is installed under in the destination folder.")
PRODUCT_FIELD(6, ProductName, ProductNameKind, ProductNameLimit, Text, nullptr, 0,
  (),
  "The product's name: captions of the messages, the uninstall entry, the completion question.")
PRODUCT_FIELD(7, VolumeName, FileNameKind, ProductNameLimit, Changing, nullptr, 0,
  (),
  "The file name of volume 1; volumes 2 and 3 take the extensions .002 and .003.")
PRODUCT_FIELD(8, StagingName, FileNameKind, ProductNameLimit, Text, nullptr, 0,
  (),
  "The file name of the temporary file the volumes are joined into in the destination folder.")
PRODUCT_FIELD(9, DefaultDestDir, FolderKind, ProductFolderLimit, Text, nullptr, 0,
  (SHOWN("the Destination Directory dialog's folder field", MAIN_EDIT_BOX, InCapitals)),
  "The destination folder the Destination Directory dialog offers.")
PRODUCT_FIELD(10, CopyrightLine, LineKind, ProductNameLimit, Text, nullptr, 0,
  (),
  "The one-line notice at the bottom right of the background.")
PRODUCT_FIELD(11, BannerTitle, LineKind, ProductNameLimit, Text, nullptr, 0,
  (),
  "The large title at the top left of the background.")
PRODUCT_FIELD(12, ConfirmExitText, MessageKind, ProductMessageLimit, Text, nullptr, 0,
  (),
  "The question asked when the user cancels.")
PRODUCT_FIELD(13, AbortedText, MessageKind, ProductMessageLimit, Text, nullptr, 0,
  (),
  "The message after a cancelled installation.")
PRODUCT_FIELD(14, WrongDiskText, MessageKind, ProductMessageLimit, Text, nullptr, 0,
  (),
  "The message when the disk put in is not the one asked for.")
PRODUCT_FIELD(15, SuccessText, MessageKind, ProductMessageLimit, Text, nullptr, 0,
  (),
  "The completion question's start; the product's name and SuccessEnd follow it.")
PRODUCT_FIELD(16, License, LicenseKind, ProductLicenseLimit, None, nullptr, 0,
  (),
  "The licence in the License Agreement dialog: a UTF-8 text file beside this one.")
PRODUCT_FIELD(17, Logo, LogoKind, ProductLogoLimit, None, nullptr, 0,
  (),
  "The logo at the bottom of the background: a BMP file beside this one, 204 x 66, 4, 8 or 24 bits a pixel.")
PRODUCT_FIELD(18, MainText, MessageKind, ProductMessageLimit, None, MAIN_TEXT, 0,
  (SHOWN("the Destination Directory dialog's text", MAIN_TEXT_BOX, InStatic)),
  "The Destination Directory dialog's explanation.")
PRODUCT_FIELD(19, LicenseNote, MessageKind, ProductMessageLimit, None, LICENSE_NOTE, 0,
  (SHOWN("the note below the licence", LICENSE_NOTE_BOX, InNote)),
  "The note below the licence in the License Agreement dialog.")
PRODUCT_FIELD(20, IProgressText, MessageKind, ProductMessageLimit, None, IPROGRESS_TEXT, 0,
  (SHOWN("the gathering dialog's line", IPROGRESS_TEXT_BOX, InStatic)),
  "The line above the meter while the volumes are gathered.")
PRODUCT_FIELD(21, ProgressText, MessageKind, ProductMessageLimit, None, PROGRESS_TEXT, 0,
  (SHOWN("the unpacking dialog's line", PROGRESS_TEXT_BOX, InStatic)),
  "The line above the meter while the files are uncompressed.")
PRODUCT_FIELD(22, GroupText, MessageKind, ProductMessageLimit, None, GROUP_TEXT, 0,
  (SHOWN("the Program Group dialog's text", GROUP_TEXT_BOX, InStatic)),
  "The Program Group dialog's explanation.")
PRODUCT_FIELD(23, MainCaption, LineKind, ProductNameLimit, None, MAIN_CAPTION, 0,
  (SHOWN("the Destination Directory dialog's title bar", MAIN_BOX, InTitleBar)),
  "The Destination Directory dialog's caption.")
PRODUCT_FIELD(24, LicenseCaption, LineKind, ProductNameLimit, None, LICENSE_CAPTION, 0,
  (SHOWN("the License Agreement dialog's title bar", LICENSE_BOX, InTitleBar)),
  "The License Agreement dialog's caption.")
PRODUCT_FIELD(25, ProgressCaption, LineKind, ProductNameLimit, None, PROGRESS_CAPTION, 0,
  (SHOWN("the gathering dialog's title bar", IPROGRESS_BOX, InTitleBar),
   SHOWN("the unpacking dialog's title bar", PROGRESS_BOX, InTitleBar)),
  "The caption of both progress dialogs.")
PRODUCT_FIELD(26, GroupCaption, LineKind, ProductNameLimit, None, GROUP_CAPTION, 0,
  (SHOWN("the Program Group dialog's title bar", GROUP_BOX, InTitleBar)),
  "The Program Group dialog's caption.")
PRODUCT_FIELD(27, OkButton, LineKind, ProductNameLimit, None, OK_BUTTON, 0,
  (SHOWN("the OK button of the Destination Directory dialog", MAIN_OK_BOX, OnButton),
   SHOWN("the OK button of the Program Group dialog", GROUP_OK_BOX, OnButton)),
  "The OK button of the Destination Directory and Program Group dialogs.")
PRODUCT_FIELD(28, CancelButton, LineKind, ProductNameLimit, None, CANCEL_BUTTON, 0,
  (SHOWN("the Cancel button of the Destination Directory dialog", MAIN_CANCEL_BOX, OnButton),
   SHOWN("the Cancel button of the gathering dialog", IPROGRESS_CANCEL_BOX, OnButton),
   SHOWN("the Cancel button of the unpacking dialog", PROGRESS_CANCEL_BOX, OnButton),
   SHOWN("the Cancel button of the Program Group dialog", GROUP_CANCEL_BOX, OnButton)),
  "The Cancel button of the Destination Directory, Program Group and both progress dialogs.")
PRODUCT_FIELD(29, AgreeButton, LineKind, ProductNameLimit, None, AGREE_BUTTON, 0,
  (SHOWN("the I Agree button", LICENSE_AGREE_BOX, OnButton)),
  "The License Agreement dialog's button that accepts the licence.")
PRODUCT_FIELD(30, ExitButton, LineKind, ProductNameLimit, None, EXIT_BUTTON, 0,
  (SHOWN("the Exit button", LICENSE_EXIT_BOX, OnButton)),
  "The License Agreement dialog's button that leaves the setup.")
PRODUCT_FIELD(31, LicenseHeading, MessageKind, ProductMessageLimit, None, LICENSE_HEADING, 0,
  (SHOWN("the line above the licence", LICENSE_HEAD_BOX, InNote)),
  "The line above the licence in the License Agreement dialog.")
PRODUCT_FIELD(32, Disk2Prompt, MessageKind, ProductMessageLimit, None, DISK2_PROMPT, 0,
  (),
  "The prompt for disk 2.")
PRODUCT_FIELD(33, Disk3Prompt, MessageKind, ProductMessageLimit, None, DISK3_PROMPT, 0,
  (),
  "The prompt for disk 3.")
PRODUCT_FIELD(34, ExitCaption, LineKind, ProductNameLimit, None, EXIT_CAPTION, 1,
  (),
  "The caption of the question asked when the user cancels; %1 is the product's name.")
PRODUCT_FIELD(35, DiskSpaceText, MessageKind, ProductDiskSpaceLimit, None, DISK_SPACE_TEXT, 2,
  (),
  "The box when the destination's drive has too little room; %1 is the bytes needed, %2 the bytes free.")
PRODUCT_FIELD(36, DamagedText, MessageKind, ProductDamagedLimit, None, DAMAGED_TEXT, 1,
  (),
  "The box when a volume or the unpacked files are not what was built; %1 says what differs (the texts below).")
PRODUCT_FIELD(37, ErrorCaption, LineKind, ProductNameLimit, None, ERROR_CAPTION, 0,
  (),
  "The caption of the box that ends the setup after an error.")
PRODUCT_FIELD(38, CodePage, CodePageKind, CodePageSize, None, nullptr, 0,
  (),
  "The Windows code page of every text, the licence's too: 1250 (Central European), 1251 (Cyrillic), 1252\n"
  "# (Western), 1253 (Greek), 1254 (Turkish), 1255 (Hebrew), 1256 (Arabic), 1257 (Baltic), 1258 (Vietnamese).\n"
  "# SETUP.EXE shows the texts right on a Windows of that code page; on another it converts them, and a\n"
  "# letter that code page lacks shows as its nearest or as ?.")
PRODUCT_FIELD(39, VolumeSizeText, MessageKind, ProductParticularsLimit, None, VOLUME_SIZE_TEXT, 3,
  (),
  "What DamagedText says of a volume of the wrong size: %1 its name, %2 its bytes, %3 the bytes it should have.")
PRODUCT_FIELD(40, VolumeCrcText, MessageKind, ProductParticularsLimit, None, VOLUME_CRC_TEXT, 3,
  (),
  "What DamagedText says of a volume of the wrong CRC-32: %1 its name, %2 its CRC, %3 the CRC it should have.")
PRODUCT_FIELD(41, VolumeDigestText, MessageKind, ProductParticularsLimit, None, VOLUME_DIGEST_TEXT, 1,
  (),
  "What DamagedText says of a volume whose SHA-256 differs: %1 its name.")
PRODUCT_FIELD(42, ImageSizeText, MessageKind, ProductParticularsLimit, None, IMAGE_SIZE_TEXT, 2,
  (),
  "What DamagedText says of unpacked files of the wrong size: %1 their bytes, %2 the bytes they should have.")
PRODUCT_FIELD(43, ImageCrcText, MessageKind, ProductParticularsLimit, None, IMAGE_CRC_TEXT, 2,
  (),
  "What DamagedText says of unpacked files of the wrong CRC-32: %1 their CRC, %2 the CRC they should have.")
PRODUCT_FIELD(44, ImageDigestText, MessageKind, ProductParticularsLimit, None, IMAGE_DIGEST_TEXT, 0,
  (),
  "What DamagedText says of unpacked files whose SHA-256 differs.")
PRODUCT_FIELD(45, StreamEndText, MessageKind, ProductParticularsLimit, None, STREAM_END_TEXT, 1,
  (),
  "What DamagedText says when the volumes end too soon: %1 the bytes the unpacked files should have.")
PRODUCT_FIELD(46, Publisher, LineKind, ProductNameLimit, Text, nullptr, 0,
  (),
  "The publisher the list of installed programs shows (empty: none).")
PRODUCT_FIELD(47, DisplayVersion, LineKind, ProductNameLimit, Text, nullptr, 0,
  (),
  "The version the list of installed programs shows (empty: none).")
PRODUCT_FIELD(48, Language, LanguageKind, LanguageSize, None, nullptr, 0,
  (),
  "The language of the texts, as a code (en, de, cs, el, ...): with several product files given to\n"
  "# 'mkdist build', SETUP.EXE shows the one in the language of the user's Windows.")
PRODUCT_FIELD(49, UninstallCaption, LineKind, ProductNameLimit, None, UNINSTALL_CAPTION, 1,
  (),
  "The ready uninstaller's caption; %1 is the product's name.")
PRODUCT_FIELD(50, UninstallQuestion, MessageKind, ProductUninstallBoxLimit, None, UNINSTALL_QUESTION, 1,
  (),
  "The uninstaller's question before it removes anything; %1 is the product's name.")
PRODUCT_FIELD(51, UninstallRunningText, MessageKind, ProductUninstallBoxLimit, None, UNINSTALL_RUNNING_TEXT, 1,
  (),
  "The uninstaller's box while the main program runs; %1 is the product's name.")
PRODUCT_FIELD(52, UninstallNothingText, MessageKind, ProductUninstallBoxLimit, None, UNINSTALL_NOTHING_TEXT, 1,
  (),
  "The uninstaller's box when nothing is left to remove; %1 is the product's name.")
PRODUCT_FIELD(53, UninstalledText, MessageKind, ProductUninstallBoxLimit, None, UNINSTALLED_TEXT, 1,
  (),
  "The first line of the uninstaller's report when everything went; %1 is the product's name.")
PRODUCT_FIELD(54, UninstallPartlyText, MessageKind, ProductUninstallBoxLimit, None, UNINSTALL_PARTLY_TEXT, 1,
  (),
  "The first line of the uninstaller's report when something could not be removed; %1 is the product's name.")
PRODUCT_FIELD(55, RemovedHeading, LineKind, ProductUninstallLineLimit, None, REMOVED_HEADING, 0,
  (),
  "The report's heading over what was removed.")
PRODUCT_FIELD(56, KeptHeading, LineKind, ProductUninstallLineLimit, None, KEPT_HEADING, 0,
  (),
  "The report's heading over what was kept.")
PRODUCT_FIELD(57, FailedHeading, LineKind, ProductUninstallLineLimit, None, FAILED_HEADING, 0,
  (),
  "The report's heading over what could not be removed.")
PRODUCT_FIELD(58, ChangedFileText, LineKind, ProductUninstallLineLimit, None, CHANGED_FILE_TEXT, 1,
  (),
  "A file kept because it differs from the one shipped; %1 is its path.")
PRODUCT_FIELD(59, AddedFileText, LineKind, ProductUninstallLineLimit, None, ADDED_FILE_TEXT, 1,
  (),
  "A file kept because the install did not write it; %1 is its path.")
PRODUCT_FIELD(60, ShortcutText, LineKind, ProductUninstallLineLimit, None, SHORTCUT_TEXT, 1,
  (),
  "A shortcut in the Programs menu that was removed; %1 is its name.")
PRODUCT_FIELD(61, EntryText, LineKind, ProductUninstallLineLimit, None, ENTRY_TEXT, 0,
  (),
  "The uninstall entry in the list of installed programs.")
PRODUCT_FIELD(62, OtherEntryText, LineKind, ProductUninstallLineLimit, None, OTHER_ENTRY_TEXT, 1,
  (),
  "The uninstall entry, kept because it names another uninstaller; %1 is its command.")
PRODUCT_FIELD(63, LaterRemovalText, LineKind, ProductUninstallLineLimit, None, LATER_REMOVAL_TEXT, 1,
  (),
  "The uninstaller's own file or its folder, removed at the next start of Windows; %1 is its path.")
PRODUCT_FIELD(64, SuccessEnd, LineKind, ProductNameLimit, None, SUCCESS_END, 0,
  (),
  "What follows the product's name in the completion question: \"?\", or what the language asks with.")
PRODUCT_FIELD(65, WrongDiskCaption, LineKind, ProductNameLimit, None, WRONG_DISK_CAPTION, 0,
  (),
  "The caption of the box when the disk put in is not the one asked for (empty: none).")
