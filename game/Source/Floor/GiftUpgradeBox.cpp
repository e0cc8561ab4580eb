/*
 * Implements the gift box upgrade. When the upgrade completes, the box lays m_pieceCount Wild 1x1
 * pieces in fixed places over itself, each with a gift sprite attached, and then disables itself.
 * As the player takes pieces out, their sprites are removed and the purchase is recorded in the
 * level. m_pieces and m_giftSprites are kept index for index. As a container, the box refuses
 * every drop and reports holding no piece. Update and EnterReadyForUse fire tutorial events that
 * point at the box or at its first remaining piece.
 */
#include "Floor/GiftUpgradeBox.h"

#include "Floor/GamePiece.h"
#include "Floor/GamePieceFactory.h"
#include "Foundation/AnimatedSpriteObject.h"
#include "Framework/ObjectDatabase.h"
#include "Level/QuillbeckLevel.h"
#include "Level/TutorialEventManager.h"

#include <algorithm>

namespace Quillbeck
{
using Brantle::Vector2;

namespace
{
Vector2<float> CentreOf(const Brantle::Rect<float>& rect)
{
    return Vector2<float>(rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f);
}
} // namespace

GiftUpgradeBox::GiftUpgradeBox(PowerupType::Value id, const std::vector<int>& costs, int pieceCount)
    : ProductUpgradeBox(id, costs), m_pieceCount(std::max(pieceCount, 0))
{
}

Vector2<float> GiftUpgradeBox::PieceOffset(int index, int count)
{
    // A single piece sits alone at (37, 50) from the box's location. Otherwise the three places
    // cycle, so a fourth piece would land on the first (3 % 3 = 0).
    if (count == 1)
        return Vector2<float>(37.0f, 50.0f);
    static const Vector2<float> places[3] = {{37.0f, 21.0f}, {22.0f, 59.0f}, {52.0f, 59.0f}};
    return places[index % 3];
}

void GiftUpgradeBox::Update(float dt)
{
    StandardUpgradeBox::Update(dt);
    const QuillbeckLevel* level = QuillbeckLevel::FindCurrent();
    // The reminder fires only when a level exists, at most ReminderCustomersLeft customers are
    // still to come, and no gift has been bought; it fires on every update while those conditions
    // hold.
    if (!level || level->GetCustomersToCome() > ReminderCustomersLeft || level->WasGiftBought())
        return;
    Vector2<float> point = GetTutorialPoint();
    Brantle::Rect<float> target = GetTutorialTarget();
    // Once pieces are laid, the tutorial points at the first remaining piece instead of at the
    // box.
    if (!m_giftSprites.empty() && !m_pieces.empty())
    {
        target = m_pieces.front()->GetBounds();
        point = CentreOf(target);
    }
    TutorialEventManager::Instance()->FireEvent(TutorialEventType::GiftNotPurchased20CustomersLeft, point,
                                                target);
}

void GiftUpgradeBox::EnterReadyForUse()
{
    StandardUpgradeBox::EnterReadyForUse();
    TutorialEventManager::Instance()->FireEvent(TutorialEventType::GiftReadyForPurchase, GetTutorialPoint(),
                                                GetTutorialTarget());
}

void GiftUpgradeBox::DetachAll()
{
    // The base set is cleared first, leaving the laid pieces without a holder; then both parallel
    // lists are dropped before the base detaches.
    Clear();
    m_pieces.clear();
    m_giftSprites.clear();
    StandardUpgradeBox::DetachAll();
}

void GiftUpgradeBox::UpgradeCompleted(UpgradeBox* /*box*/, PowerupType::Value /*id*/)
{
    Brantle::ObjectDatabase* screen = Brantle::ObjectDatabase::GetCurrent();
    const Vector2<float>& location = GetLocation();
    for (int i = 0; i < m_pieceCount; ++i)
    {
        GamePiece* piece =
            GamePieceFactory::Instance()->MakePieceAndAdd(ShapeColor::Wild, ShapeType::Shape1x1, 0);
        m_pieces.push_back(piece);
        const Vector2<float> offset = PieceOffset(i, m_pieceCount);
        LayProduct(piece, Vector2<float>(location.x + offset.x, location.y + offset.y), true);

        auto* gift = new AnimatedSpriteObject(GiftSpriteDepth, "GiftPowerupSpriteType");
        gift->SetLocation(CentreOf(piece->GetBounds()));
        gift->SetAlignment(AlignCentre, AlignCentre);
        m_giftSprites.push_back(gift);
        if (screen)
            screen->AddObject(gift);
        // The sprite, centred on the piece's bounds, is attached to the piece as a child.
        piece->AttachChild(gift);

        FadeInPiece(piece);
    }
    EnterDisabled();
}

bool GiftUpgradeBox::Contains(GamePiece* /*piece*/)
{
    return false;
}

void GiftUpgradeBox::RemovePiece(GamePiece* piece, bool byPlayer)
{
    // The base set is updated for any piece; only pieces this box laid go further.
    GamePieceContainer::RemovePiece(piece, byPlayer);
    const auto found = std::find(m_pieces.begin(), m_pieces.end(), piece);
    if (found == m_pieces.end())
        return;
    // The index is taken before erasing, because the sprite list is kept index for index with the
    // pieces.
    const auto index = found - m_pieces.begin();
    ReleaseProduct(piece);
    m_pieces.erase(found);
    if (index < static_cast<std::ptrdiff_t>(m_giftSprites.size()))
    {
        AnimatedSpriteObject* gift = m_giftSprites[static_cast<std::size_t>(index)];
        m_giftSprites.erase(m_giftSprites.begin() + index);
        piece->DetachChild(gift);
        gift->Remove();
    }
    // Approval is checked only when the last laid piece has been taken.
    if (m_pieces.empty())
        CheckApproval();
    // Taking any laid piece marks the gift bought, which stops the reminder in Update.
    if (QuillbeckLevel* level = QuillbeckLevel::FindCurrent())
        level->SetGiftBought(true);
}

bool GiftUpgradeBox::CanAccept(GamePiece* /*piece*/)
{
    return false;
}
} // namespace Quillbeck
