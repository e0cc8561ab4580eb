// One playing timeline of a movie, the main one or a sprite's: the current
// frame, whether it plays on, and its display list (what stands at each
// depth, with its matrix and colour transform; a sprite there has a timeline
// of its own).
//
// A tick (Advance) first moves the sprites already on the list on by one
// frame, then this timeline: a sprite loops to its first frame after its
// last, the main timeline stops at its last. Entering a frame applies its
// placements and removals, starts its sounds, then runs its actions: Stop and
// Play, and GotoFrame, which rebuilds the display list for the frame it jumps
// to (without that frame's sounds and actions, so a jump can never start an
// endless chain); a jump to a frame that does not exist stops the timeline.
//
// Every timeline of one movie shares a Context that counts the objects on all
// display lists and the work of one tick (frames entered and tags applied, by
// every timeline): more than MaxInstances or MaxWorkPerTick throw SwfError.
#pragma once

#include "Foundation/SwfMovie.h"
#include "Foundation/SwfTypes.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

namespace Quillbeck
{
class SwfTimeline
{
public:
    static constexpr std::size_t MaxInstances = 10000;
    static constexpr std::size_t MaxWorkPerTick = 2000000;

    struct Context
    {
        // Called for every StartSound tag of an entered frame.
        std::function<void(const SwfMovie::Control&)> startSound;
        std::size_t instances = 0;
        std::size_t work = 0; // of the current tick
    };
    struct Instance
    {
        std::uint16_t characterId = 0;
        SwfMovie::CharacterKind kind = SwfMovie::CharacterKind::Shape;
        std::size_t index = 0;
        SwfMatrix matrix;
        SwfColorTransform colorTransform;
        std::unique_ptr<SwfTimeline> sprite;
    };

    // A timeline at no frame yet; Start enters the first. movie, timeline and
    // context must outlive it.
    SwfTimeline(const SwfMovie& movie, const SwfMovie::Timeline& timeline, bool isMain, Context& context);
    ~SwfTimeline();
    SwfTimeline(const SwfTimeline&) = delete;
    SwfTimeline& operator=(const SwfTimeline&) = delete;

    // Enters the first frame; a timeline without frames stops.
    void Start();
    // One tick. Throws SwfError (the display list is too long).
    void Advance();

    bool IsPlaying() const { return m_playing; }
    // The frame shown, from 0.
    std::size_t GetFrame() const { return m_frame; }
    std::size_t GetFrameCount() const { return m_timeline.frames.size(); }
    // By depth, lowest first.
    const std::map<std::uint16_t, Instance>& GetDisplayList() const { return m_displayList; }

private:
    // Applies frame's tags; with live set, starts its sounds and runs its actions.
    void Enter(std::size_t frame, bool live);
    void Place(const SwfMovie::Control& control);
    void Remove(std::uint16_t depth);
    void Clear();
    void GotoFrame(std::size_t frame);
    void SetCharacter(Instance& instance, std::uint16_t characterId);

    const SwfMovie& m_movie;
    const SwfMovie::Timeline& m_timeline;
    bool m_isMain;
    Context& m_context;
    std::size_t m_frame = 0;
    bool m_playing = false;
    std::map<std::uint16_t, Instance> m_displayList;
};
} // namespace Quillbeck
