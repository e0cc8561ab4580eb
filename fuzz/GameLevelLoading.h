// Shared set-up of the fuzz targets that load a level: the game's data files
// served from memory to the game's XML reader, a progression naming the
// fuzzed career and endless levels, and message boxes kept off any screen.
#pragma once

#include "DataFile.h"

#include "Base/Log.h"
#include "Foundation/GameDefinitions.h"
#include "Foundation/GameTextManager.h"
#include "Foundation/XmlReader.h"
#include "Level/EndlessGame.h"
#include "Level/LevelManager.h"
#include "Level/QuillbeckLevel.h"
#include "Platform/MessageBox.h"
#include "Support/MemoryFileSystem.h"

#include <cstdlib>
#include <string>

inline Brantle::Testing::MemoryFileSystem& FuzzGameFiles()
{
    static Brantle::Testing::MemoryFileSystem* files = []
    {
        // The level's error boxes go to stderr, never to a screen.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        Brantle::Platform::KeepMessageBoxesOffScreen(true);
        Brantle::Log::Close();
        auto* memory = new Brantle::Testing::MemoryFileSystem;
        memory->AddFile(L"GameSettings.xml", ReadDataFile("GameSettings.xml"));
        // The settings' tips name texts of the table.
        memory->AddFile(L"text.xml", ReadDataFile("text.xml"));
        memory->AddFile(L"LevelProgression.xml", "<LevelProgression><department name=\"Fashion\">"
                                                 "<endlesslevel name=\"Fuzz\"/><level name=\"Fuzz\"/>"
                                                 "</department></LevelProgression>");
        Quillbeck::XmlReader::SetFileSystem(memory);
        Quillbeck::GameTextManager::Instance()->Load(Quillbeck::TextTableFileName);
        Quillbeck::LevelManager* manager = Quillbeck::LevelManager::Instance();
        manager->StartCareer();
        manager->SetCurrentLevel(0, 0);
        manager->SelectEndlessDepartment(Quillbeck::DepartmentType::Fashion);
        return memory;
    }();
    return *files;
}

// Loads "Fuzz.xml" as an endless shift of a fresh run or as a career level.
inline void LoadFuzzLevel(bool endless)
{
    Quillbeck::ResetEndlessGame();
    {
        Quillbeck::QuillbeckLevel level;
        if (endless)
            level.LoadEndlessLevel("Fuzz");
        else
            level.LoadNormalLevel("Fuzz");
        if (Quillbeck::EndlessGame::Instance()->GetSlots().size() > Quillbeck::EndlessGame::MaxSlots)
            __builtin_trap(); // a run the break screen could not show
    }
    Quillbeck::ResetEndlessGame();
}
