// The fixed texts' one way to grow, and their refusal to be cut.
#include "base/text.h"
#include <cstring>

void AppendChars(char* Chars, uint16_t& Length, size_t Capacity, const char* More, size_t Count) {
  if (Count > Capacity - Length) RaiseTextTooLong(__builtin_return_address(0));
  if (Count > 0) std::memcpy(Chars + Length, More, Count);
  Length = static_cast<uint16_t>(Length + Count);
  Chars[Length] = '\0';
}

TText Joined(std::initializer_list<std::string_view> Parts) {
  TText Text;
  for (std::string_view Part : Parts) Text += Part;
  return Text;
}

TText FilledText(std::string_view Template, std::initializer_list<std::string_view> Inserts) {
  return FilledTextOf<TextCapacity>(Template, Inserts);
}
