// Conveyer: the belt that brings the goods. Every update it moves the goods
// lying on it by whole pixels, runs fast while its front end is empty (until
// the front good passes the sensor) and while the player holds its speed-up
// button, makes a new good whenever it has moved the last good's length plus
// a gap, throws the front good into the trash at the end (a mistake for the
// player, except for the helper, who only waves goodbye) and sounds the level's alarm while the front good is
// near the end. It is a goods container: the player takes goods off and drops them back on, and a dropped
// good gets room (the goods it lands on are pushed 3 px clear).
//
// Orientation: a horizontal belt runs right, reversed left; a vertical belt
// runs down, reversed up. Reversed belts keep negative speeds. The start is
// the edge the goods come from, the end the opposite one. The location is the
// top-left corner; bounds are length along the axis and the belt picture's
// thickness across it.
//
// Its parts (sensor, start cover, speed-up button, end rim, blade) are
// attached children added to the current database at construction, so they
// move and go with it. An upgradable belt also carries its belt-stopper box
// beside the longer start cover. The helper plays his arrival whenever he is
// put on the belt.
//
// Order: the goods are visited in the order they came onto the belt, so ties
// (front good, pushes) replay the same way in a seeded run.
//
// Level calls go through the level object found by its name; without one the
// belt still moves, trashes and sounds, and only the level's part is skipped.
//
// UI thread; lives in the play screen's object database.
#pragma once

#include "Base/Rect.h"
#include "Base/Vector2.h"
#include "Floor/GamePieceContainer.h"
#include "Foundation/MyMovingObject.h"

#include <limits>
#include <vector>

namespace Brantle::Graphics
{
class Image;
}

namespace Quillbeck
{
class AnimatedSpriteObject;
class BeltStopperUpgradeBox;
class ConveyerBlade;
class ConveyerEnd;
class ConveyerSpeedUpButton;
class ConveyerStart;
class GamePiece;
class QuillbeckLevel;

class Conveyer : public MyMovingObject, public GamePieceContainer
{
public:
    enum ConveyerState
    {
        Halted = 0,
        Stopped = 1,
        Running = 2,
        SpedUp = 3
    };

    static constexpr float Depth = 1.0f;
    // A good whose rear edge comes this close to the end falls into the trash.
    static constexpr float TrashPixels = 48.0f;
    // Room between goods the player drops onto others.
    static constexpr float RoomPixels = 3.0f;
    // Where a good is past the start cover (the tutorial's newest good).
    static constexpr float StartCoverPixels = 44.0f;
    static constexpr float StopperStartCoverPixels = 68.0f;

    Conveyer(const Brantle::Vector2<float>& location, int length, bool vertical, bool reversed, float speed,
             int pixelsBetweenShapesMin, int pixelsBetweenShapesMax, int speedUpWhen, int speedUpUntil,
             float speedUpSpeed, bool upgradable, const std::vector<int>& beltStopperCosts);
    ~Conveyer() override;

    using Brantle::BoundsComponent::Contains;
    using GamePieceContainer::Contains;

    Brantle::InternedName GetTypeName() const override;
    void Update(float dt) override;
    void Draw() override;
    // Clears the set when the belt leaves play, then the base.
    void DetachAll() override;

    // As a container.
    void AddPiece(GamePiece* piece, bool byPlayer) override;
    void RemovePiece(GamePiece* piece, bool byPlayer) override;
    bool CanAccept(GamePiece* piece) override;
    // The level offers the held good while it is over the belt: nothing to do.
    void TrackHeldPiece(GamePiece* piece);

    // For good, at the level's end: nothing moves, comes or is trashed any more.
    void Halt();
    // The belt stopper: stops (sound, also when already stopped) unless halted.
    void Stop();
    // Only when stopped: runs again (fast when the front end is empty), with sound.
    void Resume();
    bool IsStopped() const { return m_state == Stopped; }
    void SetSpeedUpPressed(bool pressed) { m_speedUpPressed = pressed; }
    // The belt stopper's box blinks (nothing on a belt without one).
    void StartNewPowerupBlink();

    bool IsReversed() const { return m_speed < 0.0f; }
    bool IsVertical() const { return m_vertical; }
    bool IsUpgradable() const { return m_upgradable; }
    int GetState() const { return m_state; }
    int GetLength() const { return m_length; }
    float GetSpeed() const { return m_speed; }
    float GetSpeedUpSpeed() const { return m_speedUpSpeed; }
    bool IsSpeedUpPressed() const { return m_speedUpPressed; }
    bool IsAlarmOn() const { return m_alarmOn; }
    float GetDistanceMoved() const { return m_distanceMoved; }
    float GetNextSpawnAt() const { return m_nextSpawnAt; }
    GamePiece* GetFrontPiece() const { return m_frontPiece; }
    // The goods on the belt in the order they came.
    const std::vector<GamePiece*>& GetPiecesInOrder() const { return m_order; }
    ConveyerBlade* GetBlade() const { return m_blade; }
    ConveyerSpeedUpButton* GetSpeedUpButton() const { return m_speedUpButton; }
    ConveyerStart* GetStart() const { return m_start; }
    ConveyerEnd* GetEnd() const { return m_end; }
    AnimatedSpriteObject* GetLaser() const { return m_laser; }
    // Null unless the belt is upgradable.
    BeltStopperUpgradeBox* GetBeltStopperBox() const { return m_beltStopperBox; }
    // The mistake kind of a good trashed here: 3 vertical, 2 horizontal reversed, 1 horizontal.
    int GetMistakeKind() const;

