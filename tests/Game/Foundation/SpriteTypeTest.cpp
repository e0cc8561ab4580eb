/*
 * Tests SpriteType from two sides. In the first, the resource manager reads spritetype elements
 * from XML groups into animations, links those animations by name, and reports bad input as errors
 * that end the load. In the second, each type is registered with the ObjectDatabase that owns it.
 * That owner comes from an active SpriteTypeRegistrationScope, else from the current screen,
 * unless an owner is passed explicitly. A loader thread relies on the scope and does not ask for
 * the current screen. Shared animation controllers are made in the current screen and forgotten
 * when that screen goes. Each load test ends by checking that no resource stream was left open.
 */
#include "Game/SpriteFixtures.h"

#include "Base/EngineError.h"
#include "Base/Log.h"
#include "Foundation/AnimationController.h"
#include "Foundation/SpriteType.h"
#include "Foundation/SpriteTypeRegistrationScope.h"
#include "Framework/CurrentModeScope.h"
#include "Framework/ObjectDatabase.h"
#include "Resources/ResourceLoadThread.h"
#include "Resources/ResourceManager.h"
#include "Resources/ResourcePtr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <set>
#include <thread>

using namespace Quillbeck;
using Brantle::CurrentModeScope;
using Brantle::ObjectDatabase;
using Brantle::ResourceManager;
using Brantle::ResourcePtr;
using Brantle::Graphics::ImageList;
using GameTest::MakeImageList;

namespace
{
bool Holds(const std::vector<SpriteType*>& registry, const SpriteType* type)
{
    return std::find(registry.begin(), registry.end(), type) != registry.end();
}

class SpriteTypeLoadTest : public ::testing::Test
{
protected:
    // Every stream opened during a test, including by a failed load, must be closed by the time
    // the test ends.
    void TearDown() override { EXPECT_EQ(m_resources.GetOpenStreams(), 0); }

    void AddGroup(const std::wstring& group, const std::string& body) { m_resources.AddGroup(group, body); }

    // The text of the error that loading the group raises.
    std::string LoadError(const std::string& body)
    {
        AddGroup(L"Broken", body);
        try
        {
            m_manager->Load(L"Broken", nullptr);
        }
        catch (const std::runtime_error& error)
        {
            return error.what();
        }
        return "(no error)";
    }

    GameTest::SpriteResources m_resources;
    ResourceManager* m_manager = &m_resources.Manager();
};
} // namespace

