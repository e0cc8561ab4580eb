/*
 * Runs a conveyer belt that carries goods from its start edge to a trash bin at its end. Update is
 * the per-frame driver: it prunes goods that left the container set, chooses Running or SpedUp
 * from where the front good's lead edge sits, moves every good by whole pixels, fires tutorial
 * events, trashes the front good, spawns the next one and sets the alarm. AddPiece and RemovePiece
 * keep m_order (arrival order) and m_frontPiece in step with the container set, and a player's
 * drop runs the recursive PushBack/PushForward pair to clear overlaps. All along-axis math goes
 * through NearEdge/FarEdge and their rear/lead forms, so one code path serves all four
 * orientations.
 */
#include "Floor/Conveyer.h"

#include "Audio/BASSSoundManager.h"
#include "Base/Log.h"
#include "Base/Random.h"
#include "Floor/BeltStopperUpgradeBox.h"
#include "Floor/ConveyerBlade.h"
#include "Floor/ConveyerEnd.h"
#include "Floor/ConveyerImages.h"
#include "Floor/ConveyerSpeedUpButton.h"
#include "Floor/ConveyerStart.h"
#include "Floor/Customer.h"
#include "Floor/GamePiece.h"
#include "Floor/GamePieceFactory.h"
#include "Floor/RondoGamePiece.h"
#include "Foundation/AnimatedSpriteObject.h"
#include "Foundation/GameDefinitions.h"
#include "Foundation/TiledDrawing.h"
#include "Framework/ObjectDatabase.h"
#include "Framework/ObjectPtr.h"
#include "Graphics/DrawParams.h"
#include "Graphics/DrawingHelpers.h"
#include "Graphics/Image.h"
#include "Graphics/ImageList.h"
#include "Graphics/RenderState.h"
#include "Level/QuillbeckLevel.h"
#include "Level/TutorialEventManager.h"

#include <algorithm>
#include <cmath>

