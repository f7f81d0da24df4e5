/* The texts a person reads in the dialogs and boxes, as compiled in. The resource script puts the
   templates' ones into the templates; mkdist shows and writes them all as the values a product file can
   replace, and SETUP.EXE sets the block's own at WM_INITDIALOG or when it shows a box. %1 and %2 stand
   for what the program fills in: the product's name, the byte counts, what is damaged. */
#pragma once

#define MAIN_TEXT      "Please enter the drive and directory folder where you would like Glimmerix to be located. To accept the default drive and directory simply press ENTER."
#define LICENSE_NOTE   "You must agree to the terms of the above License Agreement to install and use Glimmerix. If you do not agree, click on the Exit button."
#define IPROGRESS_TEXT "Installing the Glimmerix files."
#define PROGRESS_TEXT  "Uncompressing the Glimmerix files:"
#define GROUP_TEXT     "Please enter the name of the program group that you would like Glimmerix to use. To accept the default, simply press ENTER."

#define MAIN_CAPTION      "Destination Directory"
#define LICENSE_CAPTION   "License Agreement"
#define PROGRESS_CAPTION  "Please Stand By..."
#define GROUP_CAPTION     "Program Group"
#define OK_BUTTON         "OK"
#define CANCEL_BUTTON     "Cancel"
#define AGREE_BUTTON      "I Agree"
#define EXIT_BUTTON       "Exit"
#define LICENSE_HEADING   "IMPORTANT: Please read the following License Agreement"
#define DISK2_PROMPT      "Please Insert Disk number 2"
#define DISK3_PROMPT      "Please Insert Disk number 3"
#define EXIT_CAPTION      "Exit %1"
#define DISK_SPACE_TEXT   "Disk full: the installation needs %1 bytes on the destination's drive, %2 are free"
#define DAMAGED_TEXT      "The distribution is damaged: %1."
#define ERROR_CAPTION     "Application Error"
#define SUCCESS_END       "?"
#define WRONG_DISK_CAPTION ""

/* What the damaged-distribution box says is wrong, filled into DAMAGED_TEXT's %1. */
#define VOLUME_SIZE_TEXT   "%1 is %2 bytes, it should be %3"
#define VOLUME_CRC_TEXT    "%1 has CRC %2, it should be %3"
#define VOLUME_DIGEST_TEXT "%1 is not the volume this distribution was made with (its SHA-256 differs)"
#define IMAGE_SIZE_TEXT    "the volumes unpack to %1 bytes, the image should be %2"
#define IMAGE_CRC_TEXT     "the unpacked image has CRC %1, it should be %2"
#define IMAGE_DIGEST_TEXT  "the unpacked image is not the one this distribution was made with (its SHA-256 differs)"
#define STREAM_END_TEXT    "the volumes end before the image's %1 bytes are unpacked"

/* The ready uninstaller's (UnInstal.Exe, src/uninstall): its boxes and the lines of its report. %1 is the
   product's name in the boxes, the file, shortcut or command named in a line. */
#define UNINSTALL_CAPTION       "%1 Uninstall"
#define UNINSTALL_QUESTION      "Remove %1 and all its files?"
#define UNINSTALL_RUNNING_TEXT  "%1 is running. Please close it, then click Retry (Cancel removes nothing)."
#define UNINSTALL_NOTHING_TEXT  "There is nothing of %1 left to remove."
#define UNINSTALLED_TEXT        "%1 has been removed."
#define UNINSTALL_PARTLY_TEXT   "%1 could not be removed completely."
#define REMOVED_HEADING         "Removed:"
#define KEPT_HEADING            "Kept:"
#define FAILED_HEADING          "Could not remove:"
#define CHANGED_FILE_TEXT       "%1 (changed since it was installed)"
#define ADDED_FILE_TEXT         "%1 (not installed by the setup program)"
#define SHORTCUT_TEXT           "the shortcut %1 in the Programs menu"
#define ENTRY_TEXT              "the entry in the list of installed programs"
#define OTHER_ENTRY_TEXT        "the entry in the list of installed programs (it names another uninstaller: %1)"
#define LATER_REMOVAL_TEXT      "%1, at the next start of Windows"
