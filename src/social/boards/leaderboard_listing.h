#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "shell/contexts.h"
#include "shell/services/boards.h"

// The steps of the boards' systems: what a listing leads to, and the remembered ends of the
// periods, a local save.
namespace zidu {

// The remembered period ends: board name to Unix seconds, as JSON strings.
nlohmann::json RememberedExpiries();
void RememberExpiries(const nlohmann::json& expiries);

// Points the board's countdown views at its period timer, which each listing makes anew. Until a
// listing has named the period's end there is nothing to count down: a timer made here would count
// up from zero, and so would one that an earlier version left in the save file.
void AttachTimerViews(std::string_view boardName);

// The player's record in the board's period that ended at `ended`, in Unix seconds.
Task OwnRecordOfPeriod(const std::string& name, std::int64_t ended,
                       BackendOutcome<BoardRecordList>& result);

// The first three records of a listing, whatever their ranks say, and those of rank 4 on: none of
// either while fewer than three are listed.
std::vector<BoardRecordRef> PodiumOf(const std::vector<BoardRecordRef>& records);
std::vector<BoardRecordRef> RowsBelowPodium(const std::vector<BoardRecordRef>& records);
// The records of the board's last listing once its owners' profiles are read, which is when its
// views show them; none before.
const std::vector<BoardRecordRef>* ShownRecords(CoreEntity board);

// A listing of the board's top: its rows and their profiles, and its period's end and timer.
void ApplyListing(CoreEntity board, const std::string& name, const BoardRecordList& list);

}  // namespace zidu
