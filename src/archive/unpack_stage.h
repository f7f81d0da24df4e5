// The unpack stage: the "Progress" dialog decodes the staging file into the image, splits it into the
// product's files and cuts it back to the main program.
#pragma once
#include <windows.h>
#include <cstdint>

INT_PTR CALLBACK ProgressDlgProc(HWND Dialog, UINT Msg, WPARAM wParam, LPARAM lParam);

// The decoder's byte source over the staging file and byte sink into the image file (SetupState buffers).
void StagingSource(uint8_t* Buffer, uint16_t Count, uint16_t& Done);
void ImageSink(uint8_t* Buffer, uint16_t Count, uint16_t& Done);

void SplitImage();
