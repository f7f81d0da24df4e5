// The volume gathering stage: the "IProgress" dialog joins the volumes into the staging file.
#pragma once
#include <windows.h>
#include <cstdint>
#include "archive/platform_digest.h"
#include "base/text.h"
#include "screens/meter_geometry.h"

INT_PTR CALLBACK GatheringDlgProc(HWND Dialog, UINT Msg, WPARAM wParam, LPARAM lParam);

// The copy loop: appends the open Volume to Staging block by block while RunFlag is set, adding to Copied
// (the bytes of all volumes so far), updating the meter after each block (against the sum of the volumes'
// sizes with an integrity block, 1,330,000 without) and draining the queue after the first block and then
// once per tick. Returns the CRC-32 of the bytes copied, computed as they pass; adds them to Digest too,
// unless it is null.
uint32_t CopyVolume(HANDLE Volume, HANDLE Staging, int32_t& Copied, TMeterMode Mode, TDigest* Digest = nullptr);

// Appends volume Number, open as Volume, to Staging and holds it against the setup file's integrity
// block: a volume of the wrong length is not copied, one whose CRC or (in a block that carries digests)
// SHA-256 turns out wrong is cut off the staging file again (Copied too). A system without SHA-256 raises
// ENoDigest before anything is copied. Returns what is wrong as the damaged-distribution text, or empty: always
// without an integrity block, and when a cancel stopped the copy.
TText AppendVolume(HANDLE Volume, HANDLE Staging, int Number, int32_t& Copied, TMeterMode Mode);

// What this run's gathering vouched for: the volumes whose SHA-256 matched the integrity block's (bit
// Number - 1), and whether a volume went in with no integrity block to hold it against. The stage starts
// from neither.
struct TVouchedVolumes {
  uint32_t Matched;
  bool Unchecked;
};
extern TVouchedVolumes VouchedVolumes;

// True when the staging file holds every volume the integrity block lists, each of which matched its
// SHA-256 in this run, and nothing else. The stream is then the vendor's byte for byte, and the decoder,
// deterministic, makes the vendor's image of it: the image's CRC-32 and length check the decoder, and its
// own SHA-256 would tell nothing more.
bool EveryVolumeVouched();
