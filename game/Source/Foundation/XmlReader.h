// Reads one XML document of the game's data (text table, game settings, level
// files, per-profile XML records) whole and answers questions about its nodes.
// Every problem, malformed XML or a missing or wrong value, is a
// FileReadException naming the file and, where a node is concerned, its line.
//
// Parsing is local and literal: no network access, no DTD loading, no entity
// substitution, no XInclude. Whitespace-only text between elements is dropped.
// Files larger than MaxFileSize are refused.
//
// Nodes are libxml++ nodes of this reader's document; they stay valid as long
// as the reader. An "XPath" is evaluated with the given node as its context,
// so "textElement" finds the node's children of that name and "GameTips/tip"
// its grandchildren.
//
// UI thread (or one reader per thread); readers share only SetFileSystem.
#pragma once

#include "Platform/FileSpec.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace xmlpp
{
class DomParser;
class Node;
} // namespace xmlpp

namespace Brantle
{
class IFileSystem;
class IStream;
} // namespace Brantle

namespace Quillbeck
{
class XmlReader
{
public:
    static constexpr std::uint32_t MaxFileSize = 16u * 1024u * 1024u;

    // Parses what stream holds; name is the file named in errors. The caller
    // keeps the stream. Throws FileReadException.
    XmlReader(Brantle::IStream* stream, const std::wstring& name);
    // Opens spec (an existing file) through the file system and parses it; the
    // file named in errors is spec's name without extension. Throws
    // FileOpenException ("XmlReader requires a filename", "file doesn't
    // exist") or FileReadException.
    explicit XmlReader(const Brantle::FileSpec& spec);
    // The FileSpec form with (kind, name, extension); the file named in errors
    // is name + extension.
    XmlReader(const std::wstring& name, const std::wstring& extension, int kind);
    ~XmlReader();
    XmlReader(const XmlReader&) = delete;
    XmlReader& operator=(const XmlReader&) = delete;

    // The root element (as a node, so that callers need no libxml++ header).
    xmlpp::Node* GetRootNode() const;

    // The one node xpath finds; none or several throw.
    xmlpp::Node* GetRequiredChild(const xmlpp::Node* node, const std::string& xpath) const;
    // Every node xpath finds, in document order.
    std::vector<xmlpp::Node*> FindNodes(const xmlpp::Node* node, const std::string& xpath) const;
    // FindNodes, throwing when the count is below min / above max.
    std::vector<xmlpp::Node*> FindNodesAtLeast(const xmlpp::Node* node, const std::string& xpath,
                                               unsigned min) const;
    std::vector<xmlpp::Node*> FindNodesAtMost(const xmlpp::Node* node, const std::string& xpath,
                                              unsigned max) const;
    std::vector<xmlpp::Node*> FindNodesInRange(const xmlpp::Node* node, const std::string& xpath,
                                               unsigned min, unsigned max) const;

    // The content (UTF-8) of the node's first text child; empty when the node is
    // not an element or has none.
    std::string GetNodeText(const xmlpp::Node* node) const;
    std::wstring GetNodeWideText(const xmlpp::Node* node) const;

    // The attribute's value (UTF-8) and *found = true. A missing attribute (or a
    // node that is not an element) gives "" and *found = false when optional,
    // and throws otherwise. found may be null.
    std::string GetAttributeString(const xmlpp::Node* node, const std::string& name, bool optional,
                                   bool* found) const;
    // The attribute converted strictly (see XmlLexical.h) for T = bool, int,
    // float; 0 / false when not found. A text that does not convert throws.
    template <class T>
    T GetAttribute(const xmlpp::Node* node, const std::string& name, bool optional, bool* found) const;
    // As GetAttribute for T = int, float; a value found below min throws.
    template <class T>
    T GetAttributeMin(const xmlpp::Node* node, const std::string& name, T min, bool optional,
                      bool* found) const;
    // As GetAttribute for T = int, float; a value found outside [min, max] throws.
    template <class T>
    T GetAttributeInRange(const xmlpp::Node* node, const std::string& name, T min, T max, bool optional,
                          bool* found) const;

    // The same with the attribute required.
    std::string GetRequiredAttributeString(const xmlpp::Node* node, const std::string& name) const
    {
        return GetAttributeString(node, name, false, nullptr);
    }
    template <class T> T GetRequiredAttribute(const xmlpp::Node* node, const std::string& name) const
    {
        return GetAttribute<T>(node, name, false, nullptr);
    }
    template <class T>
    T GetRequiredAttributeMin(const xmlpp::Node* node, const std::string& name, T min) const
    {
        return GetAttributeMin<T>(node, name, min, false, nullptr);
    }
    template <class T>
    T GetRequiredAttributeInRange(const xmlpp::Node* node, const std::string& name, T min, T max) const
    {
        return GetAttributeInRange<T>(node, name, min, max, false, nullptr);
    }

    // Throws the FileReadException of this file at node's line (no line for a
    // null node) with detail: for checks of the loaders built on the reader.
    [[noreturn]] void Fail(const xmlpp::Node* node, const std::string& detail) const;

    // The file named in errors, as UTF-8 of at most 1,024 bytes.
    std::string GetFileName() const;

    // UTF-8 to wide text. Characters above U+10FFFF and encoded surrogates
    // become U+FFFD; a malformed or cut sequence ends the text there.
    static std::wstring ToWideString(const std::string& text);

    // The file system the FileSpec forms open files through; null (the
    // default) means the application's. For tests and tools.
    static void SetFileSystem(Brantle::IFileSystem* fileSystem);
    static Brantle::IFileSystem* GetFileSystem();

private:
    void Open(Brantle::FileSpec spec);
    void Parse(Brantle::IStream* stream);
    std::unique_ptr<xmlpp::DomParser> m_parser;
    std::wstring m_fileName;
};

template <> bool XmlReader::GetAttribute<bool>(const xmlpp::Node*, const std::string&, bool, bool*) const;
template <> int XmlReader::GetAttribute<int>(const xmlpp::Node*, const std::string&, bool, bool*) const;
template <> float XmlReader::GetAttribute<float>(const xmlpp::Node*, const std::string&, bool, bool*) const;

// GetAttributeMin and GetAttributeInRange are instantiated for int and float in XmlReader.cpp.
} // namespace Quillbeck
