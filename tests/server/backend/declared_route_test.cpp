/*
 * Holds the declared reader of requests to the generic document reader: for one body both must
 * give the same request, or the same refusal in the same words. Each body goes into a Call that
 * both readers take, and Outcome turns either result into a string to compare. One test feeds
 * chosen bodies, the other bodies put together at random from fragments of JSON.
 */
#include "server/backend/declared_route.h"

#include <gtest/gtest.h>

#include <random>

#include "protocol/backend/accounts.h"
#include "protocol/backend/functions.h"

namespace zidu::server {
namespace {

// What a request's reading gives: the body it reads, written again, or the refusal's words.
template <api::Declaration Request, class Read>
std::string Outcome(const Read& read) {
    // Only a Refusal becomes text; another exception escapes and fails the test. A read request is
    // written back as a body, so two requests compare as strings without an equality of their own.
    try {
        return api::BodyOf(read());
    } catch (const api::Refusal& refusal) {
        return std::string("refused: ") + refusal.what();
    }
}

// A body reads as the document alone reads it, however it is read.
template <api::Declaration Request>
void ExpectReadAsTheDocumentReads(const std::string& body) {
    const Call call{.request = {.body = body}, .captures = {"get_title_data"}};
    const auto byDocument = [&] {
        Request request{};
        // Requests that are an api::Call also take fields from the address, here the captured
        // "get_title_data". The check runs last, when address and body have both been read.
        if constexpr (api::Call<Request>) {
            api::ReadAddress(request, call.captures, call.request.query);
        }
        api::ReadBody(request, call.Body());
        api::Check(request);
        return request;
    };
    EXPECT_EQ(Outcome<Request>([&] { return declared::ReadRequest<Request>(call); }),
              Outcome<Request>(byDocument))
        << body;
}

TEST(DeclaredRouteTest, ReadsTheSignInsBodiesAsTheDocumentDoes) {
    for (const std::string body : {
             R"({"id":"device-12345678","create":true})",
             R"( { "create" : false , "id":"device-12345678", "username":"ana" } )",
             R"({"id":"device-\"1\"-\n-5678"})",
             R"({"id":"device-12345678","other":"x","more":true})",
             // Each for the document to read, and to refuse or not as it says.
             R"({"id":"device-12345678","username":"ana","username":null})",
             R"({"id":"device-12345678","username":"a","username":"b"})",
             R"({"id":"device-12345678","create":"yes"})",
             R"({"id":true})",
             R"({"create":true})",
             R"({"id":"short"})",
             R"({"id":"device-12345678","n":1})",
             R"({"id":"device-12345678","n":99999999999999999})",
             R"({"id":"device-\u00e9-12345678"})",
             R"({"id":"device-12345678",})",
             "[]",
             "",
         }) {
        ExpectReadAsTheDocumentReads<api::AuthenticateDevice>(body);
    }
    for (const std::string body : {
             R"({"payload":"{\"gameId\":\"zidu\"}"})",
             R"({"payload":"{}","id":"elsewhere"})",
             R"({"payload":false})",
             R"({})",
         }) {
        ExpectReadAsTheDocumentReads<api::CallFunction>(body);
    }
}

TEST(DeclaredRouteTest, AgreesWithTheDocumentOnBodiesCloseToTheSignIns) {
    const unsigned seed = testing::UnitTest::GetInstance()->random_seed();
    SCOPED_TRACE(testing::Message() << "replay with --gtest_random_seed=" << seed);
    std::mt19937 random(seed);
    // The last piece is a backslash followed by an n, not a line break, so it puts a stray escape
    // outside any string.
    const std::vector<std::string_view> pieces = {R"("id")",
                                                  R"("create")",
                                                  R"("username")",
                                                  R"("device-12345678")",
                                                  R"("ana")",
                                                  ":",
                                                  ",",
                                                  " ",
                                                  "true",
                                                  "false",
                                                  "null",
                                                  "1",
                                                  "}",
                                                  "\\n"};
    for (int round = 0; round < 5000; ++round) {
        std::string body = "{";
        // From 0 to 11 pieces, so the bare "{" and the empty object "{}" come up too.
        const int count = static_cast<int>(random() % 12);
        for (int piece = 0; piece < count; ++piece) {
            body += pieces[random() % pieces.size()];
        }
        ExpectReadAsTheDocumentReads<api::AuthenticateDevice>(body);
        // The same pieces unclosed and closed: "id", ":" and "device-12345678" make a cut-off body
        // in the first call and a whole object in the second.
        ExpectReadAsTheDocumentReads<api::AuthenticateDevice>(body + "}");
    }
}

}  // namespace
}  // namespace zidu::server
