// The setup file's parts for the tools: the logical end from the PE header, the end's reader, the product.
#include "format_tools/setup_layout.h"
#include "format/product_languages.h"

// Works inward: the certificate table gives the logical end, that gives the tail, the tail the
// area, and the area the product and language blocks. The first problem ends the reading, with
// Layout keeping what was filled before it.
TText ReadSetupLayout(const uint8_t* File, size_t Length, TSetupLayout& Layout) {
  Layout = TSetupLayout{};
  // Must come before Length is narrowed to 32 bits below.
  if (Length > UINT32_MAX) return "the file is larger than a setup file can be";
  Layout.Certificate = FindCertificateTable(File, Length < PeHeaderSpan ? Length : PeHeaderSpan);
  const uint32_t LogicalEnd = SetupLogicalEnd(Layout.Certificate, static_cast<uint32_t>(Length));
  const uint32_t TailStart = SetupTailStart(LogicalEnd);
  TText Problem = ReadSetupTail(File + TailStart, TailStart, LogicalEnd, Layout);
  if (!Problem.empty() || !Layout.HasArea) return Problem;
  const TBlockSpan Product = FindExtensionBlock(Layout.Area, ProductBlock);
  TDecodedProduct Decoded;
  if (Product.Payload) {
    Layout.HasProduct = true;
    Problem = DecodeProduct(Product.Payload, Product.Length, Layout.Product);
    if (!Problem.empty()) return Problem;
    // FindProductLanguages takes the decoder's own form, not strings, so the payload just accepted
    // is decoded again.
    DecodeProduct(Product.Payload, Product.Length, Decoded);
  }
  TProductLanguages Languages;
  Problem = FindProductLanguages(Layout.Area, Product.Payload ? &Decoded : nullptr, Languages);
  if (!Problem.empty()) return Problem;
  // From 1: with Count 3, blocks 1 and 2 become Languages[0] and [1].
  for (size_t I = 1; I < Languages.Count; ++I) {
    Layout.Languages.emplace_back();
    DecodeProduct(Languages.Blocks[I].Payload, Languages.Blocks[I].Length, Layout.Languages.back());
  }
  return TText();
}
