/*
 * Plays movies built by the test writer through SwfTimeline and checks the display list frame by
 * frame. Playing loads the movie, hooks context.startSound to record each started sound's
 * character id, then builds and starts the main timeline, which applies frame 0; each Advance
 * applies the next frame's place, move and remove controls and runs its actions. Placed sprites
 * get their own timelines, and context.instances counts the objects alive across all of them.
 */
#include "Foundation/SwfTimeline.h"

#include "Foundation/SwfError.h"
#include "Game/SwfTestWriter.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Quillbeck;
using namespace GameTest;

namespace
{
struct Playing
{
    explicit Playing(const std::string& tags)
    {
        const std::string file = Movie(tags);
        movie = SwfMovie::Load(reinterpret_cast<const std::uint8_t*>(file.data()), file.size(), "Test.swf");
        // The callback captures this, so a Playing must stay where it was built; the tests only
        // construct it in place.
        context.startSound = [this](const SwfMovie::Control& control)
        { sounds.push_back(control.characterId); };
        // The hook is set first, since Start applies frame 0.
        main = std::make_unique<SwfTimeline>(*movie, movie->GetTimeline(), true, context);
        main->Start();
    }
    // The characters on the main list, by depth.
    std::vector<int> Characters() const
    {
        std::vector<int> ids;
        for (const auto& [depth, instance] : main->GetDisplayList())
            ids.push_back(instance.characterId);
        return ids;
    }

    std::unique_ptr<SwfMovie> movie;
    SwfTimeline::Context context;
    std::unique_ptr<SwfTimeline> main;
    std::vector<int> sounds;
};

// Two 100 x 100 twip squares, characters 1 and 2, shared by the tests.
const std::string Shapes =
    RectShape(1, 0, 0, 100, 100, SolidFill(0xFFFF0000)) + RectShape(2, 0, 0, 100, 100, SolidFill(0xFF0000FF));
} // namespace

TEST(SwfTimelineTest, FramesPlaceMoveAndRemoveThenTheMainTimelineStopsAtItsEnd)
{
    Playing p(Shapes + Place(1, 1) + ShowFrame() + Place(2, 5) + Move(1, MatrixRecord(1.0, 0.0, 200, 0)) +
              ShowFrame() + RemoveAt(1) + ShowFrame());
    // Frame 0 shows shape 1 at depth 1; frame 1 adds shape 2 at depth 5 and moves depth 1 by 200
    // twips; frame 2 removes depth 1.
    EXPECT_EQ(p.Characters(), std::vector<int>{1});
    p.main->Advance();
    EXPECT_EQ(p.Characters(), (std::vector<int>{1, 2}));
    EXPECT_DOUBLE_EQ(p.main->GetDisplayList().at(1).matrix.tx, 200.0);
    p.main->Advance();
    EXPECT_EQ(p.Characters(), std::vector<int>{2});
    EXPECT_TRUE(p.main->IsPlaying());
    // Advancing past the last frame stops the timeline on frame 2, with only shape 2 alive.
    p.main->Advance();
    EXPECT_FALSE(p.main->IsPlaying());
    EXPECT_EQ(p.main->GetFrame(), 2u);
    EXPECT_EQ(p.context.instances, 1u);
}

