// Fixtures of the sprite tests: image lists built in memory, tiny PNG files
// written here (stored, uncompressed deflate blocks, so no encoder is needed)
// and a resource group in an in-memory file system.
#pragma once

#include "Foundation/SpriteTypeResourceFactory.h"
#include "Graphics/Image.h"
#include "Graphics/ImageList.h"
#include "Graphics/ImageListResourceFactory.h"
#include "Resources/ResourceManager.h"
#include "Resources/ValueResourceFactories.h"
#include "Support/MemoryFileSystem.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace GameTest
{
// An image list of blank images of the given sizes, in order.
inline std::unique_ptr<Brantle::Graphics::ImageList>
MakeImageList(std::initializer_list<std::pair<int, int>> sizes)
{
    auto list = std::make_unique<Brantle::Graphics::ImageList>();
    for (const auto& [width, height] : sizes)
        list->AddImage(std::make_unique<Brantle::Graphics::Image>("", width, height));
    return list;
}

// The bytes of a PNG file of width x height pixels of one RGBA colour.
inline std::string MakePng(int width, int height, std::uint32_t rgba = 0xFF8040FFu)
{
    auto crc32 = [](const std::string& bytes)
    {
        std::uint32_t crc = 0xFFFFFFFFu;
        for (const unsigned char byte : bytes)
        {
            crc ^= byte;
            for (int bit = 0; bit < 8; ++bit)
                crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
        return crc ^ 0xFFFFFFFFu;
    };
    auto be32 = [](std::uint32_t value)
    {
        std::string bytes;
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes += static_cast<char>((value >> shift) & 0xFF);
        return bytes;
    };
    auto chunk = [&](const char* type, const std::string& data)
    { return be32(static_cast<std::uint32_t>(data.size())) + type + data + be32(crc32(type + data)); };

    std::string raw;
    for (int y = 0; y < height; ++y)
    {
        raw += '\0'; // filter: none
        for (int x = 0; x < width; ++x)
            raw += be32(rgba);
    }
    std::string zlib("\x78\x01", 2);
    for (std::size_t offset = 0; offset < raw.size() || offset == 0; offset += 65535)
    {
        const std::size_t length = std::min<std::size_t>(65535, raw.size() - offset);
        const bool last = offset + length >= raw.size();
        zlib += static_cast<char>(last ? 1 : 0);
        zlib += static_cast<char>(length & 0xFF);
        zlib += static_cast<char>(length >> 8);
        zlib += static_cast<char>(~length & 0xFF);
        zlib += static_cast<char>((~length >> 8) & 0xFF);
        zlib += raw.substr(offset, length);
        if (last)
            break;
    }
    std::uint32_t a = 1, b = 0;
    for (const unsigned char byte : raw)
    {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    zlib += be32((b << 16) | a);

    const std::string header = be32(static_cast<std::uint32_t>(width)) +
                               be32(static_cast<std::uint32_t>(height)) +
                               std::string("\x08\x06\x00\x00\x00", 5); // 8 bits, RGBA
    return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", zlib) +
           chunk("IEND", std::string());
}

// The process-wide resource manager over an in-memory file system with the
// factories of image lists, values and sprite types, and the PNG files
// frame0 .. frame3 of 8 x 4, 9 x 5, 10 x 6 and 11 x 7 pixels. Groups are
// wrapped in <resources>, after the image list "WalkerImages" of those four.
class SpriteResources
{
public:
    SpriteResources()
    {
        m_manager = Brantle::ResourceManager::Instance();
        m_manager->SetFileSystem(&m_files);
        m_manager->RegisterFactory(L"imagelist", new Brantle::Graphics::ImageListResourceFactory);
        Brantle::RegisterValueResourceFactories(*m_manager);
        Quillbeck::RegisterSpriteTypeResourceFactory(*m_manager);
        for (int i = 0; i < 4; ++i)
            m_files.AddFile(L"frame" + std::to_wstring(i) + L".png", MakePng(8 + i, 4 + i));
    }
    ~SpriteResources() { Brantle::ResourceManager::Destroy(); }
    SpriteResources(const SpriteResources&) = delete;
    SpriteResources& operator=(const SpriteResources&) = delete;

    void AddGroup(const std::wstring& group, const std::string& body)
    {
        m_files.AddFile(group + L".xml",
                        std::string("<resources>\n") + ImagesElement + "\n" + body + "\n</resources>\n");
    }

    Brantle::ResourceManager& Manager() { return *m_manager; }
    int GetOpenStreams() const { return m_files.GetOpenStreams(); }

private:
    static constexpr const char* ImagesElement = R"(<imagelist name="WalkerImages">
    <image src="frame0"/><image src="frame1"/><image src="frame2"/><image src="frame3"/>
  </imagelist>)";

    Brantle::Testing::MemoryFileSystem m_files;
    Brantle::ResourceManager* m_manager = nullptr;
};
} // namespace GameTest
