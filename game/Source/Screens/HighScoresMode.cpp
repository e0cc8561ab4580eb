/*
 * Keeps the department high-score tables and shows one at a time. TopUp fills each table with
 * default entries in a single submit. ShowPage creates the row text objects the first time they
 * are needed and reuses them for later tables. It also places the highlight and stars only on the
 * table the screen opened with and enables Prev and Next at the ends. GetPlayerNameRoom measures
 * the widest score to find how long a name may be.
 */
#include "Screens/HighScoresMode.h"

#include "Foundation/AnimatedSpriteObject.h"
#include "Foundation/AnimationTask.h"
#include "Foundation/GameDefinitions.h"
#include "Foundation/GameTextManager.h"
#include "Foundation/RandomDelayTask.h"
#include "Foundation/ScreenLayout.h"

#include "Base/MessageFormatter.h"
#include "Base/TextConversion.h"
#include "Framework/AlphaTask.h"
#include "Framework/Controls/ButtonObject.h"
#include "Framework/Controls/Layout.h"
#include "Framework/HighScoreTable.h"
#include "Framework/ImageSpriteObject.h"
#include "Framework/RepeatingTask.h"
#include "Framework/TextSpriteObject.h"
#include "Graphics/Font.h"
#include "Platform/Clock.h"
#include "Resources/ResourceManager.h"
#include "Resources/ResourcePtr.h"

#include <algorithm>
#include <vector>

