#include "Level/TutorialEventPointer.h"

#include "Framework/ApplicationMode.h"

namespace Quillbeck
{
TutorialEventPointer::TutorialEventPointer(const Brantle::Vector2<float>& point, int corner,
                                           const std::wstring& text)
    : MyMovingObject(1.0f), m_point(point), m_corner(corner), m_text(text)
{
}

void TutorialEventPointer::Start(Brantle::ApplicationMode* mode)
{
    mode->AddObject(this);
    Layout();
}
} // namespace Quillbeck
