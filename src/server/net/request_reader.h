#pragma once

#include <boost/beast/http/basic_parser.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/field.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/verb.hpp>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "server/net/request_arena.h"

namespace zidu::server {

// Reads a request with the library's own parser, which checks every byte as it does for its own
// messages, and keeps what it read as the library's message would give it: the method, the target,
// the version, the fields in the order they came, and the body. The message keeps its fields in a
// tree by name as well, each insert a search of it, and a request has some ten that are each read
// at most once, in one pass: here they only lie in a row, their texts in the connection's arena.
//
// A reader reads one request; the next is read by another.
class RequestReader final : public boost::beast::http::basic_parser<true> {
public:
    using error_code = boost::beast::error_code;
    using string_view = boost::beast::string_view;
    using field = boost::beast::http::field;
    using verb = boost::beast::http::verb;

    // A field as the library's message gives it.
    class Field {
    public:
        Field(field name, std::string_view nameString, std::string_view value)
            : name_(name), nameString_(nameString), value_(value) {}
        field name() const { return name_; }
        // NOLINTNEXTLINE(readability-identifier-naming): the library's name, as ReadHead reads both
        std::string_view name_string() const { return nameString_; }
        std::string_view value() const { return value_; }

    private:
        field name_;
        std::string_view nameString_;
        std::string_view value_;
    };

    explicit RequestReader(RequestArena& arena)
        : arena_(&arena), fields_(ArenaAllocator<Field>(arena)) {
        fields_.reserve(kUsualFields);
    }

    verb method() const { return method_; }
    // NOLINTNEXTLINE(readability-identifier-naming): the library's name, as for the fields
    std::string_view method_string() const {
        return method_ == verb::unknown ? methodText_
                                        : std::string_view(boost::beast::http::to_string(method_));
    }
    std::string_view target() const { return target_; }
    unsigned version() const { return version_; }

    auto begin() const { return fields_.begin(); }
    auto end() const { return fields_.end(); }
    // The value of the first field of `name`, or "" without one.
    std::string_view operator[](field name) const {
        for (const Field& each : fields_) {
            if (each.name() == name) {
                return each.value();
            }
        }
        return {};
    }

    std::string& body() { return body_; }
    const std::string& body() const { return body_; }

    // The library's message of the same request, for its own WebSocket handshake.
    boost::beast::http::request<boost::beast::http::string_body> Message() const {
        boost::beast::http::request<boost::beast::http::string_body> message;
        if (method_ == verb::unknown) {
            message.method_string(methodText_);
        } else {
            message.method(method_);
        }
        message.target(target_);
        message.version(version_);
        for (const Field& each : fields_) {
            message.insert(each.name_string(), each.value());
        }
        message.body() = body_;
        return message;
    }

private:
    // The game's requests have about ten; more only grow the row.
    static constexpr size_t kUsualFields = 16;
    using Fields = std::vector<Field, ArenaAllocator<Field>>;

    // What the parser gives lasts only for the call: each text is copied into the arena.
    std::string_view Keep(std::string_view text) {
        if (text.empty()) {
            return {};
        }
        auto* place = static_cast<char*>(arena_->Allocate(text.size(), 1));
        std::memcpy(place, text.data(), text.size());
        return {place, text.size()};
    }

    void on_request_impl(verb method, string_view methodText, string_view target, int version,
                         error_code& /*error*/) override {
        method_ = method;
        if (method == verb::unknown) {
            methodText_ = Keep(methodText);
        }
        target_ = Keep(target);
        version_ = static_cast<unsigned>(version);
    }

    void on_response_impl(int /*code*/, string_view /*reason*/, int /*version*/,
                          error_code& /*error*/) override {}

    void on_field_impl(field name, string_view nameString, string_view value,
                       error_code& /*error*/) override {
        fields_.emplace_back(name, Keep(nameString), Keep(value));
    }

    void on_header_impl(error_code& error) override { error = {}; }

    // As the library's reader of a text body reads it.
    void on_body_init_impl(const boost::optional<std::uint64_t>& length,
                           error_code& error) override {
        if (length) {
            if (*length > body_.max_size()) {
                error = boost::beast::http::error::buffer_overflow;
                return;
            }
            body_.reserve(static_cast<size_t>(*length));
        }
        error = {};
    }

    size_t on_body_impl(string_view piece, error_code& error) override {
        return Append(piece, error);
    }

    void on_chunk_header_impl(std::uint64_t /*size*/, string_view /*extensions*/,
                              error_code& /*error*/) override {}

    size_t on_chunk_body_impl(std::uint64_t /*remain*/, string_view piece,
                              error_code& error) override {
        return Append(piece, error);
    }

    void on_finish_impl(error_code& error) override { error = {}; }

    size_t Append(std::string_view piece, error_code& error) {
        if (piece.size() > body_.max_size() - body_.size()) {
            error = boost::beast::http::error::buffer_overflow;
            return 0;
        }
        error = {};
        body_.append(piece);
        return piece.size();
    }

    RequestArena* arena_;
    verb method_ = verb::unknown;
    std::string_view methodText_;
    std::string_view target_;
    unsigned version_ = 0;
    Fields fields_;
    std::string body_;
};

}  // namespace zidu::server
