// Every name the game's sources write as a string literal (resources,
// layouts and their objects, sprite types and animations, sounds and music,
// text keys, movies, settings and level attributes) exists in data/. The
// sources are read as they are at test time, so a new literal is checked
// without touching this file; the few literals that name no data are listed
// below, each group with the reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{
const std::filesystem::path SourceFolder = QUILLBECK_SOURCE_DIR;

// Literals that look like names but name nothing in data/.
// clang-format off
const std::set<std::string> NotDataNames = {
    // Per-profile records (written in the user-data folder).
    "EndlessSave", "LevelData", "TutorialEventStatus",
    // Engine message names and the game's resource kind.
    "ControlEnter", "ControlLeave", "randomsound",
    // The caller named in AnimatedSpriteObject's "unknown animation" error.
    "setAnimation", "interruptAnimation", "queueAnimation",
    // Captions and rotation names of the game-definition tables.
    "ADVERT", "GIFT", "RETURNS", "STORAGE", "SUPER-SWEETS", "SWEETS", "TRIPLE-GIFT", "Rotate0", "Rotate90",
    "Rotate180", "Rotate270",
    // Objects the code builds itself and later finds by name.
    "ClockStopBox", "MistakeEraserBox", "ReturnsBox", "MistakeX", "ShiftCaption", "ShiftNumber",
    "LevelNameplate", "DepartmentNameplate", "Hourglass", "StarburstClock", "StarburstHourglass",
    "EraserSprite", "EraserStarburst", "AdSprite", "BannerAdSprite", "BoffoJumpingOut", "CareerModeAnimationSprite", "HighScoreName",
    "HighScoreScore", "OwnedLabel", "OwnedInfo", "OwnedIcon", "BuyLabel", "BuyPrice", "BuyInfo", "BuyIcon",
    "BuyButton", "BuyButtonOverlay", "Upgrade",
    // Fields of the high-score tables.
    "Name", "Score",
    // Joined to other words away from the literal (a department or a row
    // number, a face, the owner's mood, "Min"/"Max"): their whole names are
    // required where the screens and the settings reader look them up.
    "Locked", "Selected", "Unlocked", "Nav", "InstructionsPage", "InstructionsLabel", "grumpy", "quotaReached",
    "timeOver", "shiftEnding", "impatientTime", "patientTime", "requestGap", "requestTime",
    // The run record's word for an empty goodie slot.
    "None",
    // Optional: a main-menu button our win screen's layout leaves out and a
    // level setting that no level of ours uses.
    "MainMenuFail", "disableLevelWinRequestsLine",
    // A named constant that constants.txt leaves at its built-in value.
    "SURVEY_URL",
    // The main menu's logo pages: our data set links no page, so a logo
    // click opens nothing.
    "Url",
};
// clang-format on

// The movie format's tag names, the XML layer's type words and the
// exception names name no data.
bool IsFormatFile(const std::string& file)
{
    return file.rfind("Swf", 0) == 0 || file.rfind("Xml", 0) == 0 || file == "FileExceptions.cpp";
}

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool IsNameChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' || c == '-';
}

// Looks like a name: a letter or '_' first, then letters, digits, '_', '.', '-'.
bool LooksLikeName(const std::string& text)
{
    return !text.empty() && (std::isalpha(static_cast<unsigned char>(text[0])) || text[0] == '_') &&
           std::all_of(text.begin(), text.end(), IsNameChar);
}

struct Literal
{
    std::string text;
    std::string before; // the code before it on its line and the line above, comments removed
    std::string after;  // the code after it, up to 40 characters
    std::string file;
};

