#include "protocol/backend/flat_json.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <utility>

namespace zidu::api {

namespace {

// The bytes that end a plain run of a string: its closing quote, an escape, and those that the full
// parser checks itself, controls and all beyond ASCII.
constexpr std::array<bool, 256> kEndsRun = [] {
    std::array<bool, 256> ends{};
    for (size_t byte = 0; byte < ends.size(); ++byte) {
        ends[byte] = byte < 0x20 || byte >= 0x7f || byte == '"' || byte == '\\';
    }
    return ends;
}();

bool EndsRun(char c) { return kEndsRun[static_cast<unsigned char>(c)]; }

// What an escape of one character means; '\0' for \u, which the full parser reads, and for what is
// no escape at all.
constexpr char Unescaped(char escape) {
    switch (escape) {
        case '"': return '"';
        case '\\': return '\\';
        case '/': return '/';
        case 'b': return '\b';
        case 'f': return '\f';
        case 'n': return '\n';
        case 'r': return '\r';
        case 't': return '\t';
        default: return '\0';
    }
}

// Reads a JSON text from its start, a byte at a time, for the readers of flat objects that take the
// most frequent bodies without building a document through the full parser.
class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}

    char Next() const { return at_ < text_.size() ? text_[at_] : '\0'; }
    void SkipSpace() {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' ||
                                      text_[at_] == '\n' || text_[at_] == '\r')) {
            ++at_;
        }
    }
    bool Take(char c) {
        SkipSpace();
        if (Next() != c) {
            return false;
        }
        ++at_;
        return true;
    }
    bool AtEnd() {
        SkipSpace();
        return at_ == text_.size();
    }

    // A string's text after its opening quote, up to the closing one, which it passes: none unless
    // all of it is printable ASCII without an escape.
    std::optional<std::string_view> PlainString() {
        const size_t start = at_;
        at_ = RunEnd(at_);
        if (at_ == text_.size() || text_[at_] != '"') {
            return std::nullopt;
        }
        return text_.substr(start, at_++ - start);
    }

    // The same, with the escapes of one character decoded: a piece of the text itself when it
    // holds no escape, else decoded into the front of `scratch`. None at a \u escape, which the
    // full parser checks for surrogates, or beyond ASCII, whose UTF-8 it checks.
    std::optional<std::string_view> Text(std::string& scratch, bool& inPlace) {
        const size_t start = at_;
        inPlace = true;
        at_ = RunEnd(at_);
        if (at_ < text_.size() && text_[at_] == '"') {
            return text_.substr(start, at_++ - start);
        }
        if (at_ == text_.size() || text_[at_] != '\\') {
            return std::nullopt;
        }
        // Decoded a byte at a time, in one pass, into room for the rest of the text, which the
        // decoded text never outgrows: a run between escapes is most often a few bytes long. The
        // room is kept at its size, never cut to the decoded text: the rest of the text only
        // shrinks, so the room is filled once for a body, where growing it back at every text
        // with an escape would fill the rest of the body each time.
        inPlace = false;
        if (scratch.size() < text_.size() - start) {
            scratch.resize(text_.size() - start);
        }
        char* const first = scratch.data();
        std::memcpy(first, text_.data() + start, at_ - start);
        char* out = first + (at_ - start);
        const char* const data = text_.data();
        const size_t size = text_.size();
        for (size_t at = at_; at < size;) {
            const char c = data[at++];
            if (!EndsRun(c)) {
                *out++ = c;
            } else if (c == '"') {
                at_ = at;
                return std::string_view(first, static_cast<size_t>(out - first));
            } else if (c != '\\' || at == size || Unescaped(data[at]) == '\0') {
                return std::nullopt;
            } else {
                *out++ = Unescaped(data[at++]);
            }
        }
        return std::nullopt;
    }

    // At most 18 digits always fit; JSON allows no leading zero, nor a plus.
    std::optional<std::int64_t> WholeNumber() {
        SkipSpace();
        const bool negative = Next() == '-';
        at_ += negative ? 1 : 0;
        const size_t first = at_;
        std::int64_t value = 0;
        while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9' && at_ - first < 18) {
            value = value * 10 + (text_[at_++] - '0');
        }
        const size_t digits = at_ - first;
        const char after = Next();
        if (digits == 0 || (digits > 1 && text_[first] == '0') || (after >= '0' && after <= '9') ||
            after == '.' || after == 'e' || after == 'E') {
            return std::nullopt;
        }
        return negative ? -value : value;
    }

    // A literal word, "true"; what follows it is the caller's to check.
    bool Word(std::string_view word) {
        if (text_.substr(at_, word.size()) != word) {
            return false;
        }
        at_ += word.size();
        return true;
    }

    // Calls `member(scanner)` after each member's name and colon until the closing brace of an
    // object, which the scanner must be at the start of; false when any of it is not JSON of that
    // form or `member` refuses.
    template <class Name, class Member>
    bool Members(Name name, Member member) {
        if (!Take('{')) {
            return false;
        }
        if (Take('}')) {
            return true;
        }
        do {
            if (!Take('"') || !name(*this) || !Take(':') || !member(*this)) {
                return false;
            }
        } while (Take(','));
        return Take('}');
    }

