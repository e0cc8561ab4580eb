// The short scene played where a mistake happened: after 0.7 s the owner and
// the player character strike the pose of that place (a station, a belt's
// end, a reversed or a vertical belt), a row of big X's (one per mistake so
// far) pops up, and 1.5 s later the last X flies into the mistake meter while
// the others vanish; the notice goes 0.5 s after that.
//
// Its removal, whenever it comes (also when the next mistake replaces it
// early), lands one X in the XMeter, so the meter follows the level's count
// with a delay.
//
// Found by its name "MistakeNotice"; UI thread; lives in the play screen.
#pragma once

#include "Foundation/MyMovingObject.h"
#include "Framework/TaskStatus.h"

#include <vector>

namespace Quillbeck
{
class BigX;

class MistakeNotice : public MyMovingObject
{
public:
    static constexpr float Depth = 30.0f;
    static constexpr float PoseDelay = 0.7f;
    static constexpr float ShowSeconds = 1.5f;
    static constexpr float FlightSeconds = 0.5f;
    // Kinds: 0 a customer station, 1 a belt's end, 2 a reversed belt, 3 a vertical belt.
    static constexpr int KindCount = 4;

    static Brantle::InternedName NoticeName();
    // From the mistake to the notice's end: 2.7 s.
    static float GetDuration() { return PoseDelay + ShowSeconds + FlightSeconds; }

    // mistakeNumber: the X's to show; a kind outside 0..3 shows the station's pose.
    MistakeNotice(int mistakeNumber, int kind);

    int GetMistakeNumber() const { return m_mistakeNumber; }
    int GetKind() const { return m_kind; }

    // Lands the notice's X in the meter, once, then lets go of the children.
    void DetachAll() override;

private:
    Brantle::TaskStatus ShowPose();
    Brantle::TaskStatus ReleaseCrosses();
    void AddPart(MyMovingObject* part);

    int m_mistakeNumber;
    int m_kind;
    std::vector<BigX*> m_crosses;
    bool m_landed = false;
};
} // namespace Quillbeck
