/*
 * Turns the fuzzer's input into one HTTP request, hands it to a backend service and checks the
 * reply: it must come, parse as JSON and, when the status is not 200, carry an error and a code.
 * The service is built on the first input and kept for the later ones, so an input can meet data
 * that earlier ones left.
 */
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "server/backend/backend_service.h"

namespace zidu::server {
namespace {

// One server on a SQLite file, whose calls run inline, with one signed-in player whose token the
// input may show.
struct Fixture {
    Fixture() {
        // The process id keeps fuzzers that run side by side out of each other's folder.
        folder = std::filesystem::temp_directory_path() /
                 ("zidu-backend-fuzz-" + std::to_string(::getpid()));
        settings.dataFolder = folder.string();
        // Handle has to answer before it returns: the token is read that way here, and so is the
        // final check of `answered`.
        const auto inline_ = [](BackendService::Job job) { job(); };
        service.emplace(
            settings, OpenStore("", settings.dataFolder, 1), [] { return 1'800'000'000'000; },
            inline_, inline_);
        HttpRequest signIn{.method = "POST",
                           .path = "/v1/account/authenticate/device",
                           .serverKey = settings.serverKey,
                           .body = R"({"id":"fuzzing-device-1"})"};
        service->Handle(
            signIn, [this](HttpResponse answer) { token = Json::parse(answer.body).at("token"); },
            Time{});
    }
    ~Fixture() { std::filesystem::remove_all(folder); }

    std::filesystem::path folder;
    BackendSettings settings;
    std::optional<BackendService> service;
    std::string token;
};

}  // namespace
}  // namespace zidu::server

// The input is "<method> <target>\n<body>"; a first byte of '!' sends the player's token.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    using namespace zidu::server;
    static Fixture fixture;
    std::string_view input(reinterpret_cast<const char*>(data), size);
    const bool signedIn = input.starts_with('!');
    input.remove_prefix(signedIn ? 1 : 0);
    // Without a line end the whole input is the line and the body is empty. "GET /a\n{}" gives
    // lineEnd 6, space 3, the target "/a" and the body "{}".
    const size_t lineEnd = std::min(input.find('\n'), input.size());
    const std::string_view line = input.substr(0, lineEnd);
    const size_t space = std::min(line.find(' '), line.size());
    // substr throws when it starts past the end, so "GET" without a space starts at 3, not 4, and
    // has an empty target.
    const Target target = SplitTarget(line.substr(std::min(space + 1, line.size())));
    const std::string authorization = signedIn ? "Bearer " + fixture.token : "";
    HttpRequest request{.method = std::string(line.substr(0, space)),
                        .path = target.path,
                        .query = ParseQuery(target.query),
                        .authorization = authorization,
                        .body = std::string(input.substr(std::min(lineEnd + 1, input.size()))),
                        .address = "127.0.0.1"};
    bool answered = false;
    // The input's length serves as the time, so it may run backwards from one input to the next.
    fixture.service->Handle(
        std::move(request),
        [&](HttpResponse answer) {
            // Every answer is JSON, and every refusal says why with a code.
            const Json body = Json::parse(answer.body);
            if (answer.status != 200 && !(body.contains("error") && body.contains("code"))) {
                std::abort();
            }
            answered = true;
        },
        Time{static_cast<double>(size)});
    if (!answered) {
        std::abort();
    }
    return 0;
}
