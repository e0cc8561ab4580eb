// Fixtures of the goodie tests: a career level played on the harness from a
// small data folder of its own (the real pictures and sounds, the test's
// settings and level file), with helpers to put floor objects on the play
// screen, set the approval and press things.
#pragma once

#include "Game/Level/LevelFolderFixture.h"
#include "Game/PlayHarness.h"

#include "Foundation/MyMovingObject.h"
#include "Framework/CurrentModeScope.h"
#include "Level/ApprovalMeter.h"
#include "Level/GameMode.h"
#include "Level/LevelManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

namespace GoodieTest
{
using namespace Quillbeck;
using Brantle::Vector2;

// text with its first `what` replaced by `with` (which must be there).
inline std::string ReplaceOnce(std::string text, const std::string& what, const std::string& with)
{
    const std::size_t at = text.find(what);
    EXPECT_NE(at, std::string::npos) << what;
    if (at != std::string::npos)
        text.replace(at, what.size(), with);
    return text;
}

class GoodieLevelTest : public LevelTest::LevelFolderTest
{
protected:
    GoodieLevelTest() : LevelFolderTest("quillbeck-goodies-") {}

    // An object made and added on the play screen, at a location.
    template <class Make> auto Add(Make make, Vector2<float> at)
    {
        Brantle::CurrentModeScope scope(harness->Top());
        auto* object = make();
        harness->Top()->AddObject(object);
        object->SetLocation(at);
        return object;
    }
    ApprovalMeter* Meter() { return harness->FindAs<ApprovalMeter>("ApprovalMeter"); }
    void SetApproval(float approval)
    {
        ApprovalMeter* meter = Meter();
        ASSERT_NE(meter, nullptr);
        meter->SpendApproval(meter->GetApproval());
        meter->AddApproval(approval);
    }
    static Vector2<float> Centre(const MyMovingObject& object)
    {
        const Brantle::Rect<float>& b = object.GetBounds();
        return {b.x + b.width / 2.0f, b.y + b.height / 2.0f};
    }
    void ClickAt(const Vector2<float>& point)
    {
        harness->Press(point.x, point.y);
        harness->Release(point.x, point.y);
    }
};
} // namespace GoodieTest
