#pragma once

#include <algorithm>
#include <chrono>

namespace quil::bench {

// Runs decode once and keeps in best the shortest time, in seconds, that a
// run has taken so far; gives what decode gave.
template <typename Decode>
bool TimedBest(double& best, Decode&& decode)
{
    const auto start = std::chrono::steady_clock::now();
    const bool ok = decode();
    best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    return ok;
}

}  // namespace quil::bench
