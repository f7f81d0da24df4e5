// The setup file's parts, found from its logical end backwards.
#include "archive/setup_layout.h"

// The steps run from the file's end towards its start, each needing the one before. An error
// return keeps what Layout already holds, so HasArea, HasProduct and HasIntegrity mean found, not
// passed.
TText ReadSetupLayout(const uint8_t* File, size_t Length, TSetupLayout& Layout) {
  Layout = TSetupLayout{};
  if (Length > UINT32_MAX) return "the file is larger than a setup file can be";
  const uint32_t FileLength = static_cast<uint32_t>(Length);
  Layout.Certificate = FindCertificateTable(File, Length < PeHeaderSpan ? Length : PeHeaderSpan);
  Layout.LogicalEnd = SetupLogicalEnd(Layout.Certificate, FileLength);
  Layout.TrailerStart = Layout.LogicalEnd;
  TText Problem = ParseTrailer(File, Layout.LogicalEnd, Layout.Trailer);
  if (!Problem.empty()) return Problem;
  Layout.HasTrailer = true;
  const size_t TrailerLength = TrailerSize(Layout.Trailer.Count);
  // Two entries take 28 * 2 + 5 = 61 bytes, so a LogicalEnd of 1000 gives 939. ParseTrailer has
  // already refused a shorter length, so this cannot wrap below zero.
  Layout.TrailerStart = Layout.LogicalEnd - static_cast<uint32_t>(TrailerLength);

  // Without this test the footer's address would fall before File. Having no room for a footer, or
  // no footer there, is not an error: the result is empty and HasArea stays false.
  if (Layout.TrailerStart < ExtensionFooterSize) return TText();
  const uint8_t* Footer = File + Layout.TrailerStart - ExtensionFooterSize;
  TExtensionFooter Fields;
  if (!ReadExtensionFooter(Footer, Fields)) return TText();
  Layout.HasArea = true;
  const uint32_t Before = Layout.TrailerStart - static_cast<uint32_t>(ExtensionFooterSize);
  Problem = ExtensionFooterProblem(Fields, Before);
  if (!Problem.empty()) return Problem;
  // Fields.Length comes from the file, so it is subtracted only after the footer's check against
  // Before.
  Layout.AreaStart = Before - Fields.Length;
  Problem = ParseExtensionBlocks(File + Layout.AreaStart, Fields, Layout.Area);
  if (!Problem.empty()) return Problem;

  const TBlockSpan Product = FindExtensionBlock(Layout.Area, ProductBlock);
  if (Product.Payload) {
    Layout.HasProduct = true;
    Problem = DecodeProduct(Product.Payload, Product.Length, Layout.Product);
    if (!Problem.empty()) return Problem;
  }

  const TBlockSpan Integrity = FindExtensionBlock(Layout.Area, IntegrityBlock);
  if (!Integrity.Payload) return TText();
  Layout.HasIntegrity = true;
  Problem = DecodeIntegrity(Integrity.Payload, Integrity.Length, Layout.Integrity);
  if (!Problem.empty()) return Problem;
  // The check gets the trailer's bytes as they stand in the file, count and TotalSize included,
  // not the decoded entries.
  return TrailerIntegrityProblem(Layout.Integrity, File + Layout.TrailerStart, TrailerLength,
                                 Layout.Trailer.TotalSize);
}
