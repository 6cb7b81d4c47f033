#pragma once

#include <QLatin1String>

namespace quil {

// The application's short name: the title of message boxes that name none.
inline constexpr QLatin1String AppShortName("QUIL");
// The desktop entry's name without ".desktop" (packaging/).
inline constexpr QLatin1String AppDesktopId("org.quil.Quil");

// The window captions of the colour modes, and what loading adds.
inline constexpr QLatin1String Caption4BPP("QUIL [4BPP Mode] - Public ALPHA");
inline constexpr QLatin1String Caption8BPP("QUIL [8BPP Mode] - Public ALPHA");
inline constexpr QLatin1String Caption8BPPText("QUIL [8BPP Text Mode] - Public ALPHA");
inline constexpr QLatin1String LoadingSuffix(" - Loading...");

}  // namespace quil
