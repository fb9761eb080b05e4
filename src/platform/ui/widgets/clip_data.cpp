/*
 * Turns a clip's JSON into layers and animations, and samples a track's value at a given time.
 * Parsing checks order and indices up front and throws on a breach, so that playback can index
 * layers and read keys without checking again. Layers are read before animations, because tracks
 * are checked against the number of layers.
 */
#include "platform/ui/widgets/clip_data.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/engine/ease.h"

namespace zidu {
namespace {

using Pair = std::pair<double, double>;
using Pose = ClipData::Pose;
using NamedChannel = std::pair<std::string_view, ClipData::Channel>;

constexpr std::array<NamedChannel, 5> kChannels{{{"x", &Pose::x},
                                                 {"y", &Pose::y},
                                                 {"rotation", &Pose::rotation},
                                                 {"scale", &Pose::scale},
                                                 {"opacity", &Pose::opacity}}};

void Require(bool condition, const char* fault) {
    if (!condition) {
        throw std::runtime_error(fault);
    }
}

ClipData::Layer ReadLayer(const nlohmann::json& json, size_t earlierLayers) {
    const auto [x, y] = json.at("pivot").get<Pair>();
    ClipData::Layer layer{json.at("art").get<std::string>(), {x, y}, std::nullopt};
    if (json.contains("parent")) {
        layer.parent = json.at("parent").get<size_t>();
        // The count of earlier layers is this layer's own index: layer 2 may name 0 or 1. This
        // rules out a layer being its own parent, and cycles.
        Require(*layer.parent < earlierLayers, "a clip's layer comes before its parent");
    }
    return layer;
}

ClipData::Track ReadTrack(const nlohmann::json& json, size_t layers) {
    const auto* named =
        std::ranges::find(kChannels, json.at("channel").get<std::string>(), &NamedChannel::first);
    // The check precedes the use of the entry found, since the end of the table holds none.
    Require(named != kChannels.end(), "a clip's track has an unknown channel");
    ClipData::Track track{json.at("layer").get<size_t>(), named->second,
                          json.at("keys").get<std::vector<Pair>>()};
    Require(track.layer < layers, "a clip's track moves no layer");
    // Keys of equal time pass. They make a jump: with (1, 0) and (1, 5), the value at time 1 is 5.
    Require(!track.keys.empty() && std::ranges::is_sorted(track.keys, {}, &Pair::first),
            "a clip's track needs keys in order of time");
    return track;
}

}  // namespace

double ClipData::Track::ValueAt(double time) const {
    // Finds the first key later than the time. For keys (0, 0), (1, 10) and (3, 20) at time 2 that
    // is (3, 20); the way from 1 to 3 is half done, which the easing leaves at 0.5, giving 15.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Pair::first);
    if (next == keys.begin()) {
        // Reading this key relies on the track having at least one, which ReadTrack() requires.
        return next->second;
    }
    const auto [since, from] = *std::prev(next);
    if (next == keys.end()) {
        return from;
    }
    const auto [until, to] = *next;
    // The earlier key is not after the time and the later one is, so the divisor is above zero
    // even where keys share a time.
    return std::lerp(from, to, Eased(Ease::InOutSine, (time - since) / (until - since)));
}

ClipData ClipData::Parse(std::string_view json) {
    const auto file = nlohmann::json::parse(json);
    const auto [width, height] = file.at("size").get<Pair>();
    ClipData clip{{width, height}, {}, {}};
    // Playback divides by the width, so a width or height of zero or less is refused.
    Require(!clip.size.isEmpty(), "a clip has no size");
    for (const auto& layer : file.at("layers")) {
        clip.layers.push_back(ReadLayer(layer, clip.layers.size()));
    }
    for (const auto& entry : file.at("animations")) {
        Animation& animation = clip.animations.emplace_back();
        entry.at("name").get_to(animation.name);
        entry.at("duration").get_to(animation.duration);
        Require(animation.duration > 0, "a clip's animation takes no time");
        for (const auto& track : entry.at("tracks")) {
            animation.tracks.push_back(ReadTrack(track, clip.layers.size()));
        }
    }
    return clip;
}

// Returns the first match, or null. The pointer refers into this clip's own list and lasts only as
// long as that list is unchanged.
const ClipData::Animation* ClipData::Find(std::string_view name) const {
    const auto found = std::ranges::find(animations, name, &Animation::name);
    return found == animations.end() ? nullptr : &*found;
}

}  // namespace zidu
