/*
 * Writes JSON lines through WriteLine, which does nothing while no file is open. BeginMatch must
 * come first, since later lines carry the match number it stored.
 */
#include "sim/trace.h"

namespace zidu::sim {

Trace::Trace(const std::string& file) {
    if (!file.empty()) {
        file_.open(file);
        if (!file_) {
            throw std::runtime_error("cannot write " + file);
        }
    }
}

void Trace::BeginMatch(int number, int target) {
    match_ = number;
    WriteLine({{"match", match_}, {"target", target}});
}

void Trace::Record(Seconds time, const PropertyTable& writes) {
    if (!file_.is_open()) {
        return;
    }
    for (const auto& [key, value] : writes) {
        // Times are rounded to hundredths: 12.3456 becomes 1235 / 100 = 12.35. The visit keeps the
        // value's own type in the JSON.
        nlohmann::ordered_json line{
            {"match", match_}, {"t", std::round(time.count() * 100) / 100}, {"key", key}};
        std::visit([&](const auto& content) { line["value"] = content; }, value);
        WriteLine(line);
    }
}

void Trace::Presence(Seconds time, int client, const std::string& room, std::string_view change) {
    if (file_.is_open()) {
        WriteLine({{"match", match_},
                   {"t", std::round(time.count() * 100) / 100},
                   {"client", client},
                   {"room", room},
                   {"presence", change}});
    }
}

void Trace::WriteLine(const nlohmann::ordered_json& line) {
    // std::endl flushes each line, so a failed write shows at once and a run that stops early
    // keeps its trace.
    if (file_.is_open() && !(file_ << line.dump() << std::endl)) {
        throw std::runtime_error("cannot write the trace");
    }
}

}  // namespace zidu::sim
