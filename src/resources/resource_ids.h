// Identifiers shared by the resource script and the code.
#pragma once

#define IDC_STATIC_TEXT   -1
#define IDC_METER_FRAME   101   /* both progress templates: the meter's frame */
#define IDC_DEST_EDIT     104   /* MAIN: destination folder */
#define IDC_LICENSE_NOTE  101   /* LICENSE: the agreement note */
#define IDC_LICENSE_HEAD  102   /* LICENSE: the heading */
#define IDC_GROUP_TEXT    101   /* GROUP: the explanation */
#define IDC_GROUP_EDIT    102   /* GROUP: the shortcut name */