private:
    // Where the plain run from `at` ends: at the first byte that ends it, or at the end of the
    // text. The loop keeps its place in locals: a byte read through the text might, for all the
    // compiler knows, be the scanner's own place, which it would store and load again at each byte.
    size_t RunEnd(size_t at) const {
        const char* const data = text_.data();
        const size_t size = text_.size();
        while (at < size && !EndsRun(data[at])) {
            ++at;
        }
        return at;
    }

    std::string_view text_;
    size_t at_ = 0;
};

}  // namespace

bool ReadFlatMembers(std::string_view text, const FlatMember& member) {
    std::string nameScratch;
    std::string textScratch;
    std::string_view name;
    bool nameInPlace = false;
    Scanner scanner(text);
    return scanner.Members(
               [&](Scanner& scanner) {
                   const auto read = scanner.Text(nameScratch, nameInPlace);
                   name = read.value_or("");
                   return read.has_value();
               },
               [&](Scanner& scanner) {
                   scanner.SkipSpace();
                   if (scanner.Next() == '"') {
                       scanner.Take('"');
                       bool inPlace = false;
                       const auto read = scanner.Text(textScratch, inPlace);
                       return read && member(name, FlatValue{.text = *read, .isText = true},
                                             nameInPlace && inPlace);
                   }
                   for (const bool value : {true, false}) {
                       if (scanner.Word(value ? "true" : "false")) {
                           return member(name, FlatValue{.truth = value}, nameInPlace);
                       }
                   }
                   return false;
               }) &&
           scanner.AtEnd();
}

bool ReadFlatObject(std::string_view text, nlohmann::json& object) {
    object = nlohmann::json::object();
    return ReadFlatMembers(text, [&](std::string_view name, const FlatValue& value, bool) {
        // A name given twice is left to the parser, which keeps the last.
        if (object.contains(name)) {
            return false;
        }
        if (value.isText) {
            object.emplace(name, value.text);
        } else {
            object.emplace(name, value.truth);
        }
        return true;
    });
}

bool ReadWholeNumbers(std::string_view body, std::span<const std::string_view> names,
                      std::span<std::optional<std::int64_t>> values) {
    std::ranges::fill(values, std::nullopt);
    Scanner scanner(body);
    std::string_view name;
    return scanner.Members(
               [&](Scanner& scanner) {
                   const auto read = scanner.PlainString();
                   name = read.value_or("");
                   return read.has_value();
               },
               [&](Scanner& scanner) {
                   const auto value = scanner.WholeNumber();
                   if (!value) {
                       return false;
                   }
                   for (size_t index = 0; index < names.size(); ++index) {
                       if (names[index] == name) {
                           if (values[index]) {
                               return false;  // the document would keep the last, and refuse
                                              // nothing
                           }
                           values[index] = value;
                       }
                   }
                   return true;
               }) &&
           scanner.AtEnd();
}

}  // namespace zidu::api
