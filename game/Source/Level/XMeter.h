// The mistake meter in the lower left of the play screen: up to three X's.
// Its count follows the level's mistakes with a delay: an X lands when its
// mistake notice leaves, and an erased one goes when the eraser has scrubbed
// it out. Drawn from item 0 of the image list "XMeterImages", the row of
// three X's revealed from the left by 16, 32 or 49 pixels.
//
// The count never goes below 0 nor above the maximum; the row shows at most
// three X's whatever the maximum (one built with more logs a line).
//
// Found by its name "XMeter"; UI thread; lives in the play screen.
#pragma once

#include "Base/Vector2.h"
#include "Foundation/MyMovingObject.h"
#include "Framework/TaskStatus.h"

namespace Brantle::Graphics
{
class ImageList;
}

namespace Quillbeck
{
class XMeter : public MyMovingObject
{
public:
    static constexpr float Depth = 21.1f;
    static constexpr int MaxShown = 3;
    // Pixels of the row revealed for 0..3 X's.
    static constexpr int RevealedWidths[MaxShown + 1] = {0, 16, 32, 49};

    static Brantle::InternedName MeterName();

    explicit XMeter(int maxMistakes);

    // One X more, up to the maximum. Finished, so it can serve as a task body.
    Brantle::TaskStatus AddMistake();
    // One X less, down to 0; the pending erase is done.
    Brantle::TaskStatus RemoveMistake();
    // The eraser flies from `from` to the meter, scrubs and takes one X
    // away when it is done. A running eraser is finished first.
    void PlayEraser(const Brantle::Vector2<float>& from);
    // Ends a running eraser at once; its X still goes.
    void FinishEraser();

    int GetCount() const { return m_count; }
    int GetMaxMistakes() const { return m_maxMistakes; }
    bool IsEraseApplied() const { return m_eraseApplied; }

    void Draw() override;

private:
    Brantle::Graphics::ImageList* m_images = nullptr;
    int m_maxMistakes;
    int m_count = 0;
    bool m_eraseApplied = true;
};
} // namespace Quillbeck
