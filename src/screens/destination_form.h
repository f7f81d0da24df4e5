// The form a destination folder's text must have before the destination dialog tries it. No Windows.
#pragma once
#include <string>

// At least two characters, an upper-case letter A..Z first and a colon second; nothing else is examined.
bool DestinationFormOk(const std::string& Text);
