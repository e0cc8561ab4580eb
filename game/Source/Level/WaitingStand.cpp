/*
 * Shows the number of customers still to come as a centred white text sprite on the stand's sign,
 * which the stand draws itself. The constructor creates the text before SetCount runs, because
 * SetCount writes the stored count and the shown text together. Decrement goes through SetCount
 * and has no lower bound: 0 becomes "-1".
 */
#include "Level/WaitingStand.h"

#include "Framework/ObjectDatabase.h"
#include "Graphics/Font.h"
#include "Graphics/Image.h"
#include "Level/MyTextSpriteObject.h"
#include "Resources/ResourcePtr.h"

#include <string>

namespace Quillbeck
{
Brantle::InternedName WaitingStand::StandName()
{
    // The function-local static builds the name once.
    static const Brantle::InternedName name("WaitingStand");
    return name;
}

WaitingStand::WaitingStand(int numCustomers) : MyMovingObject(StandName(), Depth)
{
    m_sign = Brantle::ResourcePtr<Brantle::Graphics::Image>("WaitingStandSign").Get();
    // The offset (19, 20) is taken from the stand's location at construction.
    m_text = new MyTextSpriteObject(TextDepth, GetLocation() + Brantle::Vector2<float>(19.0f, 20.0f), L"",
                                    Brantle::ResourcePtr<Brantle::Graphics::Font>("Futura12").Get(),
                                    Brantle::ColorF(1.0f, 1.0f, 1.0f, 1.0f));
    m_text->SetAlignment(AlignCentre, AlignCentre);
    AttachChild(m_text);
    if (Brantle::ObjectDatabase* screen = Brantle::ObjectDatabase::GetCurrent())
        screen->AddObject(m_text);
    else
        m_unowned.emplace_back(m_text);
    SetCount(numCustomers);
}

void WaitingStand::SetCount(int count)
{
    m_count = count;
    m_text->SetText(std::to_wstring(count));
}

void WaitingStand::Draw()
{
    if (m_sign && IsVisible())
        DrawImage(m_sign);
}

Brantle::Vector2<float> WaitingStand::GetTextCenter() const
{
    const Brantle::Rect<float> bounds = m_text->GetBounds();
    const Brantle::Vector2<float> topLeft = m_text->GetTopLeft();
    // The centre is the top-left plus half the bounds: (100, 200) with 20 x 14 bounds gives (110,
    // 207).
    return Brantle::Vector2<float>(topLeft.x + bounds.width / 2.0f, topLeft.y + bounds.height / 2.0f);
}
} // namespace Quillbeck
