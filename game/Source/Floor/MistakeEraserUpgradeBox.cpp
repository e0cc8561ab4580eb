/*
 * Lets the player buy back mistakes. In every state but upgrading, each frame the box re-runs
 * approval while the current level has a mistake and disables itself otherwise. A completed
 * purchase erases as many mistakes as the settings allow, capped by how many there are.
 */
#include "Floor/MistakeEraserUpgradeBox.h"

#include "Framework/ObjectDatabase.h"
#include "Level/QuillbeckLevel.h"
#include "Level/TutorialEventManager.h"

#include <algorithm>

namespace Quillbeck
{
MistakeEraserUpgradeBox::MistakeEraserUpgradeBox(const std::vector<int>& costs)
    : StandardUpgradeBox(PowerupType::MistakeEraser, nullptr, costs)
{
    SetReceiver(this);
}

void MistakeEraserUpgradeBox::Update(float dt)
{
    // The upgrading state is left alone; every other state is re-decided each frame, so a mistake
    // made later brings approval back.
    if (GetState() != UpgradeBoxState::upgrading)
    {
        const QuillbeckLevel* level = QuillbeckLevel::FindCurrent();
        if (level && level->GetMistakes() > 0)
            CheckApproval();
        else
            EnterDisabled();
    }
    StandardUpgradeBox::Update(dt);
}

void MistakeEraserUpgradeBox::EnterReadyForUse()
{
    StandardUpgradeBox::EnterReadyForUse();
    TutorialEventManager::Instance()->FireEvent(TutorialEventType::MistakeEraserReadyForPurchase,
                                                GetTutorialPoint(), GetTutorialTarget());
}

void MistakeEraserUpgradeBox::UpgradeCompleted(UpgradeBox* /*box*/, PowerupType::Value /*id*/)
{
    QuillbeckLevel* level = QuillbeckLevel::FindCurrent();
    if (!level)
        return;
    // Clamped to 0..mistakes: a setting of 3 with 2 mistakes erases 2, and a negative setting
    // erases none.
    const int count =
        std::max(0, std::min(level->GetGameSettings().mistakeEraserNumMistakesToErase, level->GetMistakes()));
    const Brantle::Rect<float>& bounds = GetBounds();
    const Brantle::Vector2<float> centre(bounds.x + bounds.width * 0.5f, bounds.y + bounds.height * 0.5f);
    for (int i = 0; i < count; ++i)
        level->EraseMistake(centre);
}
} // namespace Quillbeck
