/*
 * Keeps a storage station's state number in step with its StorageUnit, its sprite frame and its
 * upgrade box. The constructor clamps the number, builds the unit and frame for a nonzero state
 * and, while a further state exists, creates and places the box. It then steps the number back and
 * calls Upgrade, so setup uses the same path as a purchase. UpgradeCompleted sends the storage
 * goodie's completion to Upgrade. Upgrade raises the number, drops the box at the last state, and
 * grows the unit and frame.
 */
#include "Floor/StorageStation.h"

#include "Floor/CurrentScreen.h"
#include "Floor/StorageStationUpgradeBox.h"
#include "Floor/StorageUnit.h"
#include "Foundation/GameDefinitions.h"
#include "Framework/ObjectDatabase.h"
#include "Framework/SerialTask.h"
#include "Framework/VisibleTask.h"
#include "Level/TutorialEventManager.h"

#include <algorithm>

namespace Quillbeck
{
namespace
{
} // namespace

StorageStation::StorageStation(int stateNumber)
    : AnimatedSpriteObject(Depth, "StorageStationSpriteType"),
      m_stateNumber(std::clamp(stateNumber, 0, StorageStationState::GetStateCount()))
{
    if (m_stateNumber > 0)
    {
        CreateOrResizeUnit();
        UpdateFrame();
    }
    if (CanUpgrade())
    {
        m_box = new StorageStationUpgradeBox(this, StorageStationState::GetUpgradeCosts());
        // Cost entry i prices state i + 1, so level n shows the price of the next state; state 0
        // shows costs[0].
        m_box->SetLevel(m_stateNumber);
        const Brantle::Rect<float>& bounds = GetBounds();
        // Centred under the station: a 200-wide station at x = 0 with a 150-wide box puts the box
        // at x = 25, on the station's bottom edge.
        m_box->SetLocation(Brantle::Vector2<float>(bounds.x + bounds.width / 2.0f - m_box->GetWidth() / 2.0f,
                                                   bounds.y + bounds.height));
        AttachChild(m_box);
        AddToCurrentScreen(m_box);
        // Upgrade raises the number again and brings the box, unit and frame up to
        // date.
        --m_stateNumber;
        Upgrade();
    }
}

Brantle::InternedName StorageStation::GetTypeName() const
{
    static const Brantle::InternedName name("StorageStation");
    return name;
}

void StorageStation::Update(float dt)
{
    AnimatedSpriteObject::Update(dt);
    // Fired on every update while a unit exists.
    if (m_unit)
        TutorialEventManager::Instance()->FireEvent(TutorialEventType::StorageAppears, m_unit->GetLocation());
}

void StorageStation::DetachAll()
{
    // The pointers are dropped before the base detaches its children.
    m_unit = nullptr;
    m_box = nullptr;
    AnimatedSpriteObject::DetachAll();
}

bool StorageStation::CanUpgrade() const
{
    // With N states, numbers 0..N-1 can still be upgraded.
    return m_stateNumber < StorageStationState::GetStateCount();
}

StorageStationState StorageStation::GetCurrentState() const
{
    return StorageStationState::GetState(m_stateNumber);
}

int StorageStation::FrameOfSize(int cellCount)
{
    // These are the only cell counts the loader accepts, each with its own frame from 0 to 3.
    switch (cellCount)
    {
    case 4:
        return 0;
    case 9:
        return 1;
    case 16:
        return 2;
    case 25:
        return 3;
    default:
        return -1;
    }
}

void StorageStation::Upgrade()
{
    // The box checks approval before the number changes.
    if (m_box)
        m_box->CheckApproval();
    // Capped, so calling Upgrade at the last state leaves the number at N.
    m_stateNumber = std::min(m_stateNumber + 1, StorageStationState::GetStateCount());
    if (m_box && !CanUpgrade())
    {
        // With the box gone, StartNewPowerupBlink falls back to blinking the station itself.
        DetachChild(m_box);
        m_box->Remove();
        m_box = nullptr;
    }
    if (m_stateNumber > 0)
        CreateOrResizeUnit();
    if (m_unit)
        m_unit->Show();
    UpdateFrame();
}

void StorageStation::UpgradeCompleted(UpgradeBox* /*box*/, PowerupType::Value id)
{
    // Completions of any other goodie are ignored.
    if (id == PowerupType::StorageStation)
        Upgrade();
}

void StorageStation::CreateOrResizeUnit()
{
    const StorageStationState state = GetCurrentState();
    if (m_unit)
    {
        m_unit->SetSize(state);
    }
    else
    {
        m_unit = AddToCurrentScreen(new StorageUnit(state));
        AttachChild(m_unit);
    }
    // Placed again every time, because the offset depends on the current cell count.
    m_unit->SetLocation(GetLocation() + StorageUnitOffset(state.CellCount()));
}

void StorageStation::UpdateFrame()
{
    // State 0 keeps whatever frame the sprite already has.
    if (m_stateNumber <= 0)
        return;
    const int frame = FrameOfSize(GetCurrentState().CellCount());
    if (frame >= 0)
        SetFrame(frame);
}

void StorageStation::StartNewPowerupBlink()
{
    if (m_box)
    {
        m_box->StartNewPowerupBlink();
        return;
    }
    // Three rounds of 0.25 s hidden and 0.25 s shown: 1.5 s in total, ending visible.
    auto* blink = new Brantle::SerialTask;
    for (int round = 0; round < BlinkCount; ++round)
    {
        blink->AddTask(Brantle::DelayTask(BlinkStep, new Brantle::VisibleTask(false)));
        blink->AddTask(Brantle::DelayTask(BlinkStep, new Brantle::VisibleTask(true)));
    }
    SetNamedTask(Brantle::InternedName("NewPowerupBlinkTask"), blink);
}
} // namespace Quillbeck
