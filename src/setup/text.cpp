// The fixed texts' one way to grow, and their refusal to be cut.
#include "setup/text.h"
#include <cstring>

void AppendChars(char* Chars, uint16_t& Length, size_t Capacity, const char* More, size_t Count) {
  // Capacity leaves out the terminating zero, so Chars must hold Capacity + 1 bytes: a full text
  // still gets its zero at Chars[Capacity].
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
  TText Text;
  for (size_t I = 0; I < Template.size(); ++I) {
    // With two inserts, "%2" gives index 1; "%3", "%0" (wrapped to a huge number) and a final "%"
    // fail the range test and are copied unchanged.
    const size_t Number = I + 1 < Template.size() ? static_cast<size_t>(Template[I + 1] - '1') : Inserts.size();
    if (Template[I] == '%' && Number < Inserts.size()) {
      // Inserted text is not scanned again, so a "%1" inside it stays.
      Text += Inserts.begin()[Number];
      ++I;
      continue;
    }
    Text += Template[I];
  }
  return Text;
}
