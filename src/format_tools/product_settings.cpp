// The tools' side of the product block: settings in strings, encoded in the block's layout and decoded
// through the setup program's own decoder.
#include "format_tools/product_settings.h"
#include "format/byte_order.h"

TText ProductValueProblem(const TProductField& Field, const TProductValue& Value) {
  return ProductValueProblem(Field, Value.Color, Value.Bytes);
}

std::vector<uint8_t> EncodeProduct(const TProductSettings& Settings) {
  std::vector<uint8_t> Bytes;
  for (const TProductField& Field : ProductFields) {
    const TProductValue& Value = Settings.Values[Field.Number];
    if (!Value.Present) continue;
    Bytes.push_back(static_cast<uint8_t>(Field.Number));
    Bytes.push_back(0);
    if (Field.Kind == ColorKind) {
      Append16(Bytes, 4);
      Append32(Bytes, Value.Color);
      continue;
    }
    if (Field.Kind == CodePageKind || Field.Kind == LanguageKind) {
      Append16(Bytes, 2);
      Append16(Bytes, static_cast<uint16_t>(Value.Color));
      continue;
    }
    Append16(Bytes, static_cast<uint16_t>(Value.Bytes.size()));
    Bytes.insert(Bytes.end(), Value.Bytes.begin(), Value.Bytes.end());
  }
  return Bytes;
}

TDecodedProduct DecodedView(const TProductSettings& Settings) {
  TDecodedProduct View{};
  for (int Field = 1; Field < ProductFieldLimit; ++Field) {
    const TProductValue& Value = Settings.Values[Field];
    View.Values[Field] = {Value.Present, Value.Color, Value.Bytes};
  }
  return View;
}

TText DecodeProduct(const uint8_t* Payload, size_t Length, TProductSettings& Settings) {
  Settings = TProductSettings{};
  TDecodedProduct Decoded;
  const TText Problem = DecodeProduct(Payload, Length, Decoded);
  // Also after a refusal: what was taken before the refused field, as the decoder left it.
  for (int Field = 1; Field < ProductFieldLimit; ++Field) {
    const TDecodedValue& Value = Decoded.Values[Field];
    Settings.Values[Field] = {Value.Present, Value.Color, std::string(Value.Bytes)};
  }
  return Problem;
}

TText DecodeProduct(const std::vector<uint8_t>& Payload, TProductSettings& Settings) {
  return DecodeProduct(Payload.data(), Payload.size(), Settings);
}
