// The builders of builders.h, over the program's own procedures.
#include "builders.h"
#include <stdexcept>
#include "screens/background_colors.h"


std::vector<uint32_t> GradientRows(uint32_t From, uint32_t To, int32_t Height) {
  // With no step the painter fills the screen with the starting colour, its top byte dropped.
  if (GradientSteps(From, To) == 0) return std::vector<uint32_t>(Height, From & 0x00FFFFFF);
  std::vector<uint32_t> Rows;
  TGradient Gradient = GradientStart(From, To, Height);
  for (int32_t Row = 0; Row < Height; ++Row) {
    Rows.push_back(GradientColor(Gradient));
    GradientNextRow(Gradient);
  }
  return Rows;
}

TTrailer TrailerOf(int32_t TotalSize, std::initializer_list<TTrailerEntry> Entries) {
  TTrailer Trailer;
  Trailer.TotalSize = TotalSize;
  Trailer.Count = 0;
  for (const TTrailerEntry& Entry : Entries) {
    if (Trailer.Count == TrailerMaxEntries) throw std::length_error("a trailer holds at most 255 entries");
    Trailer.Entries[Trailer.Count++] = Entry;
  }
  return Trailer;
}

std::vector<TExtensionBlock> ExtensionBlocksOf(const TExtensionArea& Area) {
  std::vector<TExtensionBlock> Blocks;
  uint32_t At = 0;
  TBlockSpan Block;
  while (NextExtensionBlock(Area, At, Block))
    Blocks.push_back({Block.Type, std::vector<uint8_t>(Block.Payload, Block.Payload + Block.Length)});
  return Blocks;
}

void ApplyProductSettings(const TProductSettings& Settings, TSetupConfig& Config) {
  TDecodedProduct Product{};
  for (int Field = 1; Field < ProductFieldLimit; ++Field) {
    const TProductValue& Value = Settings.Values[Field];
    Product.Values[Field] = {Value.Present, Value.Color, std::string_view(Value.Bytes.c_str(), Value.Bytes.size())};
  }
  ApplyDecodedProduct(Product, Config);
}
