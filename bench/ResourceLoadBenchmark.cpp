// The loading screen's work: the worker thread loading the four start-up
// groups of data/ ("resources-generic", "Sounds", "WildResources", "Game")
// through the resource manager, next to decoding the same image and sound
// files directly with libpng and libvorbisfile, in the same run.
//
// The reference decodes every PNG the groups name whole and every Ogg effect
// whole (as the sample sounds are); streamed sounds are only opened, as the
// engine only reads them into memory at load. The ratio is our load time
// over the reference's, best of several rounds each.
#include "Foundation/SpriteTypeResourceFactory.h"

#include "Audio/BASSRandomSoundResourceFactory.h"
#include "Audio/BASSSoundManager.h"
#include "Audio/BASSSoundResourceFactory.h"
#include "Audio/SoundListResourceFactory.h"
#include "Base/TextConversion.h"
#include "Framework/Controls/LayoutResourceFactory.h"
#include "Graphics/FilmStripResourceFactory.h"
#include "Graphics/FontResourceFactory.h"
#include "Graphics/ImageListResourceFactory.h"
#include "Graphics/ImageResourceFactory.h"
#include "Graphics/TrueTypeFontResourceFactory.h"
#include "Platform/FileSystem.h"
#include "Resources/ResourceLoadThread.h"
#include "Resources/ResourceManager.h"
#include "Resources/ValueResourceFactories.h"

#include <png.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// Each side's time is the best of this many rounds.
constexpr int kRounds = 5;
const std::filesystem::path Data = std::filesystem::path(QUILLBECK_SOURCE_DIR) / "data";
// Group names are used both to find each group's XML file and to start and unload the worker's
// load.
const wchar_t* const Groups[] = {L"resources-generic", L"Sounds", L"WildResources", L"Game"};

// Only differences between two calls are used, so the steady clock's epoch never matters.
double Now()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Files sorted by how the reference treats them: images and samples are decoded whole, while
// streams are only opened.
struct Reference
{
    std::vector<std::filesystem::path> images;
    std::vector<std::filesystem::path> samples;
    std::vector<std::filesystem::path> streams;
};

// Every file of data/ by its bare name.
std::map<std::string, std::filesystem::path> IndexData()
{
    // Files with the same bare name overwrite each other, so only the last one the iterator visits
    // stays in the index.
    std::map<std::string, std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Data))
        if (entry.is_regular_file())
            files[entry.path().filename().string()] = entry.path();
    return files;
}

// The image and sound files the groups name.
Reference CollectFiles()
{
    const auto files = IndexData();
    Reference reference;
    // Group 1 is the tag kind, group 2 the bare source name and group 3 the attributes after src.
    // For example, <sound src="click" streaming="true"> gives sound, click and a tail holding
    // streaming="true"; a streaming attribute written before src is not seen.
    const std::regex source("<(image|sound)\\b[^>]*\\bsrc=\"([^\"]+)\"([^>]*)>");
    for (const wchar_t* group : Groups)
    {
        std::ifstream in(Data / (Brantle::ToUtf8(group) + ".xml"));
        std::stringstream text;
        text << in.rdbuf();
        const std::string xml = text.str();
        for (std::sregex_iterator it(xml.begin(), xml.end(), source), end; it != end; ++it)
        {
            const bool image = (*it)[1] == "image";
            // The extension comes from the tag kind. A name with no file in the index is skipped,
            // and a file named twice is counted twice.
            const auto found = files.find((*it)[2].str() + (image ? ".png" : ".ogg"));
            if (found == files.end())
                continue;
            if (image)
                reference.images.push_back(found->second);
            else if ((*it)[3].str().find("streaming=\"true\"") != std::string::npos)
                reference.streams.push_back(found->second);
            else
                reference.samples.push_back(found->second);
        }
    }
    return reference;
}

std::size_t DecodePng(const std::filesystem::path& path)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    // An unreadable file adds nothing to the byte total.
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        return 0;
    image.format = PNG_FORMAT_BGRA;
    // BGRA takes four bytes per pixel, so a 100 x 50 picture needs a 20000-byte buffer.
    std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
    png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr);
    return pixels.size();
}

std::size_t DecodeOgg(const std::filesystem::path& path, bool whole)
{
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0)
        return 0;
    std::size_t bytes = 0;
    // Streams skip the read loop, so they add zero bytes and cost only the open and header parse.
    if (whole)
    {
        char buffer[16384];
        int section = 0;
        long got = 0;
        // The arguments ask for little-endian, 16-bit, signed PCM. The call returns the bytes
        // decoded, which is 0 at the end or negative on error, and either ends the loop.
        while ((got = ov_read(&file, buffer, sizeof buffer, 0, 2, 1, &section)) > 0)
            bytes += static_cast<std::size_t>(got);
    }
    ov_clear(&file);
    return bytes;
}

