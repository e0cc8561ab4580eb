// Shared by the control tests: a current screen that journals the messages it
// receives, image lists made of flat test pictures, a recorder for the
// controls' sounds, and a canvas that reports which list items were drawn.
#pragma once

#include "Engine/Framework/FakeObjects.h"
#include "Engine/Graphics/CanvasFakes.h"
#include "Framework/Controls/ControlSound.h"
#include "Framework/CurrentModeScope.h"
#include "Graphics/Image.h"
#include "Graphics/ImageList.h"
#include "Graphics/RenderState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ControlTest
{
using namespace Brantle;
using FrameworkTest::FakeScreen;
using FrameworkTest::Journal;

// Every sound the controls asked for while a recorder lives, in order.
class SoundRecorder
{
public:
    SoundRecorder() : m_previous(ControlSound::SetPlayer(&Record)) { Played().clear(); }
    ~SoundRecorder() { ControlSound::SetPlayer(m_previous); }
    SoundRecorder(const SoundRecorder&) = delete;
    SoundRecorder& operator=(const SoundRecorder&) = delete;

    static std::vector<std::string>& Played()
    {
        static std::vector<std::string> played;
        return played;
    }

private:
    static void Record(const char* name) { Played().push_back(name); }
    ControlSound::Player m_previous;
};

// A list of count pictures of width x height; item i is filled with an opaque
// colour of its own (so a drawn picture tells its index) unless alphaAt gives
// the pixels' alpha.
inline std::unique_ptr<Graphics::ImageList> MakeImageList(int count, int width, int height,
                                                          std::uint32_t (*alphaAt)(int x, int y) = nullptr)
{
    auto list = std::make_unique<Graphics::ImageList>();
    for (int i = 0; i < count; ++i)
    {
        auto image = std::make_unique<Graphics::Image>("item" + std::to_string(i), width, height);
        const std::uint32_t rgb = 0x102030u * static_cast<std::uint32_t>(i + 1) & 0xFFFFFFu;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                image->SetPixel(x, y, (alphaAt ? alphaAt(x, y) : 0xFFu) << 24 | rgb);
        list->AddImage(std::move(image));
    }
    return list;
}

// The indices of the list items drawn on the canvas, each once, ascending.
inline std::vector<int> DrawnItems(const Graphics::Testing::RecordingCanvas& canvas,
                                   const Graphics::ImageList& list)
{
    std::vector<int> items;
    for (const Graphics::Testing::CanvasCall& call : canvas.calls)
        for (int i = 0; i < list.GetCount(); ++i)
            if (call.image == list.GetImageAt(i) && std::find(items.begin(), items.end(), i) == items.end())
                items.push_back(i);
    std::sort(items.begin(), items.end());
    return items;
}

// A current screen that journals every message (ignoring hover changes unless
// asked), with a recording canvas as the current render state's canvas.
class ControlScreenTest : public ::testing::Test
{
protected:
    ControlScreenTest() : m_scope(&screen)
    {
        Graphics::PushRenderState(Graphics::RenderState(&canvas, Graphics::GetDefaultDrawParams()));
    }
    ~ControlScreenTest() override { Graphics::PopRenderState(); }

    template <typename T> T* Add(T* object)
    {
        screen.AddObject(object);
        return object;
    }

    // The messages the screen received, other than hover changes.
    std::vector<std::string> Messages() const
    {
        std::vector<std::string> lines;
        for (const std::string& line : journal.lines)
            if (line.rfind("screen:", 0) == 0 && line.rfind("screen:Control", 0) != 0)
                lines.push_back(line);
        return lines;
    }

    Journal journal;
    FakeScreen screen{journal};
    Graphics::Testing::RecordingCanvas canvas{Graphics::Testing::Quads};
    SoundRecorder sounds;

private:
    CurrentModeScope m_scope;
};
} // namespace ControlTest
