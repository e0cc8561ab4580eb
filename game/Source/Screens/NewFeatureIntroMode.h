// The dialog that introduces a new feature of a level. For now a stand-in: an empty screen that keeps what
// it was opened with, so that the screens around it can be played and checked.
#pragma once

#include "Framework/ApplicationMode.h"

#include <string>

namespace Quillbeck
{
class NewFeatureIntroMode : public Brantle::ApplicationMode
{
public:
    NewFeatureIntroMode(const std::wstring& text, const std::wstring& label, const std::string& labelKey)
        : ApplicationMode(Brantle::ModeDrawKind::Modal), m_text(text), m_label(label), m_labelKey(labelKey)
    {
    }

    const std::wstring& GetText() const { return m_text; }
    const std::wstring& GetLabel() const { return m_label; }
    const std::string& GetLabelKey() const { return m_labelKey; }

private:
    std::wstring m_text;
    std::wstring m_label;
    std::string m_labelKey;
};
} // namespace Quillbeck
