#pragma once

#include <chrono>

#include "platform/base/Json.h"

// Each runs the real game in a world of its own, and gives its share of the summary's keys.
namespace kavrel::bench {

template <class F>
double MillisecondsOf(F&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

Json MeasureCrowd(int zombies);
Json MeasureDrawing(int pawns);
Json MeasureBlast();
Json MeasureLevelLoads();
/// Goes from the launch to a drawn lobby, and calls `onLobby` there.
void StartUp(void (*onLobby)());

}  // namespace kavrel::bench
