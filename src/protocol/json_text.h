#pragma once

#include <string>
#include <string_view>

// Texts as JSON spells them, for the codecs that write their messages by hand.
namespace zidu::wire {

// RFC 3629: no overlong forms, no surrogates, nothing past U+10FFFF.
bool IsUtf8(std::string_view text);

// Appends `text` as a JSON string, as the JSON library that wrote the protocols first spelled it,
// so that every text stays the same: only what must be escaped escaped, and a text that is not
// UTF-8 with its bad bytes replaced.
void WriteText(std::string& out, std::string_view text);

}  // namespace zidu::wire