TEST_F(SpriteTypeLoadTest, LoadsAnimationsAndLinksThem)
{
    ObjectDatabase screen;
    CurrentModeScope current(&screen);
    // Wave's list 3-1 runs downward and gives three frames; its duration of 0.5 s sets its fps to
    // 6. The animation nested in <extra> is still read. Lost has no frame list and gets frame 0,
    // and its link names no animation, so it stays unlinked.
    AddGroup(L"Game", R"(
  <spritetype name="WalkerSpriteType" images="WalkerImages">
    <animation name="Walk" frameList="0-3" fps="4" numLoops="-1"/>
    <animation name="Wave" frameList="3-1" duration="0.5" fps="99" linkedAnimation="Walk"/>
    <extra><animation name="Deep" frameList="2"/></extra>
    <animation name="Lost" linkedAnimation="Nowhere"/>
  </spritetype>
  <float name="Later" value="2.5"/>)");
    m_manager->Load(L"Game", nullptr);

    ResourcePtr<SpriteType> type("walkerspritetype"); // resource names ignore case
    ASSERT_TRUE(type);
    EXPECT_EQ(type->GetName(), "WalkerSpriteType");
    EXPECT_EQ(type->GetImageList(), ResourcePtr<ImageList>("WalkerImages").Get());
    EXPECT_EQ(type->GetAnimations().size(), 4u);

    const SpriteAnimation* walk = type->FindAnimation("Walk");
    const SpriteAnimation* wave = type->FindAnimation("Wave");
    ASSERT_TRUE(walk && wave);
    EXPECT_EQ(walk->GetFrames(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(walk->GetFps(), 4.0f);
    EXPECT_EQ(walk->GetNumLoops(), -1);
    EXPECT_EQ(wave->GetFps(), 6.0f); // three frames in 0.5 s; "fps" is ignored
    EXPECT_EQ(wave->GetLinkedAnimation(), walk);
    EXPECT_EQ(walk->GetLinkedAnimation(), nullptr);
    ASSERT_TRUE(type->FindAnimation("Deep"));
    EXPECT_EQ(type->FindAnimation("Lost")->GetFrames(), std::vector<int>{0});
    EXPECT_EQ(type->FindAnimation("Lost")->GetLinkedAnimation(), nullptr);
    EXPECT_EQ(type->FindAnimation("walk"), nullptr); // animation names keep their case

    // The CurrentModeScope above made screen the owner the type registers with.
    EXPECT_TRUE(Holds(SpriteType::RegistryOf(&screen), type.Get()));
    // The element ends where the parser expects it: the resources after it load.
    EXPECT_TRUE(ResourcePtr<float>("Later"));
}

TEST_F(SpriteTypeLoadTest, LongFrameListsAreReadWhole)
{
    std::string frames;
    // The list has 700 single-digit frames joined by ", ", well over 1023 characters. It must be
    // read in full and formatted back exactly, and every frame stays within 0 to 3.
    for (int i = 0; i < 700; ++i)
        frames += (i ? ", " : "") + std::to_string(i % 4);
    ASSERT_GT(frames.size(), 1023u);
    AddGroup(L"Game", R"(<spritetype name="LongSpriteType" images="WalkerImages">
    <animation name="Long" frameList=")" +
                          frames + R"(" fps="10"/></spritetype>)");
    m_manager->Load(L"Game", nullptr);
    ResourcePtr<SpriteType> type("LongSpriteType");
    ASSERT_TRUE(type);
    EXPECT_EQ(type->FindAnimation("Long")->GetFrameCount(), 700);
    EXPECT_EQ(type->FindAnimation("Long")->FormatFrameList(), frames);
}

TEST_F(SpriteTypeLoadTest, BadElementsEndTheLoadWithTheirError)
{
    struct Case
    {
        const char* body;
        const char* message;
    };
    const Case cases[] = {
        {R"(<spritetype name="T" images="Missing"/>)", "SpriteType \"T\": no image list named \"Missing\""},
        {R"(<spritetype name="T" images="WalkerImages"><animation name="A"/><animation name="A"/></spritetype>)",
         "SpriteType \"T\" has more than one animation named \"A\""},
        {R"(<spritetype name="T" images="WalkerImages"><animation name="A" frameList="4"/></spritetype>)",
         "Animation \"T:A\" has a frame out of range"},
        {R"(<spritetype name="T" images="WalkerImages"><animation name="A" frameList="1,,2" fps="-1"/></spritetype>)",
         "animation fps must be >= 0"},
        {R"(<spritetype name="T" images="WalkerImages"><animation name="A" frameList="1,,2"/></spritetype>)",
         "illegal token ',' in sprite animation frame list string \"1,,2\" (line 1, pos 3). (Expected an "
         "integer)."},
    };
    // Each case has its own error message, checked after the element fails. A negative fps is
    // reported even when the frame list is also bad. The bad list alone fails on its second comma.
    const std::size_t before = SpriteType::RegistryOf(nullptr).size();
    for (const Case& c : cases)
    {
        Brantle::Log::Capture log;
        EXPECT_EQ(LoadError(c.body), c.message) << c.body;
        // Besides throwing, the failed load logs which element in which group failed.
        EXPECT_TRUE(log.Contains("spritetype \"T\" in group \"Broken\" failed")) << log.Text();
        EXPECT_FALSE(ResourcePtr<SpriteType>("T"));
    }
    // The half-built types went away with their errors.
    EXPECT_EQ(SpriteType::RegistryOf(nullptr).size(), before);
}

TEST_F(SpriteTypeLoadTest, TheLoadingThreadRegistersWithTheScopesScreen)
{
    AddGroup(L"Game", R"(<spritetype name="ThreadSpriteType" images="WalkerImages"/>)");
    ObjectDatabase loadingScreen;
    ObjectDatabase otherScreen;

    // Anyone asking for the current screen on another thread would race the
    // user-interface thread, which owns that state.
    std::mutex mutex;
    std::set<std::thread::id> askers;
    // Records every thread that asks for the current screen, and answers with otherScreen, so a
    // type that asked would end up registered there.
    ObjectDatabase::SetCurrentModeSource(
        [&]
        {
            const std::lock_guard<std::mutex> lock(mutex);
            askers.insert(std::this_thread::get_id());
            return &otherScreen;
        });
    {
        // The scope names loadingScreen as the target for the loader thread too, for as long as it
        // lives.
        SpriteTypeRegistrationScope target(&loadingScreen);
        Brantle::ResourceLoadThread loader;
        loader.Start({{L"Game", true}});
        // Meanwhile this thread changes the current screen, as the window does.
        for (int i = 0; !loader.IsFinished() && i < 100000; ++i)
        {
            CurrentModeScope flip(i % 2 ? &otherScreen : &loadingScreen);
        }
        loader.Join();
        ASSERT_FALSE(loader.HasFailed()) << loader.GetErrorText();
    }
    ObjectDatabase::SetCurrentModeSource(nullptr);

    ResourcePtr<SpriteType> type("ThreadSpriteType");
    ASSERT_TRUE(type);
    EXPECT_EQ(type->GetOwnerId(), loadingScreen.GetId());
    EXPECT_TRUE(Holds(SpriteType::RegistryOf(&loadingScreen), type.Get()));
    EXPECT_FALSE(Holds(SpriteType::RegistryOf(&otherScreen), type.Get()));
    // Only the test thread, if any thread at all, asked for the current screen. The loader did
    // not.
    EXPECT_TRUE(askers.empty() || (askers.size() == 1 && *askers.begin() == std::this_thread::get_id()));
}

TEST_F(SpriteTypeLoadTest, WithoutAScopeAnotherThreadRegistersUnderNoScreen)
{
    AddGroup(L"Game", R"(<spritetype name="LooseSpriteType" images="WalkerImages"/>)");
    ObjectDatabase screen;
    std::thread::id asker;
    ObjectDatabase::SetCurrentModeSource(
        [&]
        {
            asker = std::this_thread::get_id();
            return &screen;
        });
    Brantle::Log::Capture log;
    Brantle::ResourceLoadThread loader;
    // With no scope active, the loaded type registers under owner 0. The source was never called,
    // so asker keeps its default id, and a warning is logged.
    loader.Start({{L"Game", false}});
    loader.Join();
    ObjectDatabase::SetCurrentModeSource(nullptr);
    ASSERT_FALSE(loader.HasFailed()) << loader.GetErrorText();

    ResourcePtr<SpriteType> type("LooseSpriteType");
    ASSERT_TRUE(type);
    EXPECT_TRUE(type->IsRegistered());
    EXPECT_EQ(type->GetOwnerId(), 0u);
    EXPECT_EQ(asker, std::thread::id());
    EXPECT_TRUE(log.Contains("without a SpriteTypeRegistrationScope")) << log.Text();
}

TEST(SpriteTypeTest, RegistrationFollowsTheScopeThenTheCurrentScreen)
{
    auto images = MakeImageList({{4, 4}});
    ObjectDatabase current;
    ObjectDatabase named;
    CurrentModeScope scope(&current);
    {
        // With no registration scope, the type takes the current screen as its owner.
        SpriteType plain("Plain", images.get());
        EXPECT_EQ(plain.GetOwnerId(), current.GetId());

        SpriteTypeRegistrationScope outer(&named);
        SpriteType scoped("Scoped", images.get());
        EXPECT_EQ(scoped.GetOwnerId(), named.GetId());
        {
            // A null scope overrides the outer one and gives owner 0. When it ends, the outer
            // scope applies again.
            SpriteTypeRegistrationScope inner(nullptr);
            SpriteType none("None", images.get());
            EXPECT_EQ(none.GetOwnerId(), 0u);
        }
        SpriteType again("Again", images.get());
        EXPECT_EQ(again.GetOwnerId(), named.GetId());
        // An owner passed explicitly overrides the active scope.
        SpriteType explicitOwner("Explicit", images.get(), current.GetId());
        EXPECT_EQ(explicitOwner.GetOwnerId(), current.GetId());
    }
    EXPECT_FALSE(SpriteTypeRegistrationScope::GetTarget());
    // The types unregistered as they left the block, and the scope target was cleared.
    EXPECT_TRUE(SpriteType::RegistryOf(&current).empty()); // all unregistered again
}

TEST(SpriteTypeTest, AddAnimationChecksNamesFirstThenFrames)
{
    auto images = MakeImageList({{4, 4}, {4, 4}});
    SpriteType type("T", images.get(), 0);
    type.AddAnimation(SpriteAnimation("A", "0-1", 1.0f, 0, "", false));
    // Name is checked before frames: a duplicate "A" is reported as a duplicate, even though frame
    // 5 is also out of range.
    EXPECT_THROW(type.AddAnimation(SpriteAnimation("A", "5", 1.0f, 0, "", false)), Brantle::engine_error);
    try
    {
        type.AddAnimation(SpriteAnimation("A", "5", 1.0f, 0, "", false));
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_STREQ(error.what(), "SpriteType \"T\" has more than one animation named \"A\"");
    }
    // With two images, frame 2 is out of range. The other constructor form is refused too. Only
    // the first animation was kept.
    EXPECT_THROW(type.AddAnimation(SpriteAnimation("B", "2", 1.0f, 0, "", false)), Brantle::engine_error);
    EXPECT_THROW(type.AddAnimation(SpriteAnimation("C", -1, 0, 1.0f, 0, "", false)), Brantle::engine_error);
    EXPECT_EQ(type.GetAnimations().size(), 1u);

    SpriteType noImages("N", nullptr, 0);
    // A type with no image list refuses any animation.
    EXPECT_THROW(noImages.AddAnimation(SpriteAnimation()), Brantle::engine_error);
}

TEST(SpriteTypeTest, SharedControllersBelongToTheScreenThatMadeThem)
{
    auto images = MakeImageList({{4, 4}});
    SpriteType* type = nullptr;
    auto screen = std::make_unique<ObjectDatabase>();
    {
        CurrentModeScope scope(screen.get());
        SpriteType registered("Shared", images.get());
        SpriteType elsewhere("Elsewhere", images.get(), 0);
        type = &registered;
        // A controller is made for the type registered with the current screen, and it lives in
        // that screen. The type with owner 0 gets none.
        CreateSharedAnimationControllers();
        AnimationController* shared = registered.GetSharedController();
        ASSERT_NE(shared, nullptr);
        EXPECT_TRUE(screen->IsValid(shared->GetHandle()));
        EXPECT_EQ(elsewhere.GetSharedController(), nullptr);

        // The screen goes; the type forgets the controller rather than point to freed memory.
        screen.reset();
        EXPECT_EQ(type->GetSharedController(), nullptr);
    }
    // Without a current screen nothing is made.
    SpriteType loose("Loose", images.get(), 0);
    CreateSharedAnimationControllers();
    EXPECT_EQ(loose.GetSharedController(), nullptr);
}
