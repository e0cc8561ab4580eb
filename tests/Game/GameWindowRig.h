// A game window on the headless platform with the framework tests' recording
// display (everything it draws goes to one journal), a clock the test moves,
// and Flash movies built in memory.
#pragma once

#include "Foundation/GameWindow.h"

#include "Engine/Framework/WindowFakes.h"
#include "Platform/IClock.h"

#include <zlib.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace GameTest
{
class FakeClock : public Brantle::Platform::IClock
{
public:
    std::uint32_t GetMilliseconds() override { return now; }
    void Sleep(std::uint32_t milliseconds) override { now += milliseconds; }

    std::uint32_t now = 1000;
};

// The game window, windowed, created and shown.
struct GameWindowRig
{
    GameWindowRig() : script(journal)
    {
        store.hasRecord = true;
        store.record = Brantle::DisplayModeWindowed;
        window = std::make_unique<Quillbeck::GameWindow>(FrameworkTest::HeadlessBackend(script, &store));
        window->Create();
        window->Show();
    }

    Brantle::Platform::HeadlessWindow& Headless()
    {
        return *static_cast<Brantle::Platform::HeadlessWindow*>(window->GetHandle());
    }
    // A screen pushed and entered.
    FrameworkTest::RecordingMode* PushMode(const std::string& name)
    {
        auto* mode = new FrameworkTest::RecordingMode(journal, name);
        window->RequestModeChange(mode, Brantle::ModeChangePush);
        window->Update(0.02f);
        return mode;
    }
    // The journal lines of one frame drawn now.
    std::vector<std::string> DrawFrame()
    {
        journal.lines.clear();
        window->Draw();
        return journal.lines;
    }

    FrameworkTest::WindowTestApplication application;
    FrameworkTest::Journal journal;
    FrameworkTest::DisplayScript script;
    FrameworkTest::FakeDisplayModeStore store;
    std::unique_ptr<Quillbeck::GameWindow> window;
};

// A movie: the header with an 800 x 600 frame, the frame rate (8.8 fixed
// point) and count, then the tags given, then End.
inline std::string SwfBody(std::uint16_t frameRate, std::uint16_t frameCount, const std::string& tags)
{
    // The 800 x 600 frame in twips: 15-bit fields 0, 16000, 0, 12000.
    std::string body("\x78\x00\x07\xd0\x00\x00\x17\x70\x00", 9);
    body += static_cast<char>(frameRate & 0xFF);
    body += static_cast<char>(frameRate >> 8);
    body += static_cast<char>(frameCount & 0xFF);
    body += static_cast<char>(frameCount >> 8);
    return body + tags + std::string("\x00\x00", 2);
}

inline std::string SwfTag(int code, const std::string& content)
{
    std::string tag;
    if (content.size() < 0x3F)
    {
        const int value = code << 6 | static_cast<int>(content.size());
        tag += static_cast<char>(value & 0xFF);
        tag += static_cast<char>(value >> 8);
    }
    else
    {
        const int value = code << 6 | 0x3F;
        tag += static_cast<char>(value & 0xFF);
        tag += static_cast<char>(value >> 8);
        for (int shift = 0; shift < 32; shift += 8)
            tag += static_cast<char>((content.size() >> shift) & 0xFF);
    }
    return tag + content;
}

inline std::string BackgroundTag(std::uint32_t rgb)
{
    const char colour[3] = {static_cast<char>(rgb >> 16), static_cast<char>(rgb >> 8),
                            static_cast<char>(rgb)};
    return SwfTag(9, std::string(colour, 3));
}

// The whole file: "FWS" or "CWS" (body zlib-compressed), version 6, the length.
inline std::string SwfFile(const std::string& body, bool compressed)
{
    const std::uint32_t length = static_cast<std::uint32_t>(8 + body.size());
    std::string file = compressed ? "CWS" : "FWS";
    file += '\x06';
    for (int shift = 0; shift < 32; shift += 8)
        file += static_cast<char>((length >> shift) & 0xFF);
    if (!compressed)
        return file + body;
    uLongf size = compressBound(static_cast<uLong>(body.size()));
    std::vector<Bytef> packed(size);
    compress2(packed.data(), &size, reinterpret_cast<const Bytef*>(body.data()),
              static_cast<uLong>(body.size()), 9);
    return file + std::string(reinterpret_cast<const char*>(packed.data()), size);
}

// frames at 12 fps with the background colour.
inline std::string SimpleMovie(std::uint16_t frames, std::uint32_t rgb, bool compressed = false)
{
    return SwfFile(SwfBody(12 * 256, frames, BackgroundTag(rgb)), compressed);
}
} // namespace GameTest
