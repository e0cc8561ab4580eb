// Sound resources: which file and kind of data a sound element resolves to,
// random variants, refused data, loading without an audio device, whole-file
// reads, and the engine's plain sounds and sound lists.
#include "Audio/BASSSoundManagerException.h"
#include "Audio/MusicSoundFileData.h"
#include "Audio/SampleSoundFileData.h"
#include "Audio/Sound.h"
#include "Audio/SoundDataLoader.h"
#include "Audio/SoundList.h"
#include "Audio/SoundListResourceFactory.h"
#include "Audio/SoundResourceFactory.h"
#include "Audio/SoundType.h"
#include "Audio/StreamSoundFileData.h"
#include "SoundTestSupport.h"

#include "Base/Log.h"
#include "Platform/FileSpec.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

using namespace SoundTest;
using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace
{
enum class Kind
{
    None,
    Sample,
    Stream,
    Music
};

// dynamic_cast of a null pointer gives null, so a missing variant reads as None.
Kind KindOf(const SoundFileData* data)
{
    if (dynamic_cast<const SampleSoundFileData*>(data))
        return Kind::Sample;
    if (dynamic_cast<const StreamSoundFileData*>(data))
        return Kind::Stream;
    if (dynamic_cast<const MusicSoundFileData*>(data))
        return Kind::Music;
    return Kind::None;
}

// Bytes no decoder accepts; a file holding them makes loading throw if it is ever chosen.
const char* const NotASound = "this is not a sound file";

class SoundResourcesTest : public SoundFixture
{
};

// Each src names a file without its extension: .ogg is tried before .wav, and .aif before tracker
// modules, and the losing file would throw if chosen. type is matched exactly, so "Music" falls
// back to effect. Modules load as Music data even with streaming set, and volume defaults to 100.
TEST_F(SoundResourcesTest, ASoundNameResolvesToItsFileKindAndType)
{
    StartWithoutOutput();
    // Files that must not be chosen hold no sound: loading them would throw.
    AddFile(L"Click.ogg", AsString(TestSounds::Encode(TestSounds::kOggVorbis, 44100, 1,
                                                      TestSounds::Sine(440, 0.1, 44100, 1, 0.5f))));
    AddFile(L"Click.wav", NotASound);
    AddFile(L"Boing.aif", ToneWav(0.05, TestSounds::kAiff16));
    AddFile(L"Boing.mod", NotASound);
    AddFile(L"Voice.mp3", AsString(TestSounds::Encode(TestSounds::kMp3, 44100, 1,
                                                      TestSounds::Sine(440, 0.2, 44100, 1, 0.5f))));
    AddFile(L"Tune.xm", AsString(TestSounds::TrackerModule(4)));
    LoadGroup(L"Sounds", R"(
        <sound name="Click" src="Click"/>
        <sound name="Boing" src="Boing" type="ambient" volume="60"/>
        <sound name="VoiceSample" src="Voice" type="music"/>
        <sound name="VoiceStream" src="Voice" streaming="true" type="Music"/>
        <sound name="Tune" src="Tune" streaming="true" type="effect"/>
        <sound name="Missing" src="NoSuchFile"/>
        <sound name="NoSource"/>)");

    struct Case
    {
        const char* name;
        Kind kind;
        int type;
        float volume;
    };
    const Case cases[] = {
        {"Click", Kind::Sample, SoundTypeEffect, 100.0f}, // .ogg before .wav
        {"Boing", Kind::Sample, SoundTypeAmbient, 60.0f}, // .aif before the modules
        {"VoiceSample", Kind::Sample, SoundTypeMusic, 100.0f},
        {"VoiceStream", Kind::Stream, SoundTypeEffect, 100.0f}, // "Music" is not "music"
        {"Tune", Kind::Music, SoundTypeEffect, 100.0f},         // modules ignore "streaming"
    };
    for (const Case& c : cases)
    {
        BASSSound* sound = SoundNamed(c.name);
        ASSERT_NE(sound, nullptr) << c.name;
        ASSERT_EQ(sound->GetVariantCount(), 1u) << c.name;
        EXPECT_EQ(KindOf(sound->GetVariant(0)), c.kind) << c.name;
        EXPECT_EQ(sound->GetType(), c.type) << c.name;
        EXPECT_EQ(sound->GetVolume(), c.volume) << c.name;
    }
    // A missing file and a missing src still make a resource, but one that holds no sound.
    for (const char* name : {"Missing", "NoSource"})
    {
        ASSERT_NE(FindDescriptor<BASSSound>(name), nullptr) << "the resource exists: " << name;
        EXPECT_EQ(SoundNamed(name), nullptr) << name;
    }
}

// Children of randomsound become variants only when they are <sound> elements, inside a <group>
// too, whose file exists. StepA and the nested StepB count, while StepMissing and <Sound> do not,
// giving 2. Type and volume come from the parent, a child's name makes no resource, and a random
// sound left with no variant holds nothing.
TEST_F(SoundResourcesTest, ARandomSoundHasOneVariantPerLoadedChild)
{
    StartWithoutOutput();
    AddFile(L"StepA.wav", ToneWav(0.05));
    AddFile(L"StepB.wav", ToneWav(0.05));
    LoadGroup(L"Sounds", R"(
        <randomsound name="Steps" type="ambient" volume="70">
            <sound src="StepA" type="music" volume="5"/>
            <sound src="StepMissing"/>
            <group><sound src="StepB" streaming="true" name="NotAResource"/></group>
            <Sound src="StepA"/>
        </randomsound>
        <randomsound name="Silent"><sound src="StepMissing"/></randomsound>
        <sound name="After" src="StepA"/>)");

    BASSSound* steps = SoundNamed("Steps");
    ASSERT_NE(steps, nullptr);
    ASSERT_EQ(steps->GetVariantCount(), 2u);
    EXPECT_EQ(steps->GetType(), SoundTypeAmbient) << "the children's own type is not read";
    EXPECT_EQ(steps->GetVolume(), 70.0f);
    EXPECT_EQ(KindOf(steps->GetVariant(0)), Kind::Sample);
    EXPECT_EQ(KindOf(steps->GetVariant(1)), Kind::Stream);
    EXPECT_EQ(FindDescriptor<BASSSound>("NotAResource"), nullptr) << "children are not resources";
    EXPECT_EQ(SoundNamed("Silent"), nullptr);
    EXPECT_NE(SoundNamed("After"), nullptr) << "the parser was left after the random sound";

    // The stream variant always gives its one channel; sample plays get new ones.
    AudioHandle stream = const_cast<SoundFileData*>(steps->GetVariant(1))->CreateChannel();
    int streamPicks = 0;
    const int picks = 64;
    for (int i = 0; i < picks; ++i)
        if (steps->CreateChannel() == stream)
            ++streamPicks;
    EXPECT_GT(streamPicks, 0);
    EXPECT_LT(streamPicks, picks);
}

// Each case loads its own group, Group0 to Group3, from a fresh in-memory file system holding one
// undecodable or empty file. The loader must throw with code 7 and a message naming the call and
// the file; the element and the extension choose the call: sample, stream or module.
TEST_F(SoundResourcesTest, RefusedDataRaisesAnErrorNamingTheFile)
{
    StartWithoutOutput();
    struct Case
    {
        const wchar_t* file;
        const char* element;
        const char* message;
    };
    const Case cases[] = {
        {L"Broken.wav", R"(<sound name="S" src="Broken"/>)", "(7) BASS_SampleLoad failed: \"Broken.wav\""},
        {L"Broken.ogg", R"(<sound name="S" src="Broken" streaming="true"/>)",
         "(7) BASS_StreamCreateFile failed: \"Broken.ogg\""},
        {L"Broken.it", R"(<randomsound name="S"><sound src="Broken"/></randomsound>)",
         "(7) BASS_MusicLoad failed: \"Broken.it\""},
        {L"Empty.wav", R"(<sound name="S" src="Empty"/>)", "(7) BASS_SampleLoad failed: \"Empty.wav\""},
    };
    int group = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.message);
        Testing::MemoryFileSystem files;
        files.AddFile(c.file, std::wstring(c.file).starts_with(L"Empty") ? "" : NotASound);
        const std::wstring name = L"Group" + std::to_wstring(group++);
        files.AddFile(name + L".xml", std::string("<resources>") + c.element + "</resources>");
        ResourceManager::Instance()->SetFileSystem(&files);
        try
        {
            ResourceManager::Instance()->Load(name.c_str(), nullptr);
            // Reached only if the load did not throw.
            ADD_FAILURE() << "loaded";
        }
        catch (const BASSSoundManagerException& error)
        {
            EXPECT_THAT(error.what(), StartsWith(c.message));
            EXPECT_EQ(error.GetCode(), 7);
        }
        // Puts the fixture's file system back before the next case.
        ResourceManager::Instance()->SetFileSystem(&m_files);
    }
}

