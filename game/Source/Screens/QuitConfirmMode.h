// The question before the program closes. For now a stand-in: an empty screen that keeps what it was opened
// with, so that the screens around it can be played and checked.
#pragma once

#include "Framework/ApplicationMode.h"

namespace Quillbeck
{
class QuitConfirmMode : public Brantle::ApplicationMode
{
public:
    explicit QuitConfirmMode(bool endless) : ApplicationMode(Brantle::ModeDrawKind::Modal), m_endless(endless)
    {
    }

    bool IsEndless() const { return m_endless; }

private:
    bool m_endless;
};
} // namespace Quillbeck