// The string literals of a C++ source, with a little code around each;
// comments and character literals are skipped.
std::vector<Literal> StringLiterals(const std::string& source, const std::string& file)
{
    std::vector<Literal> literals;
    std::string code;              // the source without comments and literal texts
    std::vector<std::size_t> open; // index into literals of each literal whose "after" is still short
    std::size_t i = 0;
    const auto growAfter = [&](char c)
    {
        for (std::size_t k : open)
            literals[k].after += c;
        open.erase(std::remove_if(open.begin(), open.end(),
                                  [&](std::size_t k) { return literals[k].after.size() >= 40; }),
                   open.end());
    };
    while (i < source.size())
    {
        const char c = source[i];
        if (c == '/' && i + 1 < source.size() && source[i + 1] == '/')
        {
            while (i < source.size() && source[i] != '\n')
                ++i;
        }
        else if (c == '/' && i + 1 < source.size() && source[i + 1] == '*')
        {
            const std::size_t end = source.find("*/", i + 2);
            i = end == std::string::npos ? source.size() : end + 2;
        }
        else if (c == '"' || c == '\'')
        {
            std::string text;
            ++i;
            while (i < source.size() && source[i] != c)
            {
                if (source[i] == '\\' && i + 1 < source.size())
                    text += source[i++];
                text += source[i++];
            }
            ++i;
            if (c == '"')
            {
                const std::size_t lineStart = code.rfind('\n', code.size() > 0 ? code.size() - 1 : 0);
                const std::size_t from =
                    lineStart == std::string::npos || lineStart == 0 ? 0 : code.rfind('\n', lineStart - 1);
                literals.push_back({text, code.substr(from == std::string::npos ? 0 : from), "", file});
                code += "\"\"";
                growAfter('"');
                growAfter('"');
                open.push_back(literals.size() - 1);
            }
            else
            {
                code += "' '";
                growAfter(' ');
            }
        }
        else
        {
            code += c;
            growAfter(c);
            ++i;
        }
    }
    return literals;
}

std::string TrimRight(std::string text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.pop_back();
    return text;
}

// Drops wrappers around a literal: "std::string(" and "InternedName(" before it,
// closing brackets after it.
std::string CodeBefore(std::string before)
{
    before = TrimRight(before);
    if (!before.empty() && before.back() == 'L')
        before = TrimRight(before.substr(0, before.size() - 1));
    for (bool changed = true; changed;)
    {
        changed = false;
        for (const char* wrapper : {"(", "std::string", "std::wstring"})
        {
            const std::string w = wrapper;
            if (before.size() >= w.size() && before.compare(before.size() - w.size(), w.size(), w) == 0)
            {
                before = TrimRight(before.substr(0, before.size() - w.size()));
                changed = true;
            }
        }
    }
    return before;
}

bool JoinedAfter(const std::string& after)
{
    std::size_t k = after.find_first_not_of(" \t\n)");
    return k != std::string::npos && after[k] == '+' && (k + 1 >= after.size() || after[k + 1] != '=');
}

bool EndsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The names that data/ holds.
struct DataNames
{
    std::set<std::string> all; // file names and stems, XML element and attribute names and values, constants
    std::set<std::string> sounds;  // the "Sounds" group's resources
    std::set<std::string> sprites; // sprite types
    std::set<std::string> texts;   // text table keys
};

void AddValue(DataNames& names, const std::string& value)
{
    names.all.insert(value);
    std::string part;
    for (char c : value + ",")
    {
        if (c == ',' || c == ' ')
        {
            if (!part.empty())
                names.all.insert(part);
            part.clear();
        }
        else
            part += c;
    }
}

