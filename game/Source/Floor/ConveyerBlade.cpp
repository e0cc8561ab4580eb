/*
 * Draws a belt's blade in one of four orientations and moves it with named tasks. SetAlarm stores
 * the rest location on its first call. On each change of state after that, it swaps a looping
 * shake between rest and GetShakePosition for a single glide back to rest.
 */
#include "Floor/ConveyerBlade.h"

#include "Floor/ConveyerImages.h"
#include "Framework/LocationTask.h"
#include "Framework/RepeatingTask.h"
#include "Framework/SerialTask.h"
#include "Graphics/Image.h"
#include "Graphics/ImageList.h"

namespace Quillbeck
{
namespace
{
const Brantle::InternedName& MoveTaskName()
{
    static const Brantle::InternedName name("MoveTask");
    return name;
}

const Brantle::InternedName& StopMoveTaskName()
{
    static const Brantle::InternedName name("StopMoveTask");
    return name;
}
} // namespace

ConveyerBlade::ConveyerBlade(bool vertical, bool reversed)
    : MyMovingObject(Depth), m_vertical(vertical), m_reversed(reversed)
{
    Brantle::Graphics::ImageList* list = ConveyerImages::Find("ConveyerBlade");
    // A one-image list becomes four images: mirrored at 1, turned 90 at 2 and turned 270 at 3,
    // which are the Orientation indices.
    if (list && list->GetCount() < 4)
        ConveyerImages::AddTurnedCopies(list, 1, true);
    m_image = ConveyerImages::ImageAt(list, ConveyerImages::Orientation(vertical, reversed));
    if (m_image)
    {
        SetWidth(static_cast<float>(m_image->GetWidth()));
        SetHeight(static_cast<float>(m_image->GetHeight()));
    }
}

void ConveyerBlade::SetAlarm(bool on)
{
    // Rest is taken on the first update, not in the constructor, so it holds where the belt has
    // placed the blade.
    if (!m_restKnown)
    {
        m_rest = GetLocation();
        m_restKnown = true;
    }
    if (on == m_raised)
        return;
    if (on)
    {
        // Each branch clears the other named task first, so the shake and the glide never move the
        // blade at the same time.
        ClearNamedTask(StopMoveTaskName());
        // One loop goes out and back in 0.3 seconds, which is two moves of ShakeSeconds.
        SetNamedTask(MoveTaskName(), new Brantle::RepeatingTask(new Brantle::SerialTask(
                                         new Brantle::LocationTask(GetShakePosition(), ShakeSeconds),
                                         new Brantle::LocationTask(m_rest, ShakeSeconds))));
    }
    else
    {
        ClearNamedTask(MoveTaskName());
        SetNamedTask(StopMoveTaskName(), new Brantle::LocationTask(m_rest, ShakeSeconds, 2.0f));
    }
    m_raised = on;
}

Brantle::Vector2<float> ConveyerBlade::GetShakePosition() const
{
    // Example: rest (100, 50) on a horizontal belt that is not reversed gives (90, 50); on a
    // vertical reversed belt it gives (100, 60).
    const float step = m_reversed ? ShakePixels : -ShakePixels;
    return m_vertical ? Brantle::Vector2<float>(m_rest.x, m_rest.y + step)
                      : Brantle::Vector2<float>(m_rest.x + step, m_rest.y);
}

void ConveyerBlade::Draw()
{
    if (IsVisible())
        DrawImage(m_image);
}
} // namespace Quillbeck
