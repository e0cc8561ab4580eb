// An object of the play screen that notes the presses reaching the screen's
// objects and lets them go on to the others.
#pragma once

#include "Base/Vector2.h"
#include "Framework/InputHandlerComponent.h"
#include "Framework/Object.h"

#include <vector>

namespace LevelTest
{
class PressRecorder : public Brantle::Object, public Brantle::InputHandlerComponent
{
public:
    explicit PressRecorder(std::vector<Brantle::Vector2<int>>* presses) : m_presses(presses) {}
    Brantle::MessageResult MouseDown(Brantle::MouseButton, int x, int y) override
    {
        m_presses->push_back(Brantle::Vector2<int>(x, y));
        return Brantle::MessageResult::NotHandled;
    }

private:
    std::vector<Brantle::Vector2<int>>* m_presses;
};
} // namespace LevelTest