// Without StartWithoutOutput the manager is not initialised. Every sound, random or not, still
// gets a descriptor with no data, a child still makes no resource, and playing fails.
TEST_F(SoundResourcesTest, WithoutAnAudioDeviceNothingIsLoaded)
{
    ASSERT_FALSE(BASSSoundManager::IsInitialised());
    AddFile(L"Tone.wav", ToneWav(0.05));
    LoadGroup(L"Sounds", R"(
        <sound name="Tone" src="Tone"/>
        <randomsound name="Random"><sound name="Child" src="Tone"/></randomsound>
        <sound name="After" src="Tone"/>)");
    for (const char* name : {"Tone", "Random", "After"})
    {
        EXPECT_NE(FindDescriptor<BASSSound>(name), nullptr) << name;
        EXPECT_EQ(SoundNamed(name), nullptr) << name;
    }
    EXPECT_EQ(FindDescriptor<BASSSound>("Child"), nullptr);
    EXPECT_EQ(BASSSoundManager::PlaySound("Tone", 1, 1.0f), BASSSoundManager::NoChannel);
}

// One file whose stream claims a size and may stop delivering early.
class OneFileSystem : public IFileSystem
{
public:
    // A stream whose GetSize reports m_claimedSize instead of the length of its data.
    class Stream : public Testing::MemoryStream
    {
    public:
        Stream(std::string data, Options options, std::uint32_t claimedSize)
            : MemoryStream(std::move(data), options), m_claimedSize(claimedSize)
        {
        }
        std::uint32_t GetSize() override { return m_claimedSize; }