// A small scan of an XML file's tags: element names, attribute names and values.
void AddXml(DataNames& names, const std::string& xml, const std::string& group)
{
    std::size_t i = 0;
    while ((i = xml.find('<', i)) != std::string::npos)
    {
        if (xml.compare(i, 4, "<!--") == 0)
        {
            i = xml.find("-->", i);
            continue;
        }
        ++i;
        if (i >= xml.size() || xml[i] == '/' || xml[i] == '?' || xml[i] == '!')
            continue;
        std::size_t end = i;
        while (end < xml.size() && !std::isspace(static_cast<unsigned char>(xml[end])) && xml[end] != '>' &&
               xml[end] != '/')
            ++end;
        const std::string tag = xml.substr(i, end - i);
        names.all.insert(tag);
        const std::size_t close = xml.find('>', end);
        std::size_t k = end;
        while (k < close)
        {
            const std::size_t equals = xml.find('=', k);
            if (equals == std::string::npos || equals > close)
                break;
            std::size_t nameStart = xml.find_last_of(" \t\r\n", equals - 1) + 1;
            const std::string attribute = TrimRight(xml.substr(nameStart, equals - nameStart));
            const char quote = xml[equals + 1];
            const std::size_t valueEnd = xml.find(quote, equals + 2);
            const std::string value = xml.substr(equals + 2, valueEnd - equals - 2);
            names.all.insert(attribute);
            AddValue(names, value);
            if (attribute == "name" && group == "Sounds")
                names.sounds.insert(value);
            if (attribute == "name" && tag == "spritetype")
                names.sprites.insert(value);
            if (attribute == "id" && tag == "textElement")
                names.texts.insert(value);
            k = valueEnd + 1;
        }
        i = close;
    }
}

DataNames ReadDataNames()
{
    DataNames names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SourceFolder / "data"))
    {
        if (!entry.is_regular_file())
            continue;
        names.all.insert(entry.path().filename().string());
        names.all.insert(entry.path().stem().string());
        if (entry.path().extension() == ".xml")
            AddXml(names, ReadFile(entry.path()), entry.path().stem().string());
    }
    std::istringstream constants(ReadFile(SourceFolder / "data" / "constants.txt"));
    for (std::string line; std::getline(constants, line);)
        if (const std::size_t equals = line.find('='); equals != std::string::npos && line[0] != ';')
            names.all.insert(TrimRight(line.substr(0, equals)));
    return names;
}

bool AnyStartsWith(const std::set<std::string>& names, const std::string& prefix)
{
    const auto it = names.lower_bound(prefix);
    return it != names.end() && it->compare(0, prefix.size(), prefix) == 0;
}

bool AnyEndsWith(const std::set<std::string>& names, const std::string& suffix)
{
    return std::any_of(names.begin(), names.end(), [&](const std::string& n) { return EndsWith(n, suffix); });
}

bool AnyContains(const std::set<std::string>& names, const std::string& part)
{
    return std::any_of(names.begin(), names.end(),
                       [&](const std::string& n) { return n.find(part) != std::string::npos; });
}

bool IsTextKey(const std::string& name)
{
    for (const char* prefix : {"gametext.", "mainmenutext.", "loadingtext.", "creditstext.", "scorestext.",
                               "gameintrotext.", "nameplate."})
        if (name.rfind(prefix, 0) == 0)
            return true;
    return false;
}

// The class names of the engine and the game: objects built in code are
// often named after their class.
std::set<std::string> ClassNames()
{
    std::set<std::string> classes;
    for (const char* folder : {"engine/Source", "game/Source"})
        for (const auto& entry : std::filesystem::recursive_directory_iterator(SourceFolder / folder))
            if (entry.path().extension() == ".h")
                classes.insert(entry.path().stem().string());
    return classes;
}

