// AdvertPlacard: the shared part of an ad placard (Ad, BannerAd) hanging on
// its sign: a picture drawn at random from the kind's image list, shown fully
// for the fade-out delay, then faded to nothing over the fade-out time, after
// which it asks its sign to take it down. Both times are read when the
// placard is made.
//
// UI thread; lives in the play screen's object database, attached to its sign.
#pragma once

#include "Foundation/MyMovingObject.h"
#include "Framework/TaskStatus.h"

namespace Brantle::Graphics
{
class IImageList;
}

namespace Quillbeck
{
class AdvertSign;

class AdvertPlacard : public MyMovingObject
{
public:
    static constexpr float Depth = 0.2f;

    void Draw() override;
    // Asks the sign to take this placard down. Finished.
    Brantle::TaskStatus OnFadedOut();

    AdvertSign* GetBar() const { return m_bar; }
    float GetFade() const { return m_fade; }
    int GetImageIndex() const { return m_imageIndex; }

protected:
    // imageListName: the kind's placards; a missing or empty list is logged
    // and gives a placard that draws nothing (it still hangs and fades).
    AdvertPlacard(AdvertSign* bar, const char* imageListName, float fadeoutDelay, float fadeoutTime);

private:
    AdvertSign* m_bar;
    Brantle::Graphics::IImageList* m_images = nullptr;
    float m_fade = 1.0f;
    int m_imageIndex = 0;
};
} // namespace Quillbeck
