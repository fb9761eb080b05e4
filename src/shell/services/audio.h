/*
 * Declares the interface through which the game plays, stops and mutes sounds, and the group names
 * that callers pass to it. Audio() asks Service<> for the implementation at each call, so callers
 * need keep no pointer. Sounds are addressed by name, while muting acts on a whole bus.
 */
#pragma once

#include <array>
#include <string_view>

#include "shell/zidu_app.h"

namespace zidu {

enum class SoundBus { SFX = 0, Music = 1 };

// An unknown sound name plays and stops nothing.
class IZiduAudioService {
public:
    virtual ~IZiduAudioService() = default;

    virtual void StopPlaying(std::string_view soundName) = 0;
    // Overlaps the voices that are playing.
    virtual void PlaySound(std::string_view soundName) = 0;
    // Restarts the sound.
    virtual void Play(std::string_view sound) = 0;
    // Mute and unmute are separate calls rather than a toggle, so a caller states the result it
    // wants without knowing the current state.
    virtual void MuteBus(SoundBus bus) = 0;
    virtual void UnmuteBus(SoundBus bus) = 0;
};

inline IZiduAudioService& Audio() { return Service<IZiduAudioService>(); }

// The names of the sound groups.
namespace AudioService {

// Each name views a string literal, which lives as long as the program, so an implementation may
// keep the view without copying the text.
inline constexpr std::string_view mus_menu_Long = "menu_music";
inline constexpr std::string_view SwipeButton = "button";
inline constexpr std::string_view checkbox = "checkbox";
inline constexpr std::string_view FastSwipe = "swipe";
inline constexpr std::string_view Searching = "searching";
inline constexpr std::string_view MatchFound = "match_found";
inline constexpr std::string_view Shuffle = "shuffle";
inline constexpr std::string_view TimeLow = "time_low";
inline constexpr std::string_view TimeOut = "time_out";
inline constexpr std::string_view DealCard = "deal_card";
// The text is what selects the sound, and it can differ from the identifier: DragCard asks for
// "clear_cards" and FastMoveCard for "take_trick".
inline constexpr std::string_view DragCard = "clear_cards";
inline constexpr std::string_view FastMoveCard = "take_trick";
inline constexpr std::string_view Applause = "applause";
inline constexpr std::string_view FireWork1 = "firework_1";
inline constexpr std::string_view FireWork2 = "firework_2";
inline constexpr std::string_view FireWork3 = "firework_3";
inline constexpr std::string_view SmallReward = "small_reward";
inline constexpr std::string_view BigReward = "big_reward";
inline constexpr std::string_view Buy = "buy";
// Variants of one effect. The service takes a single name, so a caller passes one element, at
// index 0 to 2, not the array.
inline constexpr std::array<std::string_view, 3> allDragCards{"drop_card_1", "drop_card_2",
                                                              "drop_card_3"};
inline constexpr std::array<std::string_view, 3> allSwipeCards{"lift_card_1", "lift_card_2",
                                                               "lift_card_3"};

}  // namespace AudioService

}  // namespace zidu
