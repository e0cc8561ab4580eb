// The how-to-play pages: one picture and one title image per page, "Prev" and
// "Next", and chapter radio buttons "Nav<n>" that jump to page n. The pages
// are counted from the images the group holds ("InstructionsPage<n>").
#pragma once

#include "Framework/ApplicationMode.h"

namespace Quillbeck
{
class InstructionsMode : public Brantle::ApplicationMode
{
public:
    InstructionsMode();

    int GetPage() const { return m_page; }

    void HandleMessage(const Brantle::Message& message) override;
    void Enter() override;
    void Activate() override;

private:
    void ShowPage(int page);

    int m_page = 0;
    bool m_leaving = false;
};
} // namespace Quillbeck
