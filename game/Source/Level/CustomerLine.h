// The queue of customer silhouettes at the top of a career level's floor, next
// to the waiting stand: up to eight silhouettes for the customers still to
// come. The shown width glides towards count / total of the full width, so the
// row slides shorter as customers are called; when the count reaches 0 the
// level fades in its no-customers overlay.
//
// Found by its name "CustomerLine"; UI thread; lives in the play screen.
#pragma once

#include "Foundation/MyMovingObject.h"

#include <vector>

namespace Brantle::Graphics
{
class ImageList;
}

namespace Quillbeck
{
class CustomerLine : public MyMovingObject
{
public:
    static constexpr float Depth = 0.9f;
    static constexpr int MaxSilhouettes = 8;
    static constexpr float AnimateSeconds = 0.5f;

    static Brantle::InternedName LineName();

    explicit CustomerLine(int numCustomers);

    void SetCount(int count);
    void RemoveOne() { SetCount(m_count - 1); }
    int GetCount() const { return m_count; }
    float GetShownWidth() const { return m_shownWidth; }
    float GetFullWidth() const { return m_fullWidth; }
    // Whole silhouettes drawn for the shown width.
    int GetShownSilhouettes() const;

    void Draw() override;

private:
    Brantle::Graphics::ImageList* m_images = nullptr;
    std::vector<int> m_silhouettes;
    int m_total;
    int m_count;
    float m_silhouetteWidth = 0.0f;
    float m_fullWidth = 0.0f;
    float m_shownWidth = 0.0f;
};
} // namespace Quillbeck
