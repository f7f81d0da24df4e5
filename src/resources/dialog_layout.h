/* Where the templates put each dialog and control, in dialog units (x, y, width, height). The resource
   script lays the templates out from these, and mkdist measures the texts a product file gives against
   the same boxes, so that its fit check sees the dialogs as they are built. */
#pragma once

#define DIALOG_FONT_POINTS    8
#define DIALOG_FONT_FACE      "MS Sans Serif"

#define MAIN_BOX              6,  19, 223, 111
#define MAIN_OK_BOX          55,  82,  53,  14
#define MAIN_CANCEL_BOX     115,  82,  53,  14
#define MAIN_EDIT_BOX        19,  53, 184,  13
#define MAIN_TEXT_BOX        16,  11, 191,  33

#define LICENSE_BOX           1,   1, 267, 189
#define LICENSE_AGREE_BOX   158, 169,  50,  14
#define LICENSE_EXIT_BOX    211, 169,  50,  14
#define LICENSE_NOTE_BOX     10, 147, 246,  18
#define LICENSE_HEAD_BOX      8,   6, 222,  18

#define IPROGRESS_BOX         6,  49, 194,  78
#define IPROGRESS_TEXT_BOX   16,   9, 160,   8
#define IPROGRESS_FRAME_BOX  15,  25, 164,  12
#define IPROGRESS_CANCEL_BOX 68,  55,  57,  14

#define PROGRESS_BOX          6,  49, 194,  84
#define PROGRESS_CANCEL_BOX  68,  60,  57,  14
#define PROGRESS_FRAME_BOX   15,  25, 164,  12
#define PROGRESS_TEXT_BOX    16,   9, 160,   8

#define GROUP_BOX             6,  15, 184,  95
#define GROUP_OK_BOX         50,  73,  39,  14
#define GROUP_CANCEL_BOX     93,  73,  41,  14
#define GROUP_EDIT_BOX       11,  44, 162,  12
#define GROUP_TEXT_BOX       12,   9, 160,  25
