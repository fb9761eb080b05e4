#pragma once

#include <QPointF>
#include <QSizeF>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zidu {

// What a file of assets/clips holds; tools/art/clips.py writes them. Lengths are in the units of
// `size`, angles in degrees and times in seconds.
struct ClipData {
    struct Pose {
        double x = 0;
        double y = 0;
        double rotation = 0;
        double scale = 1;
        double opacity = 1;
    };
    using Channel = double Pose::*;

    // A picture as large as the whole clip. It is drawn over its parent and moves with it.
    struct Layer {
        std::string art;
        QPointF pivot;
        std::optional<size_t> parent;  // an earlier layer
    };

    struct Track {
        // Eases from key to key, and holds the first and the last value beyond them.
        double ValueAt(double time) const;

        size_t layer = 0;
        Channel channel = &Pose::x;
        std::vector<std::pair<double, double>> keys;  // time and value, in order of time
    };

    struct Animation {
        std::string name;
        double duration = 0;
        std::vector<Track> tracks;
    };

    // Throws when the text is no playable clip.
    static ClipData Parse(std::string_view json);

    const Animation* Find(std::string_view name) const;

    QSizeF size;
    std::vector<Layer> layers;
    std::vector<Animation> animations;
};

}  // namespace zidu
