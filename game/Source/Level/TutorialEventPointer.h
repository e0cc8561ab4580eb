// The speech box of a tutorial event: where its arrow points, the corner the
// arrow sits in (0..3, 4 automatic) and the message. For now it only holds
// them: the box, arrow and close button come with the tutorial pointer.
#pragma once

#include "Base/Vector2.h"
#include "Foundation/MyMovingObject.h"
#include "Level/IInterruptObject.h"

#include <string>

namespace Quillbeck
{
class TutorialEventPointer : public MyMovingObject, public IInterruptObject
{
public:
    TutorialEventPointer(const Brantle::Vector2<float>& point, int corner, const std::wstring& text);

    // Adds the pointer to the overlay's database, then Layout.
    void Start(Brantle::ApplicationMode* mode) override;

    const Brantle::Vector2<float>& GetPoint() const { return m_point; }
    int GetCorner() const { return m_corner; }
    const std::wstring& GetText() const { return m_text; }

private:
    Brantle::Vector2<float> m_point;
    int m_corner;
    std::wstring m_text;
};
} // namespace Quillbeck