TEST(SwfTimelineTest, NestedSpritesLoopOnTheirOwnWhileTheMainTimelineMoves)
{
    // Sprite 3: shape 1, then shape 2 (two frames, looping); sprite 4 holds sprite 3.
    Playing p(Shapes + Sprite(3, 2, Place(1, 1) + ShowFrame() + RemoveAt(1) + Place(2, 1) + ShowFrame()) +
              Sprite(4, 1, Place(3, 1) + ShowFrame()) + Place(4, 1) + ShowFrame() + ShowFrame() +
              ShowFrame() + ShowFrame());
    // Main depth 1 holds sprite 4, whose depth 1 holds sprite 3; this reads sprite 3's timeline.
    auto inner = [&p]() -> const SwfTimeline&
    { return *p.main->GetDisplayList().at(1).sprite->GetDisplayList().at(1).sprite; };
    // Sprite 3 alternates shapes 1 and 2 on frames 0, 1, 0, 1 while the main list stays as it is.
    const int expected[] = {1, 2, 1, 2};
    for (int tick = 0; tick < 4; ++tick)
    {
        EXPECT_EQ(inner().GetDisplayList().at(1).characterId, expected[tick]) << tick;
        EXPECT_EQ(inner().GetFrame(), static_cast<std::size_t>(tick % 2)) << tick;
        p.main->Advance();
    }
    // Three objects, sprite 4, sprite 3 and the shape; destroying the main timeline releases them
    // all.
    EXPECT_EQ(p.context.instances, 3u);
    p.main.reset();
    EXPECT_EQ(p.context.instances, 0u);
}

TEST(SwfTimelineTest, ActionsStopPlayAndJump)
{
    // Frame 0: shape 1; frame 1: shape 2 added; frame 2 jumps back to 0; frame 3 stops.
    Playing jump(Shapes + Place(1, 1) + ShowFrame() + Place(2, 2) + ShowFrame() + GotoAction(0) +
                 ShowFrame() + StopAction() + ShowFrame());
    // Frame 1 adds shape 2; frame 2's jump back to frame 0 rebuilds its list with shape 1 only and
    // keeps playing.
    jump.main->Advance();
    jump.main->Advance();
    EXPECT_EQ(jump.main->GetFrame(), 0u) << "the jump rebuilds frame 0";
    EXPECT_EQ(jump.Characters(), std::vector<int>{1});
    EXPECT_TRUE(jump.main->IsPlaying());

    // The Stop in frame 0 runs on Start, so Advance leaves the frame at 0.
    Playing stop(Shapes + Place(1, 1) + StopAction() + ShowFrame() + ShowFrame());
    EXPECT_FALSE(stop.main->IsPlaying());
    stop.main->Advance();
    EXPECT_EQ(stop.main->GetFrame(), 0u);

    // Frame 1 jumps to frame 7, which does not exist.
    Playing missing(Shapes + ShowFrame() + GotoAction(7) + ShowFrame() + ShowFrame());
    missing.main->Advance();
    EXPECT_FALSE(missing.main->IsPlaying()) << "a jump to a frame that does not exist stops";
    EXPECT_EQ(missing.main->GetFrame(), 1u);
}

TEST(SwfTimelineTest, SoundsStartWithTheirFrameButNotOnJumps)
{
    // Sound 9 starts on entering frame 1; frame 2 jumps back to frame 1, and that jump does not
    // start it again.
    Playing p(PcmSound(9, {0, 0}) + ShowFrame() + StartSound(9) + ShowFrame() + GotoAction(1) + ShowFrame());
    EXPECT_TRUE(p.sounds.empty());
    p.main->Advance();
    EXPECT_EQ(p.sounds, std::vector<int>{9});
    p.main->Advance();
    EXPECT_EQ(p.main->GetFrame(), 1u);
    EXPECT_EQ(p.sounds, std::vector<int>{9});
}

TEST(SwfTimelineTest, TooManyObjectsOnTheDisplayListsEndsWithAnError)
{
    // A sprite of 100 shapes placed 98 times (9,898 objects), then twice more.
    std::string many;
    for (int depth = 1; depth <= 100; ++depth)
        many += Place(1, depth);
    std::string tags = Shapes + Sprite(3, 1, many + ShowFrame());
    // Each placed sprite brings itself plus its 100 shapes: 98 * 101 = 9,898; the next frame's two
    // sprites would add 202 more.
    for (int depth = 1; depth <= 98; ++depth)
        tags += Place(3, depth);
    tags += ShowFrame();
    for (int depth = 99; depth <= 100; ++depth)
        tags += Place(3, depth);
    tags += ShowFrame();
    Playing p(tags);
    EXPECT_EQ(p.context.instances, 9898u);
    EXPECT_THROW(p.main->Advance(), SwfError);
}
