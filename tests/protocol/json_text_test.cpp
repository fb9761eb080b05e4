#include "protocol/json_text.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

namespace zidu::wire {
namespace {

// Every text is spelled exactly as the JSON library spells it, which the protocols were first
// written with: escapes, UTF-8 passed on as it is, and each bad byte of a text that is not UTF-8
// replaced where the library replaces it.
TEST(JsonTextTest, TextsAreSpelledAsTheLibrarySpellsThem) {
    const std::string_view cases[] = {
        "",
        "plain",
        "\"\\/\b\f\n\r\t",
        std::string_view("\x00\x01\x1f\x7f", 4),
        "\xc3\xa9\xe2\x82\xac\xf0\x9f\x82\xa1 mixed \"é\"",
        "\xef\xbf\xbf\xf4\x8f\xbf\xbf",  // the last of each length
        "a\xff",
        "\x80 lone continuation",
        "\xc0\xaf",          // overlong
        "\xe0\x80\xaf",      // overlong
        "\xed\xa0\x80",      // a surrogate
        "\xf4\x90\x80\x80",  // past U+10FFFF
        "\xf5\x80\x80\x80",
        "cut \xe2\x82",  // cut off at the end
        "\xe2\x82 cut before a letter",
        "\n\xc3\x28 \"escaped before\"",
        // Longer than a word, with each kind of byte at the end of one.
        "eyJhbGciOiJIUzI1NiJ9.eyJ1aWQiOiJ1In0.c2lnbmF0dXJl",
        "1234567\"1234567\\1234567\x1f-234567\x7f",
        "1234567\xc3\xa9-234567\xd8\xb2\xdb\x8c\xd8\xaf\xd9\x88 zidu",
        "123456789abcde\xf0\x9f\x82",
    };
    for (const std::string_view text : cases) {
        std::string written = "[";
        WriteText(written, text);
        EXPECT_EQ(written,
                  "[" + nlohmann::json(std::string(text))
                            .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace))
            << testing::PrintToString(text);
        bool strict = true;
        try {
            (void)nlohmann::json(std::string(text)).dump();
        } catch (const nlohmann::json::type_error&) {
            strict = false;
        }
        EXPECT_EQ(IsUtf8(text), strict) << testing::PrintToString(text);
    }
}

}  // namespace
}  // namespace zidu::wire
