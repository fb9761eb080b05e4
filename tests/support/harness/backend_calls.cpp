/*
 * Builds HTTP/1.1 requests as plain text, sends them over a raw connection and parses what comes
 * back into a status and a JSON body. The constructor's choice between one kept connection and a
 * fresh one for each exchange decides both how the end of a response is found and whether the
 * request carries a close header, so Exchange and Closing must stay in step.
 */
#include "support/harness/backend_calls.h"

#include "support/harness/raw_client.h"

namespace zidu {
namespace {

// "HTTP/1.1 " is nine characters long, so in "HTTP/1.1 404 Not Found" the three digits at 9 give
// 404. A response that is too short or starts otherwise keeps status 0.
HttpAnswer Parse(const std::string& response) {
    HttpAnswer answer;
    if (response.size() > 12 && response.starts_with("HTTP/1.1 ")) {
        answer.status = std::stoi(response.substr(9, 3));
    }
    const size_t bodyAt = response.find("\r\n\r\n");
    if (bodyAt != std::string::npos) {
        // The last argument turns parse exceptions off: bad or empty text gives a discarded value,
        // which becomes null below.
        answer.body = nlohmann::json::parse(response.substr(bodyAt + 4), nullptr, false);
        if (answer.body.is_discarded()) {
            answer.body = nullptr;
        }
    }
    return answer;
}

}  // namespace

BackendCalls::BackendCalls(int port, bool keepAlive)
    : port_(port), connection_(keepAlive ? std::make_unique<RawClient>(port) : nullptr) {}

BackendCalls::~BackendCalls() = default;
BackendCalls::BackendCalls(BackendCalls&&) noexcept = default;

// A kept connection stays open after the answer, so exactly one response is read from it. A fresh
// one is read until the server closes it, so a request passed in directly must ask for that
// itself.
std::string BackendCalls::Exchange(const std::string& request) const {
    if (connection_) {
        connection_->Write(request);
        return connection_->ReadHttpResponse();
    }
    RawClient client(port_);
    client.Write(request);
    return client.ReadToEnd();
}

std::string BackendCalls::Closing() const { return connection_ ? "" : "Connection: close\r\n"; }

HttpAnswer BackendCalls::Call(const std::string& method, const std::string& path,
                              const nlohmann::json& body, const std::string& token) const {
    // A null body is sent as no bytes with length 0, not as the text "null".
    const std::string text = body.is_null() ? "" : body.dump();
    std::string request = method + " " + path + " HTTP/1.1\r\nHost: localhost\r\n";
    if (!token.empty()) {
        request += "Authorization: Bearer " + token + "\r\n";
    }
    request += "Content-Type: application/json\r\n" + Closing() +
               "Content-Length: " + std::to_string(text.size()) + "\r\n\r\n" + text;
    return Parse(Exchange(request));
}

HttpAnswer BackendCalls::SignIn(const std::string& deviceId, const std::string& serverKey) const {
    return Authenticate({{"id", deviceId}, {"create", true}}, serverKey);
}

HttpAnswer BackendCalls::Authenticate(const nlohmann::json& body,
                                      const std::string& serverKey) const {
    const std::string text = body.dump();
    return Parse(
        Exchange("POST /v1/account/authenticate/device HTTP/1.1\r\nHost: localhost\r\n"
                 "X-Zidu-Server-Key: " +
                 serverKey + "\r\n" + Closing() + "Content-Length: " + std::to_string(text.size()) +
                 "\r\n\r\n" + text));
}

// The payload travels as a string inside JSON: {"a":1} is sent as {"payload":"{\"a\":1}"}. A 200
// answer is unwrapped the same way; with another status the body stays as Call parsed it.
HttpAnswer BackendCalls::Rpc(const std::string& id, const nlohmann::json& payload,
                             const std::string& token) const {
    HttpAnswer answer = Call("POST", "/v1/rpc/" + id, {{"payload", payload.dump()}}, token);
    if (answer.status == 200) {
        answer.body = nlohmann::json::parse(answer.body.value("payload", ""), nullptr, false);
    }
    return answer;
}

}  // namespace zidu
