/*
 * Feeds the same bytes to the server's RequestReader and to Boost.Beast's parser, and expects both
 * to make the same of them, whether a request or a refusal. Read drives either parser through one
 * template and turns the outcome into text, so that a single comparison covers the whole request.
 * A second test compares the library message that the reader builds with the one that the library
 * parsed.
 */
#include "server/net/request_reader.h"

#include <gtest/gtest.h>

#include <boost/asio/buffer.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/write.hpp>
#include <sstream>
#include <string>

namespace zidu::server {
namespace {

namespace http = boost::beast::http;

// What a parser made of a request, fed a piece at a time as the socket gives it: its error, then
// the method, target, version, each field in order and the body, as text.
template <class Parser, class Request>
std::string Read(Parser& parser, const Request& (*message)(Parser&), std::string_view text,
                 size_t piece) {
    // Without this, put returns after each structured part, such as the header, even when the
    // bytes of the body are at hand.
    parser.eager(true);
    std::string buffer;
    boost::beast::error_code error;
    for (size_t at = 0; at < text.size() && !parser.is_done();) {
        buffer.append(text.substr(at, piece));
        // The last piece may be short; `at` then stops at the end of the text.
        at += std::min(piece, text.size() - at);
        const size_t used = parser.put(boost::asio::buffer(buffer), error);
        // put may take fewer bytes than it was given; the rest stays in front and is offered again
        // with the next piece.
        buffer.erase(0, used);
        // Not a refusal: the part at hand is incomplete. If the text ends here, the loop ends too
        // and the result is "not done".
        if (error == http::error::need_more) {
            continue;
        }
        if (error) {
            return error.message();
        }
    }
    if (!parser.is_done()) {
        return "not done";
    }
    const Request& request = message(parser);
    std::string read = std::string(request.method_string()) + " " + std::string(request.target()) +
                       " " + std::to_string(request.version());
    // The number is the library's id of the name, 0 for one it doesn't know. The name follows as
    // it was spelt, so both the lookup and the spelling must agree.
    for (const auto& field : request) {
        read += "\n" + std::to_string(static_cast<int>(field.name())) + " " +
                std::string(field.name_string()) + ": " + std::string(field.value());
    }
    return read + "\n\n" + request.body() + (parser.chunked() ? " (chunked)" : "");
}

using LibraryParser = http::request_parser<http::string_body>;

const http::request<http::string_body>& OfLibrary(LibraryParser& parser) { return parser.get(); }

// The reader is itself the request, where the library's parser holds one; these two functions let
// Read treat them alike.
const RequestReader& OfReader(RequestReader& reader) { return reader; }

// A request reads as the library's own parser reads it, refusals too, however the bytes come.
TEST(RequestReaderTest, ReadsWhatTheLibrarysParserReads) {
    // In the second request the "x" after the JSON is part of the body: the JSON has 10 bytes and
    // Content-Length says 11.
    for (const std::string_view text : {
             "GET /health HTTP/1.1\r\nHost: a\r\n\r\n",
             "POST /v1/rpc/get_title_data?x=1 HTTP/1.1\r\nHost: 127.0.0.1:9\r\n"
             "Authorization: Bearer t.1.s\r\nX-Zidu-Server-Key: k\r\nconnection: Keep-Alive\r\n"
             "Content-Length: 11\r\n\r\n{\"a\":\"bc\"}x",
             "POST /v1/x HTTP/1.0\r\nA: 1\r\na: 2\r\nEmpty:\r\nContent-Length: 0\r\n\r\n",
             "FROB /odd HTTP/1.1\r\nHost: a\r\n\r\n",
             "POST /v1/x HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n"
             "3\r\nabc\r\n2;ext=1\r\nde\r\n0\r\nTrailer-Field: late\r\n\r\n",
             "GET / HTTP/1.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
             "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n",
             // Refused as the library refuses them.
             "GET / HTTP/1.1\r\nBad Name: x\r\n\r\n",
             "POST /v1/x HTTP/1.1\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\nab",
             "GET /\r\n\r\n",
         }) {
        // Whole, byte by byte, and in sevens, which cut through names, line ends and chunk sizes.
        for (const size_t piece : {text.size(), size_t{1}, size_t{7}}) {
            SCOPED_TRACE(testing::Message() << text << " in pieces of " << piece);
            LibraryParser library;
            // Declared before the reader that uses it, so that it is destroyed after it.
            RequestArena arena;
            RequestReader reader(arena);
            EXPECT_EQ(Read(reader, OfReader, text, piece), Read(library, OfLibrary, text, piece));
        }
    }
}

// The library's message of a request, for the library's own handshake, holds what was read.
TEST(RequestReaderTest, GivesTheLibrarysMessageOfTheRequest) {
    const std::string_view text =
        "GET /v1/socket HTTP/1.1\r\nHost: a\r\nConnection: upgrade\r\nUpgrade: websocket\r\n"
        "X-Own: 1\r\nx-own: 2\r\n\r\n";
    LibraryParser library;
    RequestArena arena;
    RequestReader reader(arena);
    // The messages are worth comparing only if both parsers read the request alike.
    ASSERT_EQ(Read(reader, OfReader, text, text.size()),
              Read(library, OfLibrary, text, text.size()));
    const auto message = reader.Message();
    // Written out as HTTP, the messages must agree in the order and spelling of the fields too,
    // "X-Own" and "x-own" included.
    std::ostringstream fromReader;
    std::ostringstream fromLibrary;
    fromReader << message;
    fromLibrary << library.get();
    EXPECT_EQ(fromReader.str(), fromLibrary.str());
    EXPECT_EQ(message[http::field::connection], "upgrade");
    EXPECT_EQ(reader[http::field::host], "a");
    // A field that the request lacks reads as an empty text.
    EXPECT_EQ(reader[http::field::authorization], "");
}

}  // namespace
}  // namespace zidu::server
