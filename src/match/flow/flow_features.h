#pragma once

#include "shell/systems.h"

// The life of a match around its rules: seats, start, clock, payout, pause and the ways out.
namespace zidu {

Feature TimeFeature();
Feature InitialInCoreContextFeature();
Feature RoomReplayFeature();
Feature PlayersSpotFeature();
Feature SelfLeaveFeature();
Feature ReconnectFeature();
Feature StartGameFeature();
Feature TimeOutFeature();
Feature PayoutFeature();
Feature FakeOnlineFeature();
Feature ConnectionLostFeature();
Feature PauseAndResumeFeature();
Feature ResetAndEndMatchFeature();

}  // namespace zidu
