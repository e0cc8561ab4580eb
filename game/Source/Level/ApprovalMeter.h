// The approval meter in the lower left of the play screen: the store owner's
// approval as a row of up to five thumbs. It holds the value (0 up to the
// maximum given at construction; a fraction is a thumb in progress and is not
// shown) and draws it from the image list "ApprovalMeterImages": item 0 the
// background, item 1 the background of a full row, item 2 the five thumbs,
// revealed from the left by a fixed width per whole thumb. The sounds and the
// owner's reactions to a new thumb belong to the level's money entry.
//
// Found by its name "ApprovalMeter"; UI thread; lives in the play screen.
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
class ApprovalMeter : public MyMovingObject
{
public:
    static constexpr float Depth = 21.5f;
    static constexpr int MaxThumbs = 5;
    // Pixels of the thumb row revealed for 0..5 whole thumbs.
    static constexpr int RevealedWidths[MaxThumbs + 1] = {0, 31, 51, 71, 91, 124};

    static Brantle::InternedName MeterName();

    explicit ApprovalMeter(float maxApproval);

    // Adds amount, stopping at the maximum (no lower limit). Finished, so it
    // can serve as a task body.
    Brantle::TaskStatus AddApproval(float amount);
    // Takes amount away, stopping at 0.
    void SpendApproval(float amount);
    float GetApproval() const { return m_approval; }
    float GetMaxApproval() const { return m_maxApproval; }
    // Whole thumbs shown, 0..5 whatever the value.
    int GetShownThumbs() const;
    // Where the thumbs of a purchase fly from.
    Brantle::Vector2<float> GetThumbPosition() const;

    void Draw() override;

private:
    Brantle::Graphics::ImageList* m_images = nullptr;
    float m_maxApproval;
    float m_approval = 0.0f;
};
} // namespace Quillbeck
