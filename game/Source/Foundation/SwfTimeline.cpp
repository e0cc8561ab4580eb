/*
 * Plays one timeline frame by frame, keeping a depth-keyed display list in step with the frames'
 * Place and Remove tags. Start and Advance reach frames through Enter, which applies tags and,
 * when live, fires sounds through the shared Context and runs actions. GotoFrame instead replays
 * frames with live off to rebuild the list. Sprites placed on the list get child timelines that
 * share the same Context, so instance and work counts cover the whole movie. Only the main
 * timeline resets the work count at the start of each tick.
 */
#include "Foundation/SwfTimeline.h"

#include "Foundation/SwfError.h"

#include <vector>

namespace Quillbeck
{
SwfTimeline::SwfTimeline(const SwfMovie& movie, const SwfMovie::Timeline& timeline, bool isMain,
                         Context& context)
    : m_movie(movie), m_timeline(timeline), m_isMain(isMain), m_context(context)
{
}

SwfTimeline::~SwfTimeline()
{
    Clear();
}

void SwfTimeline::Clear()
{
    // Only this list's own entries are subtracted; clearing the map destroys nested sprite
    // timelines, whose destructors subtract theirs in turn.
    m_context.instances -= m_displayList.size();
    m_displayList.clear();
}

void SwfTimeline::Start()
{
    // Only the main timeline resets the budget, so every nested timeline stepped in one tick draws
    // on the same count.
    if (m_isMain)
        m_context.work = 0;
    Clear();
    m_frame = 0;
    m_playing = !m_timeline.frames.empty();
    if (m_playing)
        Enter(0, true);
}

void SwfTimeline::Advance()
{
    if (m_isMain)
        m_context.work = 0;
    // Sprites already on the list step first; a sprite placed by the frame entered below is
    // started by SetCharacter and so shows its first frame this tick.
    for (auto& [depth, instance] : m_displayList)
        if (instance.sprite)
            instance.sprite->Advance();
    // A stopped timeline still steps its sprites above.
    if (!m_playing)
        return;
    if (m_frame + 1 < m_timeline.frames.size())
    {
        ++m_frame;
        Enter(m_frame, true);
    }
    else if (m_isMain)
        m_playing = false; // the end of the movie
    else if (m_timeline.frames.size() > 1)
    {
        Clear();
        m_frame = 0;
        Enter(0, true);
    }
}

void SwfTimeline::Enter(std::size_t frame, bool live)
{
    // Each entered frame costs one plus its tag count, e.g. a frame with 4 tags adds 5, replays
    // included.
    m_context.work += 1 + m_timeline.frames[frame].size();
    if (m_context.work > MaxWorkPerTick)
        throw SwfError("one frame of the movie asks for too much work");
    // Actions are gathered and run only after all tags, so they act on the frame's finished
    // display list.
    std::vector<const SwfMovie::Control*> actions;
    for (const SwfMovie::Control& control : m_timeline.frames[frame])
    {
        switch (control.kind)
        {
        case SwfMovie::Control::Kind::Place:
            Place(control);
            break;
        case SwfMovie::Control::Kind::Remove:
            Remove(control.depth);
            break;
        case SwfMovie::Control::Kind::StartSound:
            if (live && m_context.startSound)
                m_context.startSound(control);
            break;
        case SwfMovie::Control::Kind::Actions:
            actions.push_back(&control);
            break;
        }
    }
    // Silent replays from GotoFrame stop here, so no jump can trigger further actions.
    if (!live)
        return;
    for (const SwfMovie::Control* control : actions)
        for (const SwfMovie::ActionRecord& action : control->actions)
        {
            switch (action.action)
            {
            case SwfMovie::Action::Stop:
                m_playing = false;
                break;
            case SwfMovie::Action::Play:
                m_playing = true;
                break;
            case SwfMovie::Action::GotoFrame:
                GotoFrame(action.frame);
                break;
            }
            // Returns after any GotoFrame that leaves the timeline stopped, whether the target was
            // out of range or an earlier Stop in the list had already stopped it.
            if (!m_playing && action.action == SwfMovie::Action::GotoFrame)
                return; // a jump that failed ends the list
        }
}

void SwfTimeline::GotoFrame(std::size_t frame)
{
    // An out-of-range target stops the timeline and leaves the current frame as it was.
    if (frame >= m_timeline.frames.size())
    {
        m_playing = false;
        return;
    }
    std::size_t from = m_frame + 1;
    // Forward jumps replay only the frames after the current one; a backward jump rebuilds from
    // frame 0. Example: from 2 to 5 enters 3, 4 and 5; from 5 to 2 clears the list and then enters
    // 0, 1 and 2.
    if (frame <= m_frame)
    {
        if (frame == m_frame)
            return;
        Clear();
        from = 0;
    }
    for (std::size_t f = from; f <= frame; ++f)
        Enter(f, false);
    m_frame = frame;
}

void SwfTimeline::SetCharacter(Instance& instance, std::uint16_t characterId)
{
    const SwfMovie::Character* character = m_movie.FindCharacter(characterId);
    // An id the movie does not define throws instead of leaving an empty instance.
    if (!character)
        throw SwfError("PlaceObject: character " + std::to_string(characterId) + " is not defined");
    instance.characterId = characterId;
    instance.kind = character->kind;
    instance.index = character->index;
    // Drops any previous sprite timeline, whose destructor returns its instances to the shared
    // count.
    instance.sprite.reset();
    if (character->kind == SwfMovie::CharacterKind::Sprite)
    {
        instance.sprite = std::make_unique<SwfTimeline>(m_movie, m_movie.GetSprite(character->index).timeline,
                                                        false, m_context);
        // The child enters its first frame live right away, so that frame's sounds and actions run
        // during this placement.
        instance.sprite->Start();
    }
}

void SwfTimeline::Place(const SwfMovie::Control& control)
{
    auto it = m_displayList.find(control.depth);
    const bool isNew = it == m_displayList.end();
    if (isNew)
    {
        // A move at an empty depth is ignored.
        if (!control.hasCharacter)
            return; // a move of nothing
        // The limit is checked before counting, so the total across all lists never exceeds
        // MaxInstances.
        if (m_context.instances >= MaxInstances)
            throw SwfError("PlaceObject: more than " + std::to_string(MaxInstances) +
                           " objects on the display lists");
        ++m_context.instances;
        it = m_displayList.emplace(control.depth, Instance()).first;
    }
    else if (!control.move && control.hasCharacter)
    {
        // A new object where one stands: it takes the place.
        it->second.matrix = SwfMatrix();
        it->second.colorTransform = SwfColorTransform();
    }
    Instance& instance = it->second;
    // The character is set when the entry is new, when a placement replaces it, or when a move
    // names another id; a move with the same id keeps a running sprite where it is.
    if (control.hasCharacter && (isNew || !control.move || instance.characterId != control.characterId))
        SetCharacter(instance, control.characterId);
    // Only the fields the tag carries override the instance's current ones.
    if (control.hasMatrix)
        instance.matrix = control.matrix;
    if (control.hasColorTransform)
        instance.colorTransform = control.colorTransform;
}

void SwfTimeline::Remove(std::uint16_t depth)
{
    // Counts down only when an entry at that depth was actually erased.
    if (m_displayList.erase(depth) > 0)
        --m_context.instances;
}
} // namespace Quillbeck
