// Shared helpers of the endless screens' tests: the play harness over the
// real data set with the profile's progress read, the endless department set
// to Fashion and a fresh run; look-ups of the numbers and sprites a screen
// shows.
#pragma once

#include "Game/PlayHarness.h"

#include "Foundation/GameTextManager.h"
#include "Framework/ApplicationMode.h"
#include "Framework/Object.h"
#include "Framework/TextSpriteObject.h"
#include "Framework/VisibleComponent.h"
#include "Framework/Window.h"
#include "Level/DollarText.h"
#include "Level/EndlessGame.h"
#include "Level/GameMode.h"
#include "Level/LevelManager.h"
#include "Resources/UserAccount.h"
#include "Resources/UserAccounts.h"
#include "Screens/EndlessLevelLoseMode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace EndlessTest
{
inline std::vector<std::string> Last(const std::vector<std::string>& stack, std::size_t count)
{
    return std::vector<std::string>(stack.end() - std::min(count, stack.size()), stack.end());
}

// A copy of the repository's data folder in a temporary folder, removed with
// the object; Replace edits one of its files.
class DataCopy
{
public:
    DataCopy()
        : m_folder(std::filesystem::temp_directory_path() /
                   ("quillbeck-endless-data-" + std::to_string(std::random_device()())))
    {
        std::filesystem::copy(std::filesystem::path(QUILLBECK_SOURCE_DIR) / "data", m_folder,
                              std::filesystem::copy_options::recursive);
    }
    ~DataCopy()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
    DataCopy(const DataCopy&) = delete;
    DataCopy& operator=(const DataCopy&) = delete;

    const std::filesystem::path& Folder() const { return m_folder; }
    void Write(const std::string& file, const std::string& text) { std::ofstream(m_folder / file) << text; }
    // Replaces the first text from..the next quote inclusive (an attribute's value) by to.
    void ReplaceAttribute(const std::string& file, const std::string& attribute, const std::string& value)
    {
        std::ifstream in(m_folder / file);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string from = attribute + "=\"";
        const std::size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << file << " " << attribute;
        const std::size_t end = text.find('"', at + from.size());
        text.replace(at, end + 1 - at, from + value + "\"");
        Write(file, text);
    }

private:
    std::filesystem::path m_folder;
};

// The harness's profile made current again, so that the level manager reads its progress.
inline void SelectProfileAgain()
{
    Quillbeck::LevelManager::Instance();
    Brantle::SetCurrentUserAccount(Brantle::GetCurrentUserAccount()->GetName());
}

// A new run in Fashion whose earlier shifts took totalDollars, its first
// shift played until the lose screen shows (the data must end the shift at
// once): that screen, or null after 500 steps.
inline Quillbeck::EndlessLevelLoseMode* PlayToFailedShift(GameTest::PlayHarness& harness, int totalDollars)
{
    SelectProfileAgain();
    Quillbeck::LevelManager* manager = Quillbeck::LevelManager::Instance();
    manager->StartEndless();
    manager->SelectEndlessDepartment(Quillbeck::DepartmentType::Fashion);
    Quillbeck::ResetEndlessGame();
    Quillbeck::EndlessGame::Instance()->SetTotalDollars(totalDollars);
    harness.Push(new Quillbeck::GameMode(true));
    harness.Push(nullptr, Brantle::ModeChangePop);
    for (int i = 0; i < 500 && !harness.TopAs<Quillbeck::EndlessLevelLoseMode>(); ++i)
        harness.Step();
    return harness.TopAs<Quillbeck::EndlessLevelLoseMode>();
}

// One update for the break room on top; a tutorial pointer its activation
// opened is closed again.
inline void SettleBreak(GameTest::PlayHarness& harness)
{
    harness.Step();
    for (int i = 0; i < 3 && harness.Stack().back() != "EndlessLevelBreakMode"; ++i)
    {
        harness.Push(nullptr, Brantle::ModeChangePop);
        harness.Step();
    }
}

class EndlessScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SelectProfileAgain();
        Quillbeck::LevelManager* manager = Quillbeck::LevelManager::Instance();
        manager->StartEndless();
        manager->SelectEndlessDepartment(Quillbeck::DepartmentType::Fashion);
        Quillbeck::ResetEndlessGame();
    }
    void TearDown() override { Quillbeck::ResetEndlessGame(); }

    // The values of the screen's digit numbers, in the order they were added.
    std::vector<int> Numbers(Brantle::ApplicationMode* screen = nullptr) const
    {
        if (!screen)
            screen = harness.Top();
        std::vector<int> values;
        unsigned cursor = 0;
        for (Brantle::ObjectHandle handle = screen->FirstLiveHandle(cursor); !handle.IsInvalid();
             handle = screen->NextLiveHandle(cursor))
            if (auto* number = dynamic_cast<Quillbeck::DollarText*>(screen->GetObject(handle)))
                values.push_back(number->GetValue());
        return values;
    }
    bool Visible(const std::string& name) const
    {
        auto* object = harness.FindAs<Brantle::IVisible>(name);
        return object && object->IsVisible();
    }
    std::wstring Text(const std::string& name) const
    {
        auto* sprite = harness.FindAs<Brantle::TextSpriteObject>(name);
        return sprite ? sprite->GetText() : L"<missing " + std::wstring(name.begin(), name.end()) + L">";
    }
    void PopTop() { harness.Push(nullptr, Brantle::ModeChangePop); }

    GameTest::PlayHarness harness;
};
} // namespace EndlessTest