    private:
        std::uint32_t m_claimedSize;
    };

    // Builds the stream for every Open; each case sets it, and a null result makes Open fail.
    std::function<IStream*()> open;

    void Init() override {}
    void Shutdown() override {}
    IStream* Open(FileSpec&, int, int) override { return open(); }
    void Close(IStream* stream) override { delete stream; }
    // Every name is found, so the loader always reaches Open.
    bool Find(FileSpec&) override { return true; }
};

// A stream stalling at byte 600 of a claimed 1,000 leaves exactly 600 bytes. A claimed size one
// above MaxSoundFileBytes is refused with a log line naming the file and leaves the buffer empty,
// although it held 600 bytes. An Open that gives null fails.
TEST_F(SoundResourcesTest, WholeFileReadsKeepTheCountReadAndAreCapped)
{
    OneFileSystem files;
    ResourceManager::Instance()->SetFileSystem(&files);
    FileSpec spec(L"Tone", L".wav");
    std::vector<std::uint8_t> data;

    Testing::MemoryStream::Options stalling;
    stalling.stallAt = 600;
    files.open = [&] { return new OneFileSystem::Stream(std::string(1000, 'x'), stalling, 1000); };
    ASSERT_TRUE(LoadFileToMemory(spec, data));
    EXPECT_EQ(data.size(), 600u) << "only what was read";

    files.open = [] { return new OneFileSystem::Stream("x", {}, MaxSoundFileBytes + 1); };
    Brantle::Log::Capture log;
    EXPECT_FALSE(LoadFileToMemory(spec, data));
    EXPECT_TRUE(data.empty());
    EXPECT_TRUE(log.Contains("Tone.wav\" is larger than")) << log.Text();

    files.open = [] { return nullptr; };
    EXPECT_FALSE(LoadFileToMemory(spec, data));
    ResourceManager::Instance()->SetFileSystem(&m_files);
}