    // Distances along the axis between a good's bounds and the belt's.
    float RearDistanceFromStart(const Brantle::Rect<float>& piece) const;
    float LeadDistanceFromStart(const Brantle::Rect<float>& piece) const;
    float RearDistanceToEnd(const Brantle::Rect<float>& piece) const;
    float LeadDistanceToEnd(const Brantle::Rect<float>& piece) const;
    // Top-left corner of a child of the given size at offset (along, across)
    // from the start or the end edge.
    Brantle::Vector2<float> PositionFromStart(const Brantle::Vector2<float>& size,
                                              const Brantle::Vector2<float>& offset) const;
    Brantle::Vector2<float> PositionFromEnd(const Brantle::Vector2<float>& size,
                                            const Brantle::Vector2<float>& offset) const;

    // The next good from the goods factory, placed just outside the start edge.
    void AddNewPiece();
    // Along-axis distance the belt moves before the good after this one comes.
    float NextSpawnDistance(GamePiece* piece);

    GamePiece* FindFrontPiece() const;
    GamePiece* FindRearPiece() const;
    // The good whose distance (one of the distances above) is the least.
    GamePiece* FindNearestPiece(float (Conveyer::*distance)(const Brantle::Rect<float>&) const) const;
    // The good nearest the start that is past the start cover.
    GamePiece* FindNewestPiece() const;

private:
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    void CreateParts(bool upgradable, const std::vector<int>& beltStopperCosts);
    void AttachPart(MyMovingObject* part, const Brantle::Vector2<float>& location);
    bool ShouldSpeedUp() const;
    bool ShouldSlowDown() const;
    void SetAlarm(bool alarm);
    // Drops goods that left the set without telling the belt (destroyed with their screen).
    void SyncOrder();
    void MovePiece(GamePiece* piece, float along);
    void MakeRoomFor(GamePiece* piece);
    bool PushBack(GamePiece* piece, bool all, float limit, int depth);
    bool PushForward(GamePiece* piece, bool all, float limit, int depth);
    float NearEdge(const Brantle::Rect<float>& bounds) const;
    float FarEdge(const Brantle::Rect<float>& bounds) const;
    // A good's edges along the running direction: the rear faces the start,
    // the lead the end.
    float RearEdge(const Brantle::Rect<float>& bounds) const;
    float LeadEdge(const Brantle::Rect<float>& bounds) const;
    // How far a point of the axis lies past the start edge, and short of the end edge.
    float PastStart(float along) const;
    float ShortOfEnd(float along) const;
    float Centre(const Brantle::Rect<float>& bounds) const;
    float Size(const Brantle::Rect<float>& bounds) const;
    void FireTutorialEvent(int type, const Brantle::Vector2<float>& point,
                           const Brantle::Rect<float>& target);
    static QuillbeckLevel* FindLevel();
    static bool IsHelperPiece(const GamePiece* piece);

    Brantle::Graphics::Image* m_unitImage = nullptr;
    Brantle::Graphics::Image* m_baseImage = nullptr;
    Brantle::Graphics::Image* m_trashImage = nullptr;
    ConveyerBlade* m_blade = nullptr;
    ConveyerSpeedUpButton* m_speedUpButton = nullptr;
    ConveyerStart* m_start = nullptr;
    ConveyerEnd* m_end = nullptr;
    AnimatedSpriteObject* m_laser = nullptr;
    BeltStopperUpgradeBox* m_beltStopperBox = nullptr;
    int m_length = 1;
    bool m_vertical = false;
    float m_speed = 0.0f;
    int m_pixelsBetweenShapesMin = 0;
    int m_pixelsBetweenShapesMax = 0;
    int m_speedUpWhen = 0;
    int m_speedUpUntil = 0;
    float m_speedUpSpeed = 0.0f;
    bool m_upgradable = false;
    GamePiece* m_frontPiece = nullptr;
    int m_state = Running;
    bool m_speedUpPressed = false;
    float m_moveRemainder = 0.0f;
    float m_distanceMoved = 0.0f;
    float m_nextSpawnAt = 0.0f;
    bool m_alarmOn = false;
    std::vector<GamePiece*> m_order;
};
} // namespace Quillbeck
