// The game's application: the engine's start-up and shutdown with the game's
// steps around them. The one instance is a global object of the program (see
// Main.cpp).
//
// Init, after the engine's start-up (window shown, accounts and file system
// ready), in this order: the named constants from "constants.txt" beside the
// executable; the resource factories "spritetype", "sound" (replacing the
// engine's) and "randomsound"; the sound manager (silent, and logged, without
// an audio device); the tutorial manager; the text table "text" (errors shown
// and the table left empty); the application's own profile listener; the
// switched-off statistics reporter; the default high scores; the first screen
// (CreateFirstScreen, pushed). Every step logs a line starting "GameApplication: ".
// An exception of any step ends Init and reaches the entry point.
//
// Shutdown: the current profile's tutorial status is saved, the survey page is
// opened when the constants ask for it (see GameConstants.h), then the
// engine's shutdown runs.
#pragma once

#include "Framework/Application.h"

namespace Brantle
{
class ApplicationMode;
}

namespace Quillbeck
{
class GameApplication : public Brantle::Application
{
public:
    void Init(const std::wstring& commandLine) override;
    void Shutdown() override;
    // A GameWindow.
    Brantle::Window* CreateWindow() override;

    // The application's profile listener: nothing of its own to reload.
    static void OnAccountChange() {}

protected:
    // The screen Init queues last: a SplashMode (tests start on another).
    virtual Brantle::ApplicationMode* CreateFirstScreen();
};
} // namespace Quillbeck