namespace Quillbeck
{
namespace
{
const char* const HighScoresLayout = "HighScores";
// SetStars treats odd indices (Stars12, Stars22) as one twinkle phase and even indices as the
// other.
const char* const StarNames[4] = {"Stars11", "Stars12", "Stars21", "Stars22"};

void TopUp(Brantle::HighScoreTable& table)
{
    // The places filled from the top; the first empty score ends them.
    int filled = 0;
    // Counts ranks from 1 and stops at the first empty score, so a gap leaves everything below it
    // uncounted.
    while (filled < Brantle::HighScoreTable::MaxEntries && !table.GetField(filled + 1, L"Score").empty())
        ++filled;
    const int time = static_cast<int>(Brantle::Platform::GetCalendarSeconds());
    std::vector<Brantle::HighScoreEntry> defaults;
    // With n filled rows, the table gets defaults 0 to MaxEntries - n - 1 from the top of
    // DefaultScores. For example, with 3 filled the defaults are 50, 45, 40, 35, 30, 25 and 20.
    for (int k = 0; k < Brantle::HighScoreTable::MaxEntries - filled; ++k)
    {
        const std::wstring name =
            GameTextManager::Instance()->GetText(HighScoresMode::DefaultNameKeyPrefix + std::to_string(k));
        // Every default carries the same time, the calendar seconds when the top-up began.
        defaults.emplace_back(HighScoresMode::DefaultScores[k], name, time);
    }
    // Saved once: a table the disk refuses is logged once, not once an entry.
    if (!defaults.empty())
        table.SubmitAll(defaults);
}
} // namespace

void HighScoresMode::CreateDefaultScores()
{
    for (const char* department : DepartmentNames)
    {
        Brantle::HighScoreTable table(Brantle::FromUtf8(department));
        TopUp(table);
    }
}

void HighScoresMode::CreateDefaultScores(const std::wstring& folder)
{
    for (const char* department : DepartmentNames)
    {
        Brantle::HighScoreTable table(Brantle::FromUtf8(department), folder);
        TopUp(table);
    }
}

// The base clamps the index (for example 7 becomes 4 and -1 becomes 0). m_initialTable is then
// read from the base's page after the base is built, so it holds the clamped value.
HighScoresMode::HighScoresMode(int tableIndex, int highlightRank)
    : PagedMode(Brantle::ModeDrawKind::Opaque, "OK", std::clamp(tableIndex, 0, TableCount - 1)),
      m_initialTable(m_page), m_highlightRank(highlightRank)
{
}

void HighScoresMode::Enter()
{
    LoadScreenGroup(L"HighScores");
    CreateScreenLayout(HighScoresLayout);

    auto* character = new AnimatedSpriteObject(4.0f, "DabnyHappySpriteType");
    AddObject(character);
    character->SetLocation(Brantle::Vector2<float>(43.0f, 266.0f));
    character->setAnimation("excited-static");
    character->AddTask(
        new Brantle::RepeatingTask(new RandomDelayTask(2.0f, 7.0f), new AnimationTask("excited", true)));

    // This shows the initial table, which also sets up the highlight and stars if a rank was
    // given.
    ShowPage(m_initialTable);
}

void HighScoresMode::ShowPage(int table)
{
    // Reads the table fresh on each page change, so entries saved meanwhile show up.
    const Brantle::HighScoreTable scores(Brantle::FromUtf8(DepartmentNames[table]));
    Brantle::ResourcePtr<Brantle::Graphics::Font> font(RowFont);
    for (int rank = 1; rank <= RowCount; ++rank)
    {
        // The line's bottom: an accented capital and a descender both stay inside the highlight's rim.
        const float baseline = 171.0f + 28.0f * static_cast<float>(rank - 1);
        const struct
        {
            std::string name;
            const wchar_t* field;
            float x;
            int hAlign;
            bool dollars; // the endless tables hold the money a run took in
        } columns[2] = {{"HighScoreName" + std::to_string(rank), L"Name", NameX, 0, false},
                        {"HighScoreScore" + std::to_string(rank), L"Score", ScoreRight, 2, true}};
        for (const auto& column : columns)
        {
            auto* text =
                dynamic_cast<Brantle::TextSpriteObject*>(FindObject(Brantle::InternedName(column.name)));
            // The first table shown creates the 20 text objects, and later tables only change
            // their text.
            if (!text)
            {
                text = new Brantle::TextSpriteObject(
                    Brantle::InternedName(column.name), 4.0f, Brantle::Vector2<float>(column.x, baseline),
                    std::wstring(), font.Get(), Brantle::ColorF(1, 1, 1, 1), 0.0f);
                text->SetHAlign(column.hAlign);
                text->SetVAlign(2);
                AddObject(text);
            }
            std::wstring value = scores.GetField(rank, column.field);
            // An empty score stays empty instead of showing a lone "$".
            if (column.dollars && !value.empty())
                value = ScoreText(value);
            text->SetText(value);
        }
    }

    // The highlight belongs only to the table the screen opened with. Paging away hides it and its
    // stars, and paging back restores them.
    const bool highlight = table == m_initialTable && m_highlightRank >= 1 && m_highlightRank <= RowCount;
    auto* slot = RequireLayoutObject<Brantle::ImageSpriteObject>(*this, HighScoresLayout, "SlotHilite");
    slot->SetVisible(highlight);
    if (highlight)
        slot->SetLocation(
            Brantle::Vector2<float>(210.0f, 144.0f + 28.0f * static_cast<float>(m_highlightRank - 1)));
    SetStars(highlight);

    RequireLayoutObject<Brantle::TextSpriteObject>(*this, HighScoresLayout, "TitleText")
        ->SetText(GameTextManager::Instance()->GetText(std::string("gametext.EndlessScoresLabel.") +
                                                       DepartmentNames[table]));
    RequireLayoutObject<Brantle::ButtonObject>(*this, HighScoresLayout, "Next")
        ->SetEnabled(table < TableCount - 1);
    RequireLayoutObject<Brantle::ButtonObject>(*this, HighScoresLayout, "Prev")->SetEnabled(table > 0);
    m_page = table;
}

PlayerNameRoom HighScoresMode::GetPlayerNameRoom()
{
    Brantle::Graphics::Font* font = PlayerNameRoom::InFont("HighScoresMode", RowFont, 0).font;
    // WidestScore as the table formats it, every digit as wide as the widest one.
    wchar_t widestDigit = L'0';
    for (wchar_t digit = L'1'; digit <= L'9'; ++digit)
        if (font->GetAdvance(digit, 0) > font->GetAdvance(widestDigit, 0))
            widestDigit = digit;
    // Formats as the table does, and only the digits are replaced, so any separators the formatter
    // adds keep their own width.
    std::wstring score = (Brantle::MessageFormatter(L"%1%") % WidestScore).Str();
    for (wchar_t& c : score)
        if (c >= L'0' && c <= L'9')
            c = widestDigit;
    const int widestScore = font->GetTextWidth(ScoreText(score).c_str());
    // The room is the span from NameX to ScoreRight (273 px), minus the widest "$" score, minus
    // the gap.
    return {font, static_cast<int>(ScoreRight - NameX) - widestScore - PlayerNameRoom::Gap};
}

std::wstring HighScoresMode::ScoreText(const std::wstring& score)
{
    return L"$" + score;
}

void HighScoresMode::SetStars(bool on)
{
    for (int star = 0; star < 4; ++star)
    {
        auto* sprite =
            RequireLayoutObject<Brantle::ImageSpriteObject>(*this, HighScoresLayout, StarNames[star]);
        sprite->SetVisible(on);
        // Clearing first stops twinkles from stacking when the same table is shown again.
        sprite->ClearTasks();
        if (!on)
            continue;
        // The two pairs twinkle in turn on a two-second cycle.
        const bool second = star % 2 == 1;
        // Pairs start opposite: even stars fade from 1 to 0 while odd ones rise from 0 to 1, each
        // over 1 s, and then both reverse.
        sprite->SetAlpha(second ? 0.0f : 1.0f);
        sprite->AddTask(new Brantle::RepeatingTask(new Brantle::AlphaTask(second ? 1.0f : 0.0f, 1.0f),
                                                   new Brantle::AlphaTask(second ? 0.0f : 1.0f, 1.0f)));
    }
}

} // namespace Quillbeck