namespace Quillbeck
{
using Brantle::Rect;
using Brantle::Vector2;

namespace
{
// Pushes chain from good to good; a belt never holds this many.
constexpr int MaxPushDepth = 64;

void PlayBeltSound(const char* name)
{
    Brantle::BASSSoundManager::PlaySound(name, 1, 1.0f);
}

// A null image counts as zero by zero, so callers can take a size from a picture lookup that found
// nothing.
Vector2<float> SizeOf(const Brantle::Graphics::Image* image)
{
    return image
               ? Vector2<float>(static_cast<float>(image->GetWidth()), static_cast<float>(image->GetHeight()))
               : Vector2<float>(0.0f, 0.0f);
}
} // namespace

// Direction lives only in the sign of m_speed and m_speedUpSpeed, since IsReversed reads m_speed <
// 0; a reversed belt given a speed of 0 therefore reads as not reversed.
Conveyer::Conveyer(const Vector2<float>& location, int length, bool vertical, bool reversed, float speed,
                   int pixelsBetweenShapesMin, int pixelsBetweenShapesMax, int speedUpWhen, int speedUpUntil,
                   float speedUpSpeed, bool upgradable, const std::vector<int>& beltStopperCosts)
    : MyMovingObject(Depth), m_length(length), m_vertical(vertical), m_speed(reversed ? -speed : speed),
      m_pixelsBetweenShapesMin(pixelsBetweenShapesMin), m_pixelsBetweenShapesMax(pixelsBetweenShapesMax),
      m_speedUpWhen(speedUpWhen), m_speedUpUntil(speedUpUntil),
      m_speedUpSpeed(reversed ? -speedUpSpeed : speedUpSpeed), m_upgradable(upgradable)
{
    Brantle::Graphics::ImageList* units = ConveyerImages::Find("ConveyerBeltUnit");
    Brantle::Graphics::ImageList* bases = ConveyerImages::Find("ConveyerBeltBase");
    Brantle::Graphics::ImageList* trash = ConveyerImages::Find("ConveyerTrash");
    // Unit and base lists holding fewer than three pictures, and a trash list holding fewer than
    // four, get turned copies added, so the indices picked below have pictures to find.
    for (Brantle::Graphics::ImageList* list : {units, bases})
        if (list && list->GetCount() < 3)
            ConveyerImages::AddTurnedCopies(list, 1, false);
    if (trash && trash->GetCount() < 4)
        ConveyerImages::AddTurnedCopies(trash, 1, true);

    SetLocation(location);
    // Index 0 serves both horizontal directions, 1 a downward vertical belt and 2 an upward one;
    // the trash picture instead uses Orientation, which tells the two horizontal directions apart
    // too.
    const int sideIndex = vertical ? (reversed ? 2 : 1) : 0;
    m_unitImage = ConveyerImages::ImageAt(units, sideIndex);
    m_baseImage = ConveyerImages::ImageAt(bases, sideIndex);
    m_trashImage = ConveyerImages::ImageAt(trash, ConveyerImages::Orientation(vertical, reversed));
    // Bounds are the belt's length along its axis and the unit picture's thickness across it;
    // without a unit picture the thickness is 0.
    const Vector2<float> unit = SizeOf(m_unitImage);
    if (vertical)
    {
        SetWidth(unit.x);
        SetHeight(static_cast<float>(length));
    }
    else
    {
        SetWidth(static_cast<float>(length));
        SetHeight(unit.y);
    }
    // Parts come last because PositionFromStart and PositionFromEnd read the bounds and length set
    // just above.
    CreateParts(upgradable, beltStopperCosts);
}

Conveyer::~Conveyer() = default;

Brantle::InternedName Conveyer::GetTypeName() const
{
    static const Brantle::InternedName name("Conveyer");
    return name;
}

void Conveyer::CreateParts(bool upgradable, const std::vector<int>& beltStopperCosts)
{
    // Without a current database no part is made and every part pointer stays null; SetAlarm and
    // StartNewPowerupBlink test the pointers they use.
    if (!Brantle::ObjectDatabase::GetCurrent())
    {
        BRANTLE_LOG("Conveyer: no screen to add the belt's parts to\n");
        return;
    }
    const bool reversed = IsReversed();
    // The sensor sprite exists only when a speed-up distance is set, and sits 4 px short of the
    // m_speedUpWhen distance that ShouldSpeedUp tests.
    if (m_speedUpWhen > 0)
    {
        auto* laser = new AnimatedSpriteObject(7.0f, "ConveyerLaserSpriteType");
        // The animation is set only when the sprite type resolved; the name follows the
        // orientation: down, up or horizontal.
        if (laser->GetSpriteType())
            laser->setAnimation(m_vertical ? (reversed ? "vr" : "v") : "h");
        m_laser = laser;
        AttachPart(laser, PositionFromStart(Vector2<float>(laser->GetWidth(), laser->GetHeight()),
                                            Vector2<float>(static_cast<float>(m_speedUpWhen) - 4.0f, 0.0f)));
    }
    // Offsets to PositionFromStart are (along, across); the -3 along here puts the cover 3 px out
    // past the start edge.
    m_start = new ConveyerStart(this, m_vertical, reversed, upgradable);
    AttachPart(m_start, PositionFromStart(Vector2<float>(m_start->GetWidth(), m_start->GetHeight()),
                                          Vector2<float>(-3.0f, -2.0f)));
    m_speedUpButton = new ConveyerSpeedUpButton(this, m_vertical, reversed);
    AttachPart(m_speedUpButton,
               PositionFromStart(Vector2<float>(m_speedUpButton->GetWidth(), m_speedUpButton->GetHeight()),
                                 Vector2<float>(77.0f, 86.0f)));
    // For PositionFromEnd a negative along value pulls the part back inside the end edge: here its
    // outer side lies 4 px short of it.
    m_end = new ConveyerEnd(m_vertical, reversed);
    AttachPart(m_end, PositionFromEnd(Vector2<float>(m_end->GetWidth(), m_end->GetHeight()),
                                      Vector2<float>(-4.0f, -2.0f)));
    m_blade = new ConveyerBlade(m_vertical, reversed);
    AttachPart(m_blade, PositionFromEnd(Vector2<float>(m_blade->GetWidth(), m_blade->GetHeight()),
                                        Vector2<float>(-8.0f, 3.0f)));
    if (upgradable)
    {
        // Beside the start cover, so its price strip and buttons line up with the belt.
        Vector2<float> at = m_start->GetLocation();
        if (m_vertical)
            at += reversed ? Vector2<float>(3.0f, 25.0f) : Vector2<float>(12.0f, -29.0f);
        else
            at += reversed ? Vector2<float>(-36.0f, -31.0f) : Vector2<float>(7.0f, -31.0f);
        m_beltStopperBox = new BeltStopperUpgradeBox(this, beltStopperCosts, m_vertical, reversed);
        AttachPart(m_beltStopperBox, at);
        m_beltStopperBox->Show();
    }
}

// The location is set before attaching, then the part joins both the belt's children and the
// current database; CreateParts has already checked that the database exists.
void Conveyer::AttachPart(MyMovingObject* part, const Vector2<float>& location)
{
    part->SetLocation(location);
    AttachChild(part);
    Brantle::ObjectDatabase::GetCurrent()->AddObject(part);
}

void Conveyer::DetachAll()
{
    // SyncOrder runs first so only goods still in the set get their clip rects cleared; goods
    // destroyed with their screen are dropped from m_order untouched.
    SyncOrder();
    for (GamePiece* piece : m_order)
        piece->SetClipRect(false, Rect<int>());
    Clear();
    m_order.clear();
    // Clearing the part pointers makes SetAlarm and StartNewPowerupBlink skip the detached parts
    // afterwards.
    m_frontPiece = nullptr;
    m_laser = nullptr;
    m_beltStopperBox = nullptr;
    m_start = nullptr;
    m_speedUpButton = nullptr;
    m_end = nullptr;
    m_blade = nullptr;
    MyMovingObject::DetachAll();
}

// ---------------------------------------------------------------- geometry --

float Conveyer::RearDistanceFromStart(const Rect<float>& p) const
{
    return PastStart(RearEdge(p));
}

float Conveyer::LeadDistanceFromStart(const Rect<float>& p) const
{
    return PastStart(LeadEdge(p));
}

float Conveyer::RearDistanceToEnd(const Rect<float>& p) const
{
    return ShortOfEnd(RearEdge(p));
}

float Conveyer::LeadDistanceToEnd(const Rect<float>& p) const
{
    return ShortOfEnd(LeadEdge(p));
}

// On a forward belt the rear is the top or left edge and the lead the bottom or right; a reversed
// belt swaps them, so callers never branch on direction.
float Conveyer::RearEdge(const Rect<float>& bounds) const
{
    return IsReversed() ? FarEdge(bounds) : NearEdge(bounds);
}

float Conveyer::LeadEdge(const Rect<float>& bounds) const
{
    return IsReversed() ? NearEdge(bounds) : FarEdge(bounds);
}

// Example: horizontal bounds x 100, width 500; forward, x 150 is 50 past the start; reversed, the
// start is x 600 and x 550 is 50 past it. Values go negative outside the start edge.
float Conveyer::PastStart(float along) const
{
    const Rect<float> b = GetBounds();
    return IsReversed() ? FarEdge(b) - along : along - NearEdge(b);
}

// Mirror of PastStart: forward, x 560 is 40 short of the end at 600; reversed, x 140 is 40 short
// of the end at 100. Values go negative once past the end edge.
float Conveyer::ShortOfEnd(float along) const
{
    const Rect<float> b = GetBounds();
    return IsReversed() ? along - NearEdge(b) : FarEdge(b) - along;
}

// Forward placements count u from the top or left edge; reversed ones mirror it from the bottom or
// right edge, so the part's far side sits u from it. Example: reversed horizontal, x 100, length
// 500, a part 40 wide, u -3 gives x 563, with the part's right side at 603. Across a vertical belt
// v runs in from the right edge on a forward belt and from the left edge on a reversed one.
Vector2<float> Conveyer::PositionFromStart(const Vector2<float>& size, const Vector2<float>& offset) const
{
    const Rect<float> b = GetBounds();
    const float length = static_cast<float>(m_length);
    const float u = offset.x;
    const float v = offset.y;
    if (m_vertical)
        return IsReversed() ? Vector2<float>(b.x + v, b.y + length - size.y - u)
                            : Vector2<float>(b.x + b.width - v - size.x, b.y + u);
    return IsReversed() ? Vector2<float>(b.x + length - size.x - u, b.y + v)
                        : Vector2<float>(b.x + u, b.y + v);
}

// The part's outer side lies u past the end edge: a forward horizontal belt puts its right side at
// x + length + u, a reversed one its left side at x - u. Across offsets follow PositionFromStart.
Vector2<float> Conveyer::PositionFromEnd(const Vector2<float>& size, const Vector2<float>& offset) const
{
    const Rect<float> b = GetBounds();
    const float length = static_cast<float>(m_length);
    const float u = offset.x;
    const float v = offset.y;
    if (m_vertical)
        return IsReversed() ? Vector2<float>(b.x + v, b.y - u)
                            : Vector2<float>(b.x + b.width - v - size.x, b.y + length - size.y + u);
    return IsReversed() ? Vector2<float>(b.x - u, b.y + v)
                        : Vector2<float>(b.x + length - size.x + u, b.y + v);
}

int Conveyer::GetMistakeKind() const
{
    if (m_vertical)
        return 3;
    return IsReversed() ? 2 : 1;
}

float Conveyer::NearEdge(const Rect<float>& bounds) const
{
    return m_vertical ? bounds.Top() : bounds.Left();
}

float Conveyer::FarEdge(const Rect<float>& bounds) const
{
    return m_vertical ? bounds.Bottom() : bounds.Right();
}

float Conveyer::Centre(const Rect<float>& bounds) const
{
    return m_vertical ? bounds.y + bounds.height / 2.0f : bounds.x + bounds.width / 2.0f;
}

float Conveyer::Size(const Rect<float>& bounds) const
{
    return m_vertical ? bounds.height : bounds.width;
}

// along is in screen terms, positive right or down, not in the running direction; callers pass
// negative values to move goods up or left.
void Conveyer::MovePiece(GamePiece* piece, float along)
{
    Vector2<float> location = piece->GetLocation();
    if (m_vertical)
        location.y += along;
    else
        location.x += along;
    piece->SetLocation(location);
}

// ---------------------------------------------------------------- the goods --

GamePiece* Conveyer::FindFrontPiece() const
{
    // Goods already past the end give negative distances, so the good furthest along wins.
    return FindNearestPiece(&Conveyer::LeadDistanceToEnd);
}

GamePiece* Conveyer::FindRearPiece() const
{
    // Goods still outside the start have negative distances, so the rearmost good wins, even one
    // that has not entered yet.
    return FindNearestPiece(&Conveyer::RearDistanceFromStart);
}

// The strict < keeps the earliest good in m_order on a tie; an empty belt gives null.
GamePiece* Conveyer::FindNearestPiece(float (Conveyer::*distance)(const Brantle::Rect<float>&) const) const
{
    GamePiece* nearest = nullptr;
    float best = 0.0f;
    for (GamePiece* piece : m_order)
    {
        const float d = (this->*distance)(piece->GetBounds());
        if (!nearest || d < best)
        {
            nearest = piece;
            best = d;
        }
    }
    return nearest;
}

GamePiece* Conveyer::FindNewestPiece() const
{
    // Upgradable belts need goods 68 px past the start instead of 44 before they count; among
    // those the smallest rear distance wins, and none past the cover gives null.
    const float threshold = m_upgradable ? StopperStartCoverPixels : StartCoverPixels;
    GamePiece* newest = nullptr;
    float best = 0.0f;
    for (GamePiece* piece : m_order)
    {
        const float distance = RearDistanceFromStart(piece->GetBounds());
        if (distance >= threshold && (!newest || distance < best))
        {
            newest = piece;
            best = distance;
        }
    }
    return newest;
}

void Conveyer::SyncOrder()
{
    // Only sizes are compared, so pruning runs only when the set and m_order differ in count; the
    // front good is looked up again only if it was pruned.
    const std::set<GamePiece*>& pieces = GetPieces();
    if (pieces.size() == m_order.size())
        return;
    std::erase_if(m_order, [&pieces](GamePiece* piece) { return !pieces.contains(piece); });
    if (m_frontPiece && !pieces.contains(m_frontPiece))
        m_frontPiece = FindFrontPiece();
}

void Conveyer::AddPiece(GamePiece* piece, bool byPlayer)
{
    GamePieceContainer::AddPiece(piece, byPlayer);
    // A good already listed keeps its old place, so a repeated add does not change arrival order.
    if (std::find(m_order.begin(), m_order.end(), piece) == m_order.end())
        m_order.push_back(piece);
    // Making room runs before the front check below, so that check sees the positions after
    // pushing.
    if (byPlayer)
        MakeRoomFor(piece);
    if (auto* helper = dynamic_cast<RondoGamePiece*>(piece))
        helper->PlayIntroAnimation();
    // The new good replaces the front only when its lead is strictly nearer the end; on a tie the
    // earlier front stays.
    if (!m_frontPiece || LeadDistanceToEnd(piece->GetBounds()) < LeadDistanceToEnd(m_frontPiece->GetBounds()))
        m_frontPiece = piece;
    piece->SetCanBePickedUp(true);

    // Goods show over the belt only: not before the start edge, not over the end's last 4 px.
    const Rect<float> b = GetBounds();
    // Example: a horizontal belt at (100, 200), 500 long, clips x 100 to 596 when forward and 104
    // to 600 when reversed, with y spanning 0 to 600 across.
    Rect<int> clip(static_cast<int>(b.x), static_cast<int>(b.y), static_cast<int>(b.width),
                   static_cast<int>(b.height));
    if (m_vertical)
    {
        clip.x = 0;
        clip.width = 800;
        clip.height -= 4;
        if (IsReversed())
            clip.y += 4;
    }
    else
    {
        clip.y = 0;
        clip.height = 600;
        clip.width -= 4;
        if (IsReversed())
            clip.x += 4;
    }
    piece->SetClipRect(true, clip);
    if (byPlayer)
        PlayBeltSound("SFX_DropItemOnBelt");
}

void Conveyer::RemovePiece(GamePiece* piece, bool byPlayer)
{
    // The container is updated first; the front good is searched for again only when it was the
    // one removed.
    GamePieceContainer::RemovePiece(piece, byPlayer);
    std::erase(m_order, piece);
    piece->SetClipRect(false, Rect<int>());
    if (piece == m_frontPiece)
        m_frontPiece = FindFrontPiece();
    if (byPlayer)
        PlayBeltSound("SFX_PickUpItemFromBelt");
}

// Any good may be dropped anywhere; for a player's drop, AddPiece resolves overlaps afterwards
// through MakeRoomFor.
bool Conveyer::CanAccept(GamePiece* /*piece*/)
{
    return true;
}

void Conveyer::TrackHeldPiece(GamePiece* /*piece*/) {}

void Conveyer::AddNewPiece()
{
    GamePiece* piece = GamePieceFactory::Instance()->MakeConveyerPiece();
    // A null from the factory leaves m_nextSpawnAt as it was, so Update asks again on the next
    // frame.
    if (!piece)
        return;
    const Rect<float> b = GetBounds();
    const Vector2<float> c = b.Centre();
    const float pw = piece->GetWidth();
    const float ph = piece->GetHeight();
    // The good is centred across the belt with its lead edge touching the start edge, wholly
    // outside the belt.
    if (m_vertical)
        piece->SetLocation(IsReversed() ? Vector2<float>(c.x - pw / 2.0f, b.Bottom())
                                        : Vector2<float>(c.x - pw / 2.0f, b.Top() - ph));
    else
        piece->SetLocation(IsReversed() ? Vector2<float>(b.Right(), c.y - ph / 2.0f)
                                        : Vector2<float>(b.Left() - pw, c.y - ph / 2.0f));
    // The spawn point is set from the good's bounds before it is dropped in, relative to the
    // distance moved so far.
    m_nextSpawnAt = m_distanceMoved + NextSpawnDistance(piece);
    piece->DropInto(this, false);
}

float Conveyer::NextSpawnDistance(GamePiece* piece)
{
    const Rect<float> bounds = piece->GetBounds();
    const int gap = Brantle::RandomIntInRange(m_pixelsBetweenShapesMin, m_pixelsBetweenShapesMax + 1);
    // For a good just placed by AddNewPiece the lead distance is 0, so d is the gap plus the
    // good's length: a 40 px good and a gap of 20 give 60, so when the next good appears this
    // one's rear is 20 px inside the belt.
    const float d = std::max(static_cast<float>(gap) + Size(bounds) - LeadDistanceFromStart(bounds), 0.0f);
    // The sign follows the direction because m_distanceMoved falls on reversed belts.
    return IsReversed() ? -d : d;
}

// ---------------------------------------------------------------- making room --

void Conveyer::MakeRoomFor(GamePiece* piece)
{
    // Goods behind the dropped one are pushed back first, never past a limit at the belt's start
    // edge or the rearmost good's rear edge, whichever lies further out; a good that would cross
    // it is pushed forward instead. Then every good the dropped one overlaps is pushed toward the
    // end with no limit. Reversed belts run the same passes mirrored.
    const Rect<float> b = GetBounds();
    GamePiece* rear = FindRearPiece();
    if (!IsReversed())
    {
        float limit = NearEdge(b);
        if (rear)
            limit = std::min(limit, NearEdge(rear->GetBounds()));
        PushBack(piece, false, limit, 0);
        PushForward(piece, true, Infinity, 0);
    }
    else
    {
        float limit = FarEdge(b);
        if (rear)
            limit = std::max(limit, FarEdge(rear->GetBounds()));
        PushForward(piece, false, limit, 0);
        PushBack(piece, true, -Infinity, 0);
    }
}

// "Back" is toward smaller x or y on the screen, whichever way the belt runs.
bool Conveyer::PushBack(GamePiece* piece, bool all, float limit, int depth)
{
    // The depth cap ends a runaway chain of pushes with false, leaving the remaining goods where
    // they are.
    if (depth > MaxPushDepth)
        return false;
    const std::vector<GamePiece*> others = m_order;
    for (GamePiece* other : others)
    {
        if (other == piece)
            continue;
        const Rect<float> p = piece->GetBounds();
        const Rect<float> q = other->GetBounds();
        // With all false, only goods whose centre is not past this good's centre count; goods that
        // do not overlap are skipped either way.
        if ((!all && Centre(q) > Centre(p)) || !p.Intersects(q))
            continue;
        // A good already at or beyond the limit cannot go further back, so it and whatever it hits
        // are pushed forward instead, and true ends this loop and every caller's loop.
        if (NearEdge(q) <= limit)
        {
            PushForward(other, true, Infinity, depth + 1);
            return true;
        }
        // The good is moved so its far edge sits RoomPixels before this good's near edge: a near
        // edge of 200 and a 40 px good give a new near edge of 157 and a far edge of 197.
        MovePiece(other, NearEdge(p) - Size(q) - RoomPixels - NearEdge(q));
        if (NearEdge(other->GetBounds()) <= limit)
        {
            PushForward(other, true, Infinity, depth + 1);
            return true;
        }
        // The moved good may now overlap others, which are pushed back in turn; a true from below
        // ends this loop too.
        if (PushBack(other, true, limit, depth + 1))
            return true;
    }
    return false;
}

bool Conveyer::PushForward(GamePiece* piece, bool all, float limit, int depth)
{
    if (depth > MaxPushDepth)
        return false;
    const std::vector<GamePiece*> others = m_order;
    for (GamePiece* other : others)
    {
        if (other == piece)
            continue;
        const Rect<float> p = piece->GetBounds();
        const Rect<float> q = other->GetBounds();
        // Mirror of PushBack: with all false, only goods whose centre is not behind this one
        // count.
        if ((!all && Centre(q) < Centre(p)) || !p.Intersects(q))
            continue;
        // A good already at or past the limit is pushed back with no limit instead, and the pass
        // ends.
        if (FarEdge(q) >= limit)
        {
            PushBack(other, true, -Infinity, depth + 1);
            return true;
        }
        // The good's near edge is put RoomPixels past this good's far edge: a far edge of 240
        // gives 243.
        MovePiece(other, FarEdge(p) + RoomPixels - NearEdge(q));
        if (FarEdge(other->GetBounds()) >= limit)
        {
            PushBack(other, true, -Infinity, depth + 1);
            return true;
        }
        if (PushForward(other, true, limit, depth + 1))
            return true;
    }
    return false;
}

// ---------------------------------------------------------------- running --

void Conveyer::Halt()
{
    m_state = Halted;
}

void Conveyer::Stop()
{
    if (m_state == Halted)
        return;
    m_state = Stopped;
    PlayBeltSound("SFX_ConveyerStop");
}

void Conveyer::Resume()
{
    if (m_state != Stopped)
        return;
    m_state = ShouldSpeedUp() ? SpedUp : Running;
    PlayBeltSound("SFX_ConveyerStart");
}

void Conveyer::StartNewPowerupBlink()
{
    if (m_beltStopperBox)
        m_beltStopperBox->StartNewPowerupBlink();
}

bool Conveyer::ShouldSpeedUp() const
{
    // Example with m_speedUpWhen 120 and m_speedUpUntil 150: a front lead at 100 speeds up, one at
    // 150 slows down, and between them Update keeps whichever of Running or SpedUp it had.
    return !m_frontPiece ||
           LeadDistanceFromStart(m_frontPiece->GetBounds()) < static_cast<float>(m_speedUpWhen);
}

bool Conveyer::ShouldSlowDown() const
{
    return m_frontPiece &&
           LeadDistanceFromStart(m_frontPiece->GetBounds()) >= static_cast<float>(m_speedUpUntil);
}

void Conveyer::Update(float dt)
{
    // Pruning first means no step below touches a good that left the set without telling the belt.
    SyncOrder();
    QuillbeckLevel* level = FindLevel();
    bool justSlowed = false;
    if (m_state == Running && ShouldSpeedUp())
        m_state = SpedUp;
    else if (m_state == SpedUp && ShouldSlowDown())
    {
        m_state = Running;
        justSlowed = true;
    }

    float velocity = m_speed;
    // The speed-up button counts only while the previous frame's alarm is off. A Stopped belt
    // still trashes, spawns and updates its alarm below; only a Halted one skips all of it.
    if (m_state == Halted || m_state == Stopped)
        velocity = 0.0f;
    else if (m_state == SpedUp || (m_speedUpPressed && !m_alarmOn))
        velocity = m_speedUpSpeed;
    if (m_state == Halted)
        return;

    // Whole pixels only, so goods keep their exact spacing and the belt's pattern its phase.
    m_moveRemainder += velocity * dt;
    if (std::fabs(m_moveRemainder) >= 1.0f)
    {
        // Floor on a forward belt and ceil on a reversed one both cut toward zero, so the fraction
        // carries over: speed 50 at dt 0.03 adds 1.5, moves 1 and keeps 0.5.
        const float d = IsReversed() ? std::ceil(m_moveRemainder) : std::floor(m_moveRemainder);
        for (GamePiece* piece : m_order)
            MovePiece(piece, d);
        m_distanceMoved += d;
        m_moveRemainder -= d;
    }

    if (GamePiece* newest = FindNewestPiece())
    {
        // These events fire on every frame the newest good matches, not only when it first passes
        // the cover.
        if (IsHelperPiece(newest))
            FireTutorialEvent(TutorialEventType::RondoAppears, newest->GetBounds().Centre(),
                              newest->GetBounds());
        else if (newest->GetPieceColor() == ShapeColor::Wild && !newest->IsSpecial())
            FireTutorialEvent(TutorialEventType::WildObjectAppears, newest->GetBounds().Centre(),
                              newest->GetBounds());
    }

    // Only the front good is tested, so at most one good is trashed per frame.
    if (m_frontPiece && RearDistanceToEnd(m_frontPiece->GetBounds()) < TrashPixels)
    {
        GamePiece* trashed = m_frontPiece;
        if (!IsHelperPiece(trashed))
        {
            // A 1 px point placed TrashPixels inside the end edge, at the line where goods get
            // trashed.
            const Vector2<float> point =
                PositionFromEnd(Vector2<float>(1.0f, 1.0f), Vector2<float>(-TrashPixels, 47.0f));
            FireTutorialEvent(TutorialEventType::ItemTrashed, point, Rect<float>());
            if (level)
                level->AddMistake(point, GetMistakeKind());
        }
        trashed->Remove();
        // Outside a screen Remove does nothing; the good still leaves the belt.
        if (GetPieces().contains(trashed))
            trashed->PickUp(false);
        PlayBeltSound("SFX_DropItemInTrash");
        m_frontPiece = FindFrontPiece();
    }

    // Compared by direction because m_distanceMoved and m_nextSpawnAt grow negative on reversed
    // belts; both start at 0, so the first good comes once the belt has moved.
    if ((!IsReversed() && m_distanceMoved > m_nextSpawnAt) ||
        (IsReversed() && m_distanceMoved < m_nextSpawnAt))
        AddNewPiece();

    bool alarm = false;
    if (m_frontPiece)
    {
        // Without a level the threshold is 0, so the alarm then needs the front good's rear edge
        // past the end.
        const int alarmPixels = level ? level->GetConveyerAlarmPixels() : 0;
        alarm = static_cast<float>(alarmPixels) > RearDistanceToEnd(m_frontPiece->GetBounds());
        const Rect<float> bounds = m_frontPiece->GetBounds();
        if (alarm)
            FireTutorialEvent(TutorialEventType::TrashWarning, bounds.Centre(), bounds);
        if (justSlowed)
            FireTutorialEvent(TutorialEventType::ItemHitSensor, bounds.Centre(), bounds);
        if (!Customer::CurrentRegistry().empty())
            FireTutorialEvent(TutorialEventType::ObjectAppears, bounds.Centre(), bounds);
    }
    // Called every frame, not only on a change: the blade and speed-up button get the state each
    // time, the level only when it changes.
    SetAlarm(alarm);
}

void Conveyer::SetAlarm(bool alarm)
{
    if (alarm != m_alarmOn)
    {
        if (QuillbeckLevel* level = FindLevel())
        {
            if (alarm)
                level->StartConveyerAlarm();
            else
                level->StopConveyerAlarm();
        }
        // m_alarmOn follows the new state even when there is no level to tell.
        m_alarmOn = alarm;
    }
    if (m_blade)
        m_blade->SetAlarm(alarm);
    if (m_speedUpButton)
        m_speedUpButton->SetEnabled(!alarm);
}

void Conveyer::FireTutorialEvent(int type, const Vector2<float>& point, const Rect<float>& target)
{
    TutorialEventManager::Instance()->FireEvent(type, point, target);
}

QuillbeckLevel* Conveyer::FindLevel()
{
    // The level is looked up by name on every call and is null when the lookup finds none.
    return Brantle::ObjectPtr<QuillbeckLevel>(QuillbeckLevelName()).Get();
}

bool Conveyer::IsHelperPiece(const GamePiece* piece)
{
    // The helper is told apart only by its dynamic type.
    return dynamic_cast<const RondoGamePiece*>(piece) != nullptr;
}

// ---------------------------------------------------------------- drawing --

void Conveyer::Draw()
{
    namespace Graphics = Brantle::Graphics;
    const Vector2<float> trashSize = SizeOf(m_trashImage);
    // The belt tiles stop short of the trash picture at the end; on reversed belts the tiling
    // starts that far past the left or top edge.
    const Vector2<float> trashAt = PositionFromEnd(trashSize, Vector2<float>(0.0f, -2.0f));
    // Units scroll with -m_distanceMoved so their pattern moves with the goods; the base is drawn
    // with phase 0 and stays still.
    const int phase = static_cast<int>(-m_distanceMoved);
    const Rect<float> b = GetBounds();
    const Graphics::DrawParams& params = *Graphics::GetCurrentDrawParams();
    Graphics::ICanvas* canvas = Graphics::GetCurrentCanvas();
    const bool reversed = IsReversed();
    if (!m_vertical)
    {
        const float x = reversed ? b.x + trashSize.x : b.x;
        const float length = b.width - trashSize.x;
        DrawTiledHorizontal(m_unitImage, x, b.y, length, phase, params, canvas);
        // The base hangs below a horizontal belt; on a vertical one it sits left of a forward belt
        // and right of a reversed one.
        DrawTiledHorizontal(m_baseImage, x, b.y + b.height, length, 0, params, canvas);
    }
    else
    {
        const float y = reversed ? b.y + trashSize.y : b.y;
        const float length = b.height - trashSize.y;
        DrawTiledVertical(m_unitImage, b.x, y, length, phase, params, canvas);
        const float baseX = reversed ? b.x + b.width : b.x - SizeOf(m_baseImage).x;
        DrawTiledVertical(m_baseImage, baseX, y, length, 0, params, canvas);
    }
    if (m_trashImage)
    {
        Graphics::DrawParams blended = params;
        blended.flags |= Graphics::DrawParams::Blend;
        // The trash is drawn last, blended, so it covers the belt's end.
        Graphics::DrawImage(m_trashImage, trashAt.x, trashAt.y, blended, canvas);
    }
}
} // namespace Quillbeck