double TimeReference(const Reference& reference, std::size_t& bytes)
{
    const double start = Now();
    // The total is reset each round, so it ends as the last round's count.
    bytes = 0;
    for (const auto& path : reference.images)
        bytes += DecodePng(path);
    for (const auto& path : reference.samples)
        bytes += DecodeOgg(path, true);
    for (const auto& path : reference.streams)
        bytes += DecodeOgg(path, false);
    return Now() - start;
}

double TimeWorker()
{
    Brantle::ResourceLoadThread loader;
    const double start = Now();
    // The flag is true only for the last group, Game. Join blocks until the worker is done, so the
    // time includes starting the thread.
    loader.Start({{Groups[0], false}, {Groups[1], false}, {Groups[2], false}, {Groups[3], true}});
    loader.Join();
    const double seconds = Now() - start;
    // A failed load still returns its time and is reported only on stderr.
    if (loader.HasFailed())
        std::fprintf(stderr, "load failed: %s\n", loader.GetErrorText().c_str());
    // Unloading every group makes the next round load from scratch instead of finding the
    // resources still held.
    for (const wchar_t* group : Groups)
        Brantle::ResourceManager::Instance()->Unload(group);
    return seconds;
}
} // namespace

int main()
{
    Brantle::Platform::FileSystemRoots roots;
    roots.executableFolder = Brantle::FromUtf8(Data.string());
    const std::filesystem::path user = std::filesystem::temp_directory_path() / "quillbeck-bench-user";
    std::filesystem::create_directories(user);
    // Shared and user data go to a scratch folder under the temp directory, which is created here
    // and removed at the end.
    roots.sharedDataFolder = roots.userDataFolder = Brantle::FromUtf8(user.string());
    Brantle::Platform::FileSystem files(roots);
    files.Init();

    // The sound manager starts without output before the sound factories are registered.
    Brantle::BASSSoundManager::InitWithoutOutput();
    Brantle::ResourceManager* manager = Brantle::ResourceManager::Instance();
    manager->SetFileSystem(&files);
    // Every factory is registered before the first load, so each tag kind the groups use has a
    // loader.
    manager->RegisterFactory(L"image", new Brantle::Graphics::ImageResourceFactory);
    manager->RegisterFactory(L"imagelist", new Brantle::Graphics::ImageListResourceFactory);
    manager->RegisterFactory(L"filmstrip", new Brantle::Graphics::FilmStripResourceFactory);
    manager->RegisterFactory(L"layout", new Brantle::LayoutResourceFactory);
    manager->RegisterFactory(L"font", new Brantle::Graphics::FontResourceFactory);
    manager->RegisterFactory(L"truetype", new Brantle::Graphics::TrueTypeFontResourceFactory);
    manager->RegisterFactory(L"soundlist", new Brantle::SoundListResourceFactory);
    Brantle::RegisterValueResourceFactories(*manager);
    Quillbeck::RegisterSpriteTypeResourceFactory(*manager);
    manager->RegisterFactory(L"sound", new Brantle::BASSSoundResourceFactory);
    manager->RegisterFactory(L"randomsound", new Brantle::BASSRandomSoundResourceFactory);

    const Reference reference = CollectFiles();
    // Starting high lets the first round's times replace these.
    double ours = 1e9;
    double theirs = 1e9;
    std::size_t bytes = 0;
    for (int round = 0; round < kRounds; ++round)
    {
        // Each round runs the worker first and then the reference.
        ours = std::min(ours, TimeWorker());
        theirs = std::min(theirs, TimeReference(reference, bytes));
    }
    std::printf(
        "Start-up groups: %zu images, %zu sampled sounds, %zu streamed sounds (%.1f MB decoded by the "
        "reference)\n",
        reference.images.size(), reference.samples.size(), reference.streams.size(), bytes / 1e6);
    // A ratio above 1 means the worker is slower; for example, 120 ms against 80 ms prints 1.50.
    std::printf("worker load %.1f ms, libpng + libvorbisfile %.1f ms, ratio %.2f\n", ours * 1e3, theirs * 1e3,
                ours / theirs);
    // The resource manager is torn down before the sound manager is shut down.
    Brantle::ResourceManager::Destroy();
    Brantle::BASSSoundManager::Shutdown();
    std::filesystem::remove_all(user);
    return 0;
}
