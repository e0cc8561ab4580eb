// Small helpers of the menu-screen tests: clicking a row of a list and
// reading control states by name.
#pragma once

#include "Game/PlayHarness.h"

#include "Framework/Controls/ButtonObject.h"
#include "Platform/VirtualKeys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace MenuTest
{
inline bool IsEnabled(GameTest::PlayHarness& harness, const std::string& button)
{
    auto* control = harness.FindAs<Brantle::ButtonObject>(button);
    EXPECT_NE(control, nullptr) << button;
    return control && control->IsEnabled();
}

// The stack's last count screens.
inline std::vector<std::string> Last(const std::vector<std::string>& stack, std::size_t count)
{
    return std::vector<std::string>(stack.end() - std::min(count, stack.size()), stack.end());
}

// Long enough for a dialog to slide in or out and its change to apply.
constexpr float SlideSeconds = 0.8f;
} // namespace MenuTest
