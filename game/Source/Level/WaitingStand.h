// The stand at the head of the customer line: the number of customers still
// to come, written in white on the stand's sign. The floor pictures have no
// stand of their own, so it draws its sign ("WaitingStandSign"); the number is
// an attached text sprite.
//
// Found by its name "WaitingStand"; UI thread; lives in the play screen.
#pragma once

#include "Base/Vector2.h"
#include "Foundation/MyMovingObject.h"

#include <memory>
#include <vector>

namespace Quillbeck
{
class MyTextSpriteObject;

class WaitingStand : public MyMovingObject
{
public:
    static constexpr float Depth = 0.8f;
    static constexpr float TextDepth = 0.9f;

    static Brantle::InternedName StandName();

    // Adds its text to the current object database.
    explicit WaitingStand(int numCustomers);

    void SetCount(int count);
    void Decrement() { SetCount(m_count - 1); }
    int GetCount() const { return m_count; }
    // Where ring-up effects start from.
    Brantle::Vector2<float> GetTextCenter() const;
    MyTextSpriteObject* GetText() const { return m_text; }

    void Draw() override;

private:
    Brantle::Graphics::Image* m_sign = nullptr;
    MyTextSpriteObject* m_text = nullptr;
    int m_count = 0;
    // Children made while no screen was current: nothing else would delete them.
    std::vector<std::unique_ptr<Brantle::Object>> m_unowned;
};
} // namespace Quillbeck
