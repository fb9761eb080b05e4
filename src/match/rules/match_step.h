#pragma once

#include "protocol/property_table.h"
#include "shell/component.h"

namespace zidu {

// What a match can be waiting for, in the order of a hand. Each step is written in one frame, and
// the room takes a frame whole or not at all, so its table always lies between two steps.
enum class MatchStep {
    Start,
    Deck,
    Hakem,
    Draw,   // the hakem's first five cards
    Trump,  // the hakem's to take; the master's for a bot or after a time-out
    Deal,
    FirstTurn,
    Play,  // likewise, for the seat whose turn it is
    NextTurn,
    EndOfTrick,
    EndOfHand,
    Reset,
    Winner,
    None,  // the match is over
};

// `target` is the hand points that win the match. Readers skip a malformed value, so one does not
// send the match back to an earlier step.
MatchStep StepOwedBy(const PropertyTable& room, int target);

// The step that the room was owed as this frame's rules began. It counts this client's own writes
// from the moment they are made, so no step is owed twice.
struct OwedStep : GameComponent<Unique> {
    MatchStep value{};
};

}  // namespace zidu
