// The play harness: the real game (its application start-up, window, screen
// stack and services) driven by a test instead of a person. It runs on the
// headless window backend under SDL's dummy drivers, over the repository's
// data/ folder (or a fixture folder), with a temporary $XDG_DATA_HOME and a
// fixed random seed, and starts on an empty screen with the loading screen's
// start-up groups that exist.
//
// Rules tests rely on:
// - Time moves only in Step: one fixed update of 1/50 s through the window
//   (which applies queued screen changes first), then a frame. Sound follows
//   game time: each step mixes 1/50 s and delivers end-of-sound callbacks;
//   the application's clock (which times the movies) moves 20 ms a step.
// - Input goes in as events of the platform window and takes the window's
//   real path at once (hidden, disabled and covered objects stay
//   unclickable); the screen changes it queues apply at the next Step.
// - Message boxes never block; they are logged as
//   "Message box: <caption>: <text>".
// - One harness at a time (there is one application per process).
#pragma once

#include "Framework/ApplicationMode.h"
#include "Framework/IInputHandler.h"
#include "Framework/Window.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Brantle
{
class Object;
}

namespace GameTest
{
// The first screen: empty and opaque.
class EmptyMode : public Brantle::ApplicationMode
{
public:
    EmptyMode() : ApplicationMode(Brantle::ModeDrawKind::Opaque) {}
};

struct PlayHarnessOptions
{
    // Empty: the repository's data/ folder.
    std::filesystem::path dataFolder;
    // The quick generator and the engine's random streams start from it.
    std::uint32_t seed = 1;
    // "resources-generic", "Sounds", "WildResources", "Game": those whose group file exists.
    bool loadStartupGroups = true;
    // Made (when it is not the start-up's "Player") and made current.
    std::string profileName = "Tester";
    // Draw every frame through SDL's renderer from the start; otherwise frames
    // go to the headless display until the first Screenshot.
    bool realDisplay = false;
    // Set: $XDG_DATA_HOME for the game, kept afterwards (long runs, restarts
    // over the same saves). Empty: a temporary folder removed at the end.
    std::filesystem::path userDataHome;
};

class PlayHarness
{
public:
    // Starts the game. Throws what the start-up throws (a broken start-up group
    // file, for one), after cleaning up.
    explicit PlayHarness(PlayHarnessOptions options = {});
    // Shuts the game services down as the program's end does (tutorial status
    // saved ...) unless Close() did, and removes the temporary user data.
    ~PlayHarness();
    PlayHarness(const PlayHarness&) = delete;
    PlayHarness& operator=(const PlayHarness&) = delete;

    // Queues mode with the change (Brantle::ModeChangeOp: 1 push, 0 replace,
    // 2 pop-to, 3 pop; the window owns mode from now on) and applies it with
    // an update of 0 s and a frame.
    void Push(Brantle::ApplicationMode* mode, int operation = Brantle::ModeChangePush);
    // The screens' class names (without namespace), bottom to top.
    std::vector<std::string> Stack() const;
    // The top screen; null once the game has shut down.
    Brantle::ApplicationMode* Top() const;
    template <class T> T* TopAs() const { return dynamic_cast<T*>(Top()); }
    Brantle::Window* GetWindow() const;

    // n fixed updates of 1/50 s, each followed by a frame.
    void Step(int n = 1);
    // ceil(seconds * 50) steps.
    void StepSeconds(float seconds);
    // The game time Step has run so far, in steps.
    long long GetStepCount() const;
    // Wall-clock seconds the last step spent in the window's update and in its
    // frame (the frame benchmark's figures).
    double GetLastUpdateSeconds() const;
    double GetLastDrawSeconds() const;