// The engine's own "sound" factory keeps the raw file bytes, with a format taken from the
// extension, again .ogg before .wav. A file that does not exist gives a Sound with FormatNone and
// size 0, not a null.
TEST_F(SoundResourcesTest, EngineSoundsAndSoundListsReferToEngineSoundsOnly)
{
    ResourceManager* manager = ResourceManager::Instance();
    manager->RegisterFactory(L"sound", new SoundResourceFactory());
    manager->RegisterFactory(L"soundlist", new SoundListResourceFactory());
    AddFile(L"Click.ogg", "ogg bytes");
    AddFile(L"Click.wav", "wav bytes");
    AddFile(L"Beep.wav", "beep");
    LoadGroup(L"Engine", R"(
        <sound name="Click" src="Click" type="music" volume="40"/>
        <sound name="Beep" src="Beep"/>
        <sound name="Nothing" src="Nothing"/>)");
    struct Case
    {
        const char* name;
        int format;
        const char* data;
        int type;
        float volume;
    };
    for (const Case& c : {Case{"Click", Sound::FormatOgg, "ogg bytes", SoundTypeMusic, 40.0f},
                          Case{"Beep", Sound::FormatWav, "beep", SoundTypeEffect, 100.0f},
                          Case{"Nothing", Sound::FormatNone, "", SoundTypeEffect, 100.0f}})
    {
        Sound* sound = FindSoundDescriptor(c.name)->Get();
        ASSERT_NE(sound, nullptr) << c.name;
        EXPECT_EQ(sound->GetFormat(), c.format) << c.name;
        EXPECT_EQ(AsString(sound->GetData()), c.data) << c.name;
        EXPECT_EQ(sound->GetSize(), static_cast<int>(std::string(c.data).size()));
        EXPECT_EQ(sound->GetType(), c.type) << c.name;
        EXPECT_EQ(sound->GetVolume(), c.volume) << c.name;
    }

    // The game's factory takes "sound" over; its sounds are not engine Sounds.
    StartWithoutOutput();
    // Replacing the "sound" factory makes later <sound> elements game sounds, which a soundlist
    // cannot use. Of the four entries, Hot is taken over by the later Beep, and Down names a game
    // sound while Snap names an unloaded one, so Find gives null for both; three events are
    // counted.
    manager->RegisterFactory(L"sound", new BASSSoundResourceFactory());
    AddFile(L"Game.wav", ToneWav(0.05));
    LoadGroup(L"Game", R"(
        <sound name="GameSound" src="Game"/>
        <soundlist name="Controls">
            <sound event="Hot" src="Click"/>
            <sound event="Down" src="GameSound"/>
            <sound event="Snap" src="NotLoaded"/>
            <sound event="Hot" src="Beep"/>
        </soundlist>
        <sound name="After" src="Game"/>)");
    EXPECT_NE(SoundNamed("GameSound"), nullptr);
    SoundList* list = FindSoundListDescriptor("Controls")->Get();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetCount(), 3u);
    EXPECT_EQ(list->Find("Hot"), FindSoundDescriptor("Beep")->Get()) << "a later entry replaces";
    EXPECT_EQ(list->Find("Down"), nullptr);
    EXPECT_EQ(list->Find("Snap"), nullptr);
    EXPECT_EQ(list->Find("Other"), nullptr);
    list->Play("Hot"); // the generic player is silent
    // An unknown list name still yields a descriptor, which the test dereferences, and its Get
    // gives null.
    EXPECT_EQ(FindSoundListDescriptor("NoSuchList")->Get(), nullptr);
    EXPECT_NE(SoundNamed("After"), nullptr) << "the parser was left after the list";
}
} // namespace
