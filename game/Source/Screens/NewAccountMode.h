// The dialog that names a profile made in this run. For now a stand-in: an
// empty screen that closes itself at its first update, so that a first start
// goes on to the main menu.
#pragma once

#include "Foundation/ScreenChanges.h"

#include "Framework/ApplicationMode.h"
#include "Framework/Window.h"

namespace Quillbeck
{
class NewAccountMode : public Brantle::ApplicationMode
{
public:
    NewAccountMode() : ApplicationMode(Brantle::ModeDrawKind::Modal) {}

    void Update(float dt) override
    {
        ApplicationMode::Update(dt);
        if (!m_closing)
            QueueScreenChange(nullptr, Brantle::ModeChangePop);
        m_closing = true;
    }

private:
    bool m_closing = false;
};
} // namespace Quillbeck
