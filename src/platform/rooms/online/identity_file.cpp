/*
 * Stores one identity as JSON, tying a secret to a server address and a user id, so that a later
 * greeting can claim the id again. KeepIdentity replaces whatever was stored before, for whichever
 * server.
 */
#include "platform/rooms/online/identity_file.h"

#include <nlohmann/json.hpp>

#include "platform/engine/engine.h"

namespace zidu {
namespace {

constexpr std::string_view kFile = "room-identity.json";

}  // namespace

wire::Hello HelloFor(const std::string& server, const std::string& userId) {
    try {
        if (const auto text = Engine::Current().dataFolder.Read(kFile)) {
            const auto kept = nlohmann::json::parse(*text);
            if (kept.at("server") == server && kept.at("userId") == userId) {
                return {.userId = userId, .secret = kept.at("secret").get<std::string>()};
            }
        }
    } catch (const std::exception&) {
        // Not the parser's own words, which would quote the secret.
        Log::Warning("{} cannot be read; the server will issue a new user id", kFile);
    }
    // Also reached when there is no file, or when it belongs to another server or user id.
    return {};
}

void KeepIdentity(const std::string& server, const wire::Welcome& identity) {
    const nlohmann::json kept{
        {"server", server}, {"userId", identity.userId}, {"secret", identity.secret}};
    Engine::Current().dataFolder.Replace(kFile, kept.dump());
}

}  // namespace zidu
