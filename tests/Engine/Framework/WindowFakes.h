// Test doubles for the window: screens that record their hooks, a display that
// records its calls and fails on the calls it is told to, a screen canvas that
// records the frame protocol and filled rectangles, a profile store, and a
// window on the headless platform built from them. Everything writes to one
// Journal, so the order across screens, display and canvas shows.
#pragma once

#include "FakeObjects.h"

#include "Base/EngineError.h"
#include "Framework/Application.h"
#include "Framework/ApplicationMode.h"
#include "Framework/IDisplayModeStore.h"
#include "Framework/Window.h"
#include "Graphics/DrawParams.h"
#include "Graphics/IDisplay.h"
#include "Graphics/IQuadDrawingCanvas.h"
#include "Graphics/IScreen.h"
#include "Platform/HeadlessWindow.h"

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace FrameworkTest
{
// A screen that writes "<name>.<hook>" for its hooks, updates, drawing, input
// and deletion. Draw also notes when it is not the current screen.
class RecordingMode : public ApplicationMode
{
public:
    // The kind is handed to ApplicationMode; the name prefixes every line this screen writes.
    RecordingMode(Journal& journal, std::string name, ModeDrawKind kind = ModeDrawKind::Opaque)
        : ApplicationMode(kind), m_journal(journal), m_name(std::move(name))
    {
    }
    // Writes "<name>.deleted", so tests can see when a screen is destroyed and in what order.
    ~RecordingMode() override { Add("deleted"); }

    void Enter() override { Hook("Enter", onEnter); }
    void Exit() override { Hook("Exit", onExit); }
    void Activate() override { Hook("Activate", onActivate); }
    void Deactivate() override { Hook("Deactivate", onDeactivate); }
    // Records first and then runs the base Update, so the screen still behaves as a plain mode.
    void Update(float dt) override
    {
        Add("Update");
        ApplicationMode::Update(dt);
    }
    void Draw() override
    {
        // Compares ObjectDatabase::GetCurrent() with this screen, so a draw made while another
        // screen is current shows as "(not current)".
        Add(ObjectDatabase::GetCurrent() == this ? "Draw" : "Draw (not current)");
        if (onDraw)
            onDraw();
        ApplicationMode::Draw();
    }
    // Writes the message's name after the screen name, then hands the message to onMessage when
    // one is set.
    void HandleMessage(const Message& message) override
    {
        Add(message.name.c_str());
        if (onMessage)
            onMessage(message);
    }
    MessageResult KeyDown(int key) override
    {
        Add("KeyDown " + std::to_string(key));
        return ApplicationMode::KeyDown(key);
    }
    MessageResult KeyUp(int key) override
    {
        Add("KeyUp " + std::to_string(key));
        return ApplicationMode::KeyUp(key);
    }
    MessageResult MouseMove(int x, int y) override
    {
        Add("MouseMove " + std::to_string(x) + "," + std::to_string(y));
        return ApplicationMode::MouseMove(x, y);
    }
    MessageResult MouseDown(MouseButton button, int x, int y) override
    {
        // Only Left prints "left"; any other button prints "right".
        Add(std::string("MouseDown ") + (button == MouseButton::Left ? "left " : "right ") +
            std::to_string(x) + "," + std::to_string(y));
        return ApplicationMode::MouseDown(button, x, y);
    }
    MessageResult MouseUp(MouseButton button, int x, int y) override
    {
        Add(std::string("MouseUp ") + (button == MouseButton::Left ? "left " : "right ") + std::to_string(x) +
            "," + std::to_string(y));
        return ApplicationMode::MouseUp(button, x, y);
    }
    MessageResult MouseLeave() override
    {
        Add("MouseLeave");
        return ApplicationMode::MouseLeave();
    }

    // Optional actions run inside the matching hook after its line is written; an empty one is
    // skipped.
    std::function<void()> onEnter;
    std::function<void()> onExit;
    std::function<void()> onActivate;
    std::function<void()> onDeactivate;
    std::function<void()> onDraw;
    std::function<void(const Message&)> onMessage;

private:
    void Add(const std::string& what) { m_journal.Add(m_name + "." + what); }
    // Shared by the four state hooks: writes the hook's name, with "(not current)" when this
    // screen is not current, then runs the extra action.
    void Hook(const char* what, const std::function<void()>& extra)
    {
        Add(ObjectDatabase::GetCurrent() == this ? what : std::string(what) + " (not current)");
        if (extra)
            extra();
    }

    Journal& m_journal;
    std::string m_name;
};

// Offers IScreen and filled rectangles; writes "canvas.BeginFrame",
// "canvas.EndFrame" and "canvas.Fill x,y,w,h r,g,b,a [blend]".
class RecordingScreenCanvas : public Brantle::Graphics::IScreen, public Brantle::Graphics::IQuadDrawingCanvas
{
public:
    // The bounds start at the origin and take the size the display asks for.
    RecordingScreenCanvas(Journal& journal, int width, int height)
        : m_journal(journal), m_bounds(0, 0, width, height)
    {
    }
    ~RecordingScreenCanvas() override { m_journal.Add("canvas.deleted"); }

    InternedName* GetTypeId(InternedName* out) override
    {
        *out = InternedName("RecordingScreenCanvas");
        return out;
    }
    const Rect<int>* GetBounds() override { return &m_bounds; }
    // The ICanvas query is answered through the IScreen base, so that pointer is the one returned
    // for it; any other name answers false.
    bool QueryInterface(InternedName name, void** out) override
    {
        using namespace Brantle::Graphics;
        if (name == IScreen::Name())
            return AnswerCanvasQuery<IScreen>(this, out);
        if (name == IQuadDrawingCanvas::Name())
            return AnswerCanvasQuery<IQuadDrawingCanvas>(this, out);
        if (name == ICanvas::Name())
            return AnswerCanvasQuery<ICanvas>(static_cast<IScreen*>(this), out);
        return false;
    }
    int BeginFrame() override
    {
        m_journal.Add("canvas.BeginFrame");
        return 0;
    }
    int EndFrame() override
    {
        m_journal.Add("canvas.EndFrame");
        return 0;
    }
    // The fill line is formatted with %g into a 160-byte buffer, and snprintf cuts off anything
    // longer; " blend" is appended only when the Blend flag is set.
    int DrawFilledRect(const Rect<float>& rect, const Brantle::Graphics::DrawParams& params) override
    {
        char line[160];
        std::snprintf(line, sizeof line, "canvas.Fill %g,%g,%g,%g %g,%g,%g,%g%s", rect.x, rect.y, rect.width,
                      rect.height, params.color.r, params.color.g, params.color.b, params.color.a,
                      (params.flags & Brantle::Graphics::DrawParams::Blend) ? " blend" : "");
        m_journal.Add(line);
        return 0;
    }
    // The int rectangle is converted and logged in the same format as the float one.
    int DrawFilledRect(const Rect<int>& rect, const Brantle::Graphics::DrawParams& params) override
    {
        return DrawFilledRect(Rect<float>(rect), params);
    }
    // The draw calls that tests do not check answer -2 and write nothing.
    int DrawImage(Brantle::Graphics::PalettizedImage*, float, float,
                  const Brantle::Graphics::DrawParams&) override
    {
        return -2;
    }
    int DrawImage(Brantle::Graphics::Image*, float x, float y, const Brantle::Graphics::DrawParams&) override
    {
        // The position is cut to int, so 47.0 prints as "47".
        m_journal.Add("canvas.Image " + std::to_string(static_cast<int>(x)) + "," +
                      std::to_string(static_cast<int>(y)));
        return 0;
    }
    int DrawStretchedImage(Brantle::Graphics::PalettizedImage*, const Rect<int>&,
                           const Brantle::Graphics::DrawParams&) override
    {
        return -2;
    }
    int DrawStretchedImage(Brantle::Graphics::Image*, const Rect<int>&,
                           const Brantle::Graphics::DrawParams&) override
    {
        return -2;
    }
    int DrawRotatedImage(Brantle::Graphics::Image*, float, float, Angle,
                         const Brantle::Graphics::DrawParams&) override
    {
        return -2;
    }
    int DrawImageStrip(Brantle::Graphics::Image*, int, const Vector2<float>*,
                       const Brantle::Graphics::DrawParams&) override
    {
        return -2;
    }

private:
    Journal& m_journal;
    Rect<int> m_bounds;
};

// What the fake displays of one window share: the journal ("display.<call>"),
// whether the device is accelerated, and the failures to give. A failure is the result a call
// returns (set-up calls throw it: engine_error for 0, com_error otherwise),
// for the next `times` calls (-1: every call).
struct DisplayScript
{
    // The result a scripted call gives and how many calls are left to give it.
    struct Failure
    {
        std::int32_t result;
        int times;
    };

    explicit DisplayScript(Journal& journal_) : journal(journal_) {}

    // Replaces any earlier failure for the same call, and its count starts again.
    void Fail(const std::string& call, std::int32_t result, int times = -1)
    {
        failures[call] = {result, times};
    }
    // A count of 0 means the failure is used up, although its entry stays; a negative count is
    // never lowered, so -1 fails every call. With a count of 5, calls 1 to 5 fail and call 6
    // answers false.
    bool Failing(const std::string& call, std::int32_t& result)
    {
        auto found = failures.find(call);
        if (found == failures.end() || found->second.times == 0)
            return false;
        result = found->second.result;
        if (found->second.times > 0)
            --found->second.times;
        return true;
    }

    Journal& journal;
    bool accelerated = true;
    // The no3D flag each display was made with, in order.
    std::vector<bool> madeWithNo3D;
    std::map<std::string, Failure> failures;
};

class FakeDisplay : public Brantle::Graphics::IDisplay
{
public:
    // The no-3D flag is fixed for the life of this display; the accelerated flag is read from the
    // script on each call.
    FakeDisplay(DisplayScript& script, bool no3D) : m_script(script), m_no3D(no3D) {}
    ~FakeDisplay() override { Note("deleted"); }

    void InitFullscreen(int width, int height, int bits) override
    {
        SetUp("InitFullscreen " + std::to_string(width) + "x" + std::to_string(height) + "x" +
              std::to_string(bits));
    }
    void InitWindowed(int width, int height) override
    {
        SetUp("InitWindowed " + std::to_string(width) + "x" + std::to_string(height));
    }
    bool UsesDirect3D() const override { return m_script.accelerated && !m_no3D; }
    Brantle::Graphics::ICanvas* CreateScreenCanvas(int width, int height) override
    {
        // A new recording canvas that writes to the same journal as the display.
        return new RecordingScreenCanvas(m_script.journal, width, height);
    }
    void ResetDeviceState() override { Note("ResetDeviceState"); }
    std::int32_t TestCooperativeLevel() override { return Call("TestCooperativeLevel"); }
    std::int32_t RestoreAllSurfaces() override { return Call("RestoreAllSurfaces"); }
    void UpdateScreenRect() override { Note("UpdateScreenRect"); }
    void Clear() override { Note("Clear"); }
    std::int32_t BeginScene() override { return Call("BeginScene"); }
    std::int32_t EndSceneAndPresent() override { return Call("EndSceneAndPresent"); }
    // Not supported here: out is cleared and E_NOTIMPL is returned, and the same code comes back
    // from BlitToBackBuffer.
    std::int32_t CreateSurfaceFromText(std::unique_ptr<Brantle::Graphics::IDisplaySurface>& out,
                                       const wchar_t*, std::uint32_t, std::uint32_t) override
    {
        out.reset();
        return Brantle::Graphics::E_NOTIMPL;
    }
    std::int32_t BlitToBackBuffer(int, int, Brantle::Graphics::IDisplaySurface*) override
    {
        return Brantle::Graphics::E_NOTIMPL;
    }

private:
    void Note(const std::string& call) { m_script.journal.Add("display." + call); }
    // Records the call, then returns the scripted result while its failure lasts and 0 otherwise.
    std::int32_t Call(const std::string& call)
    {
        m_script.journal.Add("display." + call);
        std::int32_t result = 0;
        return m_script.Failing(call, result) ? result : 0;
    }
    // The line gets " 3D" or " 2D" from UsesDirect3D. The failure key is the first word, so
    // "InitFullscreen 800x600x32" looks up "InitFullscreen". A result of 0 throws engine_error;
    // any other result throws com_error with that result as its code.
    void SetUp(const std::string& call)
    {
        Note(call + (UsesDirect3D() ? " 3D" : " 2D"));
        std::int32_t result = 0;
        const std::string name = call.substr(0, call.find(' '));
        if (!m_script.Failing(name, result))
            return;
        if (result == 0)
            throw Brantle::engine_error(__FILE__, __LINE__, name + " failed");
        throw Brantle::com_error(__FILE__, __LINE__, static_cast<std::uint32_t>(result), name + " failed");
    }

    DisplayScript& m_script;
    bool m_no3D;
};

// The profile's "Brantle_Window" record.
class FakeDisplayModeStore : public IDisplayModeStore
{
public:
    // Without a record, Load answers false and leaves mode untouched.
    bool Load(int& mode) override
    {
        if (!hasRecord)
            return false;
        mode = record;
        return true;
    }
    // Every save is also added to saved, so tests can count saves and see their order.
    void Save(int mode) override
    {
        hasRecord = true;
        record = mode;
        saved.push_back(mode);
    }
    void AddChangeListener(std::function<void()> listener) override
    {
        listeners.push_back(std::move(listener));
    }
    // Replaces the record and then calls every listener that was added, in the order they were
    // added.
    void SwitchProfile(bool newHasRecord, int newRecord)
    {
        hasRecord = newHasRecord;
        record = newRecord;
        for (auto& listener : listeners)
            listener();
    }

    bool hasRecord = false;
    int record = 0;
    std::vector<int> saved;
    std::vector<std::function<void()>> listeners;
};

// The title and size are ignored; every call makes a fresh headless window.
inline std::unique_ptr<Platform::INativeWindow> MakeHeadlessWindow(const std::wstring&, int, int)
{
    return std::make_unique<Platform::HeadlessWindow>();
}

// Headless windows on fake displays that follow the script (which must
// outlive the window); the display mode kept in store when there is one.
inline Window::Backend HeadlessBackend(DisplayScript& script, IDisplayModeStore* store = nullptr)
{
    Window::Backend backend;
    backend.nativeWindow = &MakeHeadlessWindow;
    backend.display = [&script](Platform::INativeWindow&, bool no3D)
    { return std::unique_ptr<Brantle::Graphics::IDisplay>(new FakeDisplay(script, no3D)); };
    backend.displayModeStore = store;
    return backend;
}

class WindowTestApplication : public Application
{
public:
    // Answers nullptr; WindowRig builds its window directly.
    Window* CreateWindow() override { return nullptr; }
    // Notes the call in the journal when one is attached, then gives the scripted answer.
    bool CanClose() override
    {
        if (journal)
            journal->Add("application.CanClose");
        return canClose;
    }

    Journal* journal = nullptr;
    bool canClose = true;
};

// The window under test and what it is built on. The window starts windowed
// unless told otherwise and is created and shown.
struct WindowRig
{
    // journal is declared before script, so it already exists when script is given a reference to
    // it.
    explicit WindowRig(bool fullscreen = false, bool show = true) : script(journal)
    {
        application.journal = &journal;
        // A record is always present, so the window reads its starting mode from the store.
        store.hasRecord = true;
        store.record = fullscreen ? DisplayModeFullscreen : DisplayModeWindowed;
        Window::Backend backend;
        backend.nativeWindow = &MakeHeadlessWindow;
        // Captures this, so each display the window makes is recorded in madeWithNo3D and shares
        // the rig's script.
        backend.display = [this](Platform::INativeWindow&, bool no3D)
        {
            script.madeWithNo3D.push_back(no3D);
            return std::unique_ptr<Brantle::Graphics::IDisplay>(new FakeDisplay(script, no3D));
        };
        backend.displayModeStore = &store;
        window = std::make_unique<Window>(backend);
        window->Create();
        if (show)
            window->Show();
    }

    Platform::HeadlessWindow& Headless()
    {
        // The cast holds because the rig's nativeWindow factory always makes a HeadlessWindow.
        return *static_cast<Platform::HeadlessWindow*>(window->GetHandle());
    }
    RecordingMode* Mode(const std::string& name, ModeDrawKind kind = ModeDrawKind::Opaque)
    {
        // Returns a new screen that writes to the rig's journal; the test hands it to the window.
        return new RecordingMode(journal, name, kind);
    }
    // Lines of the journal that start with prefix, in order.
    std::vector<std::string> Lines(const std::string& prefix = "") const
    {
        // An empty prefix matches every line, because rfind("", 0) is 0.
        std::vector<std::string> out;
        for (const std::string& line : journal.lines)
            if (line.rfind(prefix, 0) == 0)
                out.push_back(line);
        return out;
    }

    WindowTestApplication application;
    Journal journal;
    DisplayScript script;
    FakeDisplayModeStore store;
    // Declared last, so the window is destroyed before the store, script and journal it refers to.
    std::unique_ptr<Window> window;
};
} // namespace FrameworkTest
