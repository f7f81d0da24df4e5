// The setup file's end, found from its logical end backwards: trailer, footer, blocks, integrity block.
#include "format/setup_tail.h"

// Works backwards from LogicalEnd, each step telling the next where it ends: the trailer's count
// byte gives the trailer's start, the footer just before it gives the area's length, and the
// area's blocks are searched for the integrity block. End is filled along the way, so after a
// refusal its Has flags show how far the reading came.
TText ReadSetupTail(const uint8_t* Tail, uint32_t TailStart, uint32_t LogicalEnd, TSetupEnd& End) {
  End = TSetupEnd{};
  End.LogicalEnd = LogicalEnd;
  End.TrailerStart = LogicalEnd;
  const uint32_t Held = LogicalEnd - TailStart;
  TText Problem = ParseTrailer(Tail, Held, End.Trailer);
  if (!Problem.empty()) return Problem;
  End.HasTrailer = true;
  const uint32_t TrailerLength = static_cast<uint32_t>(TrailerSize(End.Trailer.Count));
  End.TrailerStart = LogicalEnd - TrailerLength;

  // From here on, At counts in the bytes held.
  const uint32_t TrailerAt = Held - TrailerLength;
  if (TrailerAt < ExtensionFooterSize) return TText();
  TExtensionFooter Fields;
  // No footer means a setup file without an extension area, which is no error: HasArea just stays
  // false.
  if (!ReadExtensionFooter(Tail + TrailerAt - ExtensionFooterSize, Fields)) return TText();
  End.HasArea = true;
  const uint32_t Before = TrailerAt - static_cast<uint32_t>(ExtensionFooterSize);
  Problem = ExtensionFooterProblem(Fields, Before);
  if (!Problem.empty()) return Problem;
  // A file position, while the parser below gets the same byte's place in Tail.
  End.AreaStart = TailStart + Before - Fields.Length;
  Problem = ParseExtensionBlocks(Tail + Before - Fields.Length, Fields, End.Area);
  if (!Problem.empty()) return Problem;

  const TBlockSpan Integrity = FindExtensionBlock(End.Area, IntegrityBlock);
  if (!Integrity.Payload) return TText();
  End.HasIntegrity = true;
  Problem = DecodeIntegrity(Integrity.Payload, Integrity.Length, End.Integrity);
  if (!Problem.empty()) return Problem;
  return TrailerIntegrityProblem(End.Integrity, Tail + TrailerAt, TrailerLength, End.Trailer.TotalSize);
}
