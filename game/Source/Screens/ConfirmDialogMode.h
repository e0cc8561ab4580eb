// A yes/no question that drops in over the current screen: its own group and
// layout, the question in "ConfirmText" (another one during an endless run),
// "No" closes it, "Yes" saves an endless run first, then does what the
// dialog is for and ends the reporter's game.
#pragma once

#include "Screens/SlidingWindowMode.h"

namespace Quillbeck
{
class ConfirmDialogMode : public SlidingWindowMode
{
public:
    bool IsEndless() const { return m_endless; }

    void HandleMessage(const Brantle::Message& message) override;
    void Enter() override;

protected:
    // layoutName names the group as well; the text keys are looked up at Enter.
    ConfirmDialogMode(const char* layoutName, const char* textKey, const char* endlessTextKey, bool endless);

    const char* GetLayoutName() const { return m_layoutName; }
    // The layout exists; the dialog has not dropped in yet.
    virtual void AddDecorations() {}
    // "Yes" was clicked (the run is saved already).
    virtual void OnYes() = 0;

private:
    const char* m_layoutName;
    const char* m_textKey;
    const char* m_endlessTextKey;
    bool m_endless;
    bool m_answered = false;
};
} // namespace Quillbeck
