// The texts with inserts at their longest once filled in: what each insert can bring, by field.
#include "format/filled_texts.h"
#include <cstring>
#include "base/number_text.h"
#include "format/damaged_setup.h"
#include "format/distribution_names.h"

namespace {

// What the program fills into an insert.
enum TInsertKind {
  ProductNameInsert,   // SetupConfig.ProductName
  VolumeNameInsert,    // the volume's file name
  Decimal32Insert,     // a 32-bit figure: "-2147483648" at the longest
  Decimal64Insert,     // a 64-bit figure
  HexInsert,           // "0x" and eight digits (HexText)
  GroupedInsert,       // a 64-bit figure with commas (the free-space box)
  ParticularsInsert,   // what the damaged-distribution box says is wrong, filled in itself
};

constexpr size_t Decimal32Longest = 11;
constexpr size_t Decimal64Longest = 20;
constexpr size_t HexLongest = 10;
constexpr size_t GroupedLongest = 26;   // 18,446,744,073,709,551,615
constexpr size_t VolumeExtensionLength = 4;   // ".002", put in place of no extension

constexpr int MaxInserts = 3;    // the most a field of the table has
constexpr int MostInserts = 9;   // %1 to %9

// The inserts of every field that has some, as the callers of FilledText fill them in (install_space.cpp,
// distribution_check.cpp, dialog_helpers.cpp).
const struct {
  TProductFieldNumber Field;
  TInsertKind Kinds[MaxInserts];
} FieldInserts[] = {
    {FieldExitCaption, {ProductNameInsert}},
    {FieldDiskSpaceText, {GroupedInsert, GroupedInsert}},
    {FieldDamagedText, {ParticularsInsert}},
    {FieldVolumeSizeText, {VolumeNameInsert, Decimal32Insert, Decimal32Insert}},
    {FieldVolumeCrcText, {VolumeNameInsert, HexInsert, HexInsert}},
    {FieldVolumeDigestText, {VolumeNameInsert}},
    {FieldImageSizeText, {Decimal64Insert, Decimal64Insert}},
    {FieldImageCrcText, {HexInsert, HexInsert}},
    {FieldStreamEndText, {Decimal32Insert}},
};

// The texts DamagedText's %1 takes, filled in themselves.
const TProductFieldNumber ParticularsFields[] = {FieldVolumeSizeText, FieldVolumeCrcText,   FieldVolumeDigestText,
                                                 FieldImageSizeText,  FieldImageCrcText,    FieldImageDigestText,
                                                 FieldStreamEndText};

std::string_view TextOf(const TDecodedProduct& Product, TProductFieldNumber Field) {
  const TDecodedValue& Value = Product.Values[Field];
  return Value.Present ? Value.Bytes : std::string_view(ProductFields[Field - 1].Default);
}

size_t Longest(TInsertKind Kind, const TFilledNames& Names, size_t Particulars) {
  switch (Kind) {
    case ProductNameInsert: return Names.ProductName;
    case VolumeNameInsert: return Names.VolumeName;
    case Decimal32Insert: return Decimal32Longest;
    case Decimal64Insert: return Decimal64Longest;
    case HexInsert: return HexLongest;
    case GroupedInsert: return GroupedLongest;
    case ParticularsInsert: return Particulars;
  }
  return 0;
}

// The longest Field's text becomes; a field the table does not know takes the product's name in each.
size_t FieldLongest(const TDecodedProduct& Product, TProductFieldNumber Field, const TFilledNames& Names,
                    size_t Particulars) {
  const int Inserts = ProductFields[Field - 1].Inserts;
  size_t Each[MostInserts];
  for (size_t& Length : Each) Length = Names.ProductName;
  for (const auto& Known : FieldInserts) {
    if (Known.Field != Field) continue;
    for (int I = 0; I < Inserts && I < MaxInserts; ++I) Each[I] = Longest(Known.Kinds[I], Names, Particulars);
  }
  return FilledLongest(TextOf(Product, Field), Each, Inserts);
}

}  // namespace

TFilledNames BlockLongestNames() { return {ProductNameLimit, ProductNameLimit + VolumeExtensionLength}; }

size_t FilledLongest(std::string_view Template, const size_t* InsertLongest, int Inserts) {
  size_t Length = 0;
  for (size_t I = 0; I < Template.size(); ++I) {
    const int Number = I + 1 < Template.size() ? Template[I + 1] - '0' : 0;
    if (Template[I] == '%' && Number >= 1 && Number <= Inserts) {
      Length += InsertLongest[Number - 1];
      ++I;
      continue;
    }
    ++Length;
  }
  return Length;
}

size_t FilledCapacityOf(int Field) {
  return Field >= FieldUninstallCaption && Field <= FieldLaterRemovalText ? UninstallFilledCapacity : FilledTextCapacity;
}

TText FilledTextsProblem(const TDecodedProduct& Product, const TFilledNames& Names, int& Field) {
  auto TooLong = [&](int Number, size_t Length) {
    Field = Number;
    return Joined({"can be ", DecimalText(static_cast<int64_t>(Length)), " characters once filled in, more than the ",
                   DecimalText(FilledCapacityOf(Number)), " the program fills it into"});
  };
  // The particulars first: a text that cannot be made is to blame, not DamagedText, which takes it.
  size_t Particulars = 0;
  for (TProductFieldNumber Each : ParticularsFields) {
    const size_t Length = FieldLongest(Product, Each, Names, 0);
    if (Length > FilledTextCapacity) return TooLong(Each, Length);
    if (Length > Particulars) Particulars = Length;
  }
  for (const TProductField& Text : ProductFields) {
    if (Text.Inserts == 0) continue;
    const size_t Length = FieldLongest(Product, static_cast<TProductFieldNumber>(Text.Number), Names, Particulars);
    if (Length > FilledCapacityOf(Text.Number)) return TooLong(Text.Number, Length);
  }
  Field = 0;
  return TText();
}

TText AppliedTextsProblem(const TDecodedProduct& Product, const TSetupConfig& Config) {
  TFilledNames Names = {std::strlen(Config.ProductName), 0};
  for (int Number = 1; Number <= MaxVolumes; ++Number) {
    const size_t Length = VolumeFileName(Config.VolumeName, Number).size();
    if (Length > Names.VolumeName) Names.VolumeName = Length;
  }
  int Field = 0;
  const TText Problem = FilledTextsProblem(Product, Names, Field);
  if (Problem.empty()) return TText();
  return DamagedSetupText(Joined({"its product configuration's ", ProductFields[Field - 1].Name, " ", Problem}));
}