    // A left press and release at the centre of the named object of the top
    // screen, after a move there. Fails the test (ADD_FAILURE) when the
    // object is missing, has no bounds or is hidden; a hidden one is still
    // clicked at, through the real path.
    void Click(const std::string& objectName);
    // The same without failing: false when the object is missing or has no
    // bounds (nothing is sent then). For clicks on hidden or disabled objects.
    bool TryClick(const std::string& objectName);
    void Press(float x, float y, Brantle::MouseButton button = Brantle::MouseButton::Left);
    void Move(float x, float y);
    void Release(float x, float y, Brantle::MouseButton button = Brantle::MouseButton::Left);
    // A virtual-key code (Platform/VirtualKeys.h) down and up, its events
    // carrying the modifiers they were pressed with; under Alt (without Ctrl)
    // they are system keys, as the desktop reports them.
    void Key(int virtualKey, const Brantle::Platform::KeyModifiers& modifiers = {});
    void KeyDown(int virtualKey, const Brantle::Platform::KeyModifiers& modifiers = {});
    void KeyUp(int virtualKey, const Brantle::Platform::KeyModifiers& modifiers = {});
    // UTF-8 text typed as a player would, each character as SDL hands it on:
    // a letter, digit or space as its key down, the character as text, its
    // key up; any other character as text alone, as
    // the layout's key, compose or AltGr sequence ends.
    void Type(const std::string& text);
    // One text event, carrying the modifiers of the key that typed it.
    void Text(const std::wstring& text, const Brantle::Platform::KeyModifiers& modifiers = {});
    // The window gains (true) or loses the focus: the activation signal runs
    // and the sound output is paused or resumed.
    void Focus(bool active);
    // The program is asked to close, as the window's close button does: every
    // screen is sent "ConfirmCloseMessage"; when none cancels, the window goes
    // and the services shut down (the tutorial status is written). True when
    // the game ended; afterwards only the log, the folders and Stack() (empty)
    // are left.
    bool Close();
    // The program is made to end from outside (SIGTERM, SIGINT, SIGHUP,
    // SIGQUIT): the quit event reaches the loop while the window stands, and
    // the game ends as the program's loop ends it. True when the game ended.
    bool Quit();
    bool IsClosed() const;

    // Look-ups in the top screen's object database, or in screen's.
    Brantle::Object* Find(const std::string& name, Brantle::ApplicationMode* screen = nullptr) const;
    template <class T> T* FindAs(const std::string& name, Brantle::ApplicationMode* screen = nullptr) const
    {
        return dynamic_cast<T*>(Find(name, screen));
    }
    std::vector<Brantle::Object*> FindType(const std::string& typeName,
                                           Brantle::ApplicationMode* screen = nullptr) const;

    // The log since the start (or since ClearLog / TakeLog).
    std::string Log() const;
    // Forgets the log so far: a long run does not keep it all.
    void ClearLog();
    // Log() and ClearLog() in one, losing no line written in between.
    std::string TakeLog();
    // Lines of Log() that contain substring.
    int CountLogLines(const std::string& substring) const;

    // $XDG_DATA_HOME/Zorb/Quillbeck of the temporary $XDG_DATA_HOME.
    std::filesystem::path UserDataFolder() const;
    // The current profile's folder (the last one known once the game ended).
    std::filesystem::path ProfileFolder() const;

    // The busy slots of the sound manager, in slot order.
    struct SoundSlot
    {
        int slot;
        std::string name; // the resource name; empty when not found
        float volume;     // the slot's own volume factor (1.0 when played)
        int pauseCount;
        int loopCount; // the loops given to PlaySound
        bool playing;  // false while paused
    };
    std::vector<SoundSlot> Sounds() const;
    // Those whose name starts with prefix.
    std::vector<SoundSlot> SoundsNamed(const std::string& prefix) const;

    // Writes <build>/artifacts/<name>.png of a frame of the current screens,
    // drawn through SDL's renderer (the harness draws through it from then
    // on). False, with a log line, when no renderer can be made or the file
    // cannot be written.
    bool Screenshot(const std::string& name);
    // A pixel (0xAARRGGBB) of the last screenshot; 0 outside it or without one.
    std::uint32_t ScreenshotPixel(int x, int y) const;

private:
    struct State;
    void Start();
    void Stop();
    void Deliver();
    void Send(const Brantle::Platform::WindowEvent& event);
    bool ClickAt(const std::string& objectName, bool required);

    std::unique_ptr<State> m_state;
};
} // namespace GameTest
