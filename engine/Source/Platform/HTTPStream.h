// A read-only stream over the body of an HTTP GET: the engine's only network
// access (its only caller, the statistics reporter, is switched off).
//
// Rules: http and https only, also on redirects; certificates are checked; a
// connect timeout, a total timeout and a bounded number of redirects; nothing is
// cached and no cookies are kept. A response status of 400 or more is a failure,
// never a body.
#pragma once

#include "Base/IStream.h"

#include <memory>
#include <string>

namespace Brantle::Platform
{
struct HTTPOptions
{
    long connectTimeoutMilliseconds = 10000;
    long totalTimeoutMilliseconds = 30000; // the whole transfer, headers and body
    long maxRedirects = 5;
};

class HTTPStream final : public IStream
{
public:
    ~HTTPStream() override;
    HTTPStream(const HTTPStream&) = delete;
    HTTPStream& operator=(const HTTPStream&) = delete;

    // The Content-Length of the response, 0xFFFFFFFF when it states none.
    std::uint32_t GetSize() override;
    // The Content-Length, or -1 when the response states none.
    long long GetContentLength() const { return m_contentLength; }
    // True once a read returned no data or failed; stays true.
    bool IsEOF() override { return m_eof; }

    bool CanRead() const override { return true; }
    // Blocks until some of the body is there; hands out at most bytes bytes.
    // *bytesRead = 0 at the end of the body or on failure (a timeout or a lost
    // connection): both end the stream, the failure also returns false.
    bool Read(void* buffer, int bytes, int* bytesRead) override;

    // Unsupported: each throws engine_error "HTTPStream does not implement <call>.".
    bool CanReadOptimized() const override { return false; }
    bool ReadOptimized(const void** data, int size, int* bytesRead) override;
    bool CanWrite() const override { return false; }
    bool Write(const void* buffer, int bytes, int* bytesWritten) override;
    bool CanSeek() const override { return false; }
    int Seek(int origin, int offset) override;
    int Tell() override;

    // The URL the stream was opened with.
    std::wstring GetName() const { return m_url; }

    struct Transfer;

private:
    friend std::unique_ptr<HTTPStream> OpenURLStream(const std::wstring& url, const HTTPOptions& options);
    HTTPStream(std::wstring url, std::unique_ptr<Transfer> transfer, long long contentLength);

    std::wstring m_url;
    std::unique_ptr<Transfer> m_transfer;
    bool m_eof = false;
    long long m_contentLength = -1;
};

// Sends the request and waits until the response's body starts (or the
// response ends). Null, without a log line, when the URL is not http or https, the server cannot be reached,
// the time runs out or the status is 400 or more. Never throws.
std::unique_ptr<HTTPStream> OpenURLStream(const std::wstring& url, const HTTPOptions& options = {});
} // namespace Brantle::Platform