TEST(DataNamesTest, EveryNameInTheSourcesIsInTheData)
{
    const DataNames data = ReadDataNames();
    ASSERT_GT(data.sounds.size(), 20u);
    ASSERT_GT(data.sprites.size(), 20u);
    ASSERT_GT(data.texts.size(), 100u);
    const std::set<std::string> classes = ClassNames();

    std::vector<Literal> literals;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SourceFolder / "game" / "Source"))
    {
        const std::string file = entry.path().filename().string();
        const std::string extension = entry.path().extension().string();
        if ((extension != ".cpp" && extension != ".h") || IsFormatFile(file))
            continue;
        for (Literal& literal : StringLiterals(ReadFile(entry.path()), file))
            if (LooksLikeName(literal.text))
                literals.push_back(std::move(literal));
    }
    ASSERT_GT(literals.size(), 500u) << "too few names found in game/Source";

    // Names the code makes itself: record fields it writes, named task lists
    // and objects it builds with a name. Skipped wherever they appear.
    std::set<std::string> madeByCode;
    for (const Literal& literal : literals)
    {
        const std::string before = CodeBefore(literal.before);
        const std::string tail = before.substr(before.size() > 60 ? before.size() - 60 : 0);
        const bool written = EndsWith(before, "WriteAttribute") || EndsWith(before, "StartElement") ||
                             (EndsWith(before, ">") && tail.find("WriteAttribute<") != std::string::npos);
        std::string call = before.substr(0, before.size() - std::min<std::size_t>(before.size(), 12));
        if (EndsWith(call, "Brantle::"))
            call.resize(call.size() - 9);
        const bool named = EndsWith(before, "InternedName") && (EndsWith(CodeBefore(call), "SetNamedTask") ||
                                                                tail.find("new ") != std::string::npos);
        if (written || named)
            madeByCode.insert(literal.text);
    }

    std::map<std::string, std::string> missing; // "kind name" -> file
    for (const Literal& literal : literals)
    {
        const std::string& name = literal.text;
        if (madeByCode.count(name) || NotDataNames.count(name) || classes.count(name) ||
            EndsWith(name, "Task"))
            continue;
        const bool prefix =
            JoinedAfter(literal.after) || name.back() == '.' || name.back() == '-' || name.back() == '_';
        const bool suffix = EndsWith(CodeBefore(literal.before), "+");
        std::string kind;
        bool found = false;
        if (prefix && suffix)
            kind = "part", found = AnyContains(data.all, name);
        else if (prefix)
        {
            kind = "prefix";
            const std::set<std::string>& pool = name.rfind("SFX_", 0) == 0 || name.rfind("MUS_", 0) == 0
                                                    ? data.sounds
                                                : IsTextKey(name) ? data.texts
                                                                  : data.all;
            found = AnyStartsWith(pool, name);
        }
        else if (suffix)
            kind = "suffix",
            found = AnyEndsWith(EndsWith(name, "SpriteType") ? data.sprites : data.all, name);
        else if (name.rfind("SFX_", 0) == 0 || name.rfind("MUS_", 0) == 0)
            kind = "sound", found = data.sounds.count(name) > 0;
        else if (IsTextKey(name))
            kind = "text key", found = data.texts.count(name) > 0;
        else if (EndsWith(name, "SpriteType"))
            kind = "sprite type", found = data.sprites.count(name) > 0;
        else
            kind = "name", found = data.all.count(name) > 0;
        if (!found)
            missing[kind + " \"" + name + "\""] = literal.file;
    }
    for (const auto& [name, file] : missing)
        ADD_FAILURE() << file << ": " << name << " is not in data/";
}

// The scan itself: literals, comments and joined parts are told apart.
TEST(DataNamesTest, ScanFindsLiteralsAndTheirJoins)
{
    const std::vector<Literal> literals = StringLiterals("// \"Comment\"\n"
                                                         "Play(\"SFX_One\"); /* \"Two\" */ char c = '\"';\n"
                                                         "auto a = std::string(\"gametext.\") + key;\n"
                                                         "auto b = name + \"Images\";\n"
                                                         "auto u = L\"Wide\";\n",
                                                         "x.cpp");
    ASSERT_EQ(literals.size(), 4u);
    EXPECT_EQ(literals[0].text, "SFX_One");
    EXPECT_FALSE(JoinedAfter(literals[0].after));
    EXPECT_EQ(literals[1].text, "gametext.");
    EXPECT_TRUE(JoinedAfter(literals[1].after));
    EXPECT_EQ(literals[2].text, "Images");
    EXPECT_TRUE(EndsWith(CodeBefore(literals[2].before), "+"));
    EXPECT_EQ(literals[3].text, "Wide");
    EXPECT_TRUE(EndsWith(CodeBefore(literals[3].before), "auto u =")) << literals[3].before;
}
} // namespace
