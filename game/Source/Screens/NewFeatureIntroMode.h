// Introduces what a level brings new (a kind of customer, the shopping
// helper, a goodie): a picture of it chosen by the title's text key, the
// title, the explanation, and the store owner popping up once the dialog has
// settled. "OkButton" closes it at once and play begins.
#pragma once

#include "Screens/SlidingWindowMode.h"

#include <string>

namespace Brantle
{
class ImageSpriteObject;
}

namespace Quillbeck
{
class NewFeatureIntroMode : public SlidingWindowMode
{
public:
    // The owner's pop-up after the slide-in, in seconds.
    static constexpr float OwnerGrowTime = 0.25f;

    NewFeatureIntroMode(const std::wstring& text, const std::wstring& label, const std::string& labelKey);

    const std::wstring& GetText() const { return m_text; }
    const std::wstring& GetLabel() const { return m_label; }
    const std::string& GetLabelKey() const { return m_labelKey; }

    // Gives the sprite the picture and scale the label key stands for; an
    // unknown key leaves the sprite as it is.
    static void SetFeatureImage(const std::string& labelKey, Brantle::ImageSpriteObject* sprite);

    void HandleMessage(const Brantle::Message& message) override;
    void Enter() override;

private:
    std::wstring m_text;
    std::wstring m_label;
    std::string m_labelKey;
    bool m_leaving = false;
};
} // namespace Quillbeck
