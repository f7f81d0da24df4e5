// The configuration record with Glimmerix's values. Test builds of the program compile this same record
// with other definitions (GLX_DISK_COUNT, GLX_MAIN_EXE_NAME, GLX_PRODUCT_NAME) to reach paths that the
// product's own values never take.
#include "base/setup_config.h"

#ifndef GLX_DISK_COUNT
#define GLX_DISK_COUNT 1
#endif
#ifndef GLX_MAIN_EXE_NAME
#define GLX_MAIN_EXE_NAME "Glimmerix.Exe"
#endif
#ifndef GLX_PRODUCT_NAME
#define GLX_PRODUCT_NAME "Glimmerix"
#endif

// Writers during the run: the Group dialog and the shortcut (ShortcutName), the gathering stage
// (VolumeName), the launch (MainExeName). Every other field keeps its initial value.
TSetupConfig SetupConfig = {
    0x00FF0000,                                   // GradientFrom: blue
    0x00000000,                                   // GradientTo: black
    0x0000FFFF,                                   // TitleColor: yellow
    GLX_DISK_COUNT,                               // DiskCount
    "Glimmerix",                                  // ShortcutName
    GLX_MAIN_EXE_NAME,                            // MainExeName
    GLX_PRODUCT_NAME,                             // ProductName
    "Glimmeri.001",                               // VolumeName
    "Glimmeri._CA",                               // StagingName
    "C:\\Program Files\\Glimmerix",               // DefaultDestDir
    "Copyright (c) Glimmerix Software Ltd.",      // CopyrightLine
    "Glimmerix Installation",                     // BannerTitle
    "Do you really want to terminate the Setup program?",
    "The Installation process has been terminated.",
    "This is not the appropriate disk.\r\nPlease insert the correct disk and Press Enter",
    "Glimmerix has been successfully installed.\r\n\r\nDo you wish to run ",
    "",                                           // Publisher: none
    "",                                           // DisplayVersion: none
};
