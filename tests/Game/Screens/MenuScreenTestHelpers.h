// Small helpers of the menu-screen tests: typing into the focused field,
// clicking a row of a list, and reading control states by name.
#pragma once

#include "Game/PlayHarness.h"

#include "Framework/Controls/ButtonObject.h"
#include "Platform/KeyboardState.h"
#include "Platform/VirtualKeys.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace MenuTest
{
// Types letters and digits as a player would (Shift for capitals).
inline void Type(GameTest::PlayHarness& harness, const std::string& text)
{
    for (char c : text)
    {
        Brantle::Platform::KeyModifiers modifiers;
        modifiers.shift = std::isupper(static_cast<unsigned char>(c)) != 0;
        Brantle::Platform::SetKeyModifiersOverride(&modifiers);
        harness.Key(std::toupper(static_cast<unsigned char>(c)));
        Brantle::Platform::SetKeyModifiersOverride(nullptr);
    }
}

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
