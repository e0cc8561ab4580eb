/*
 * Streams the body of an HTTP or HTTPS GET through libcurl, handing it out in pieces as Read asks
 * rather than pushing it all through one callback. OpenURLStream checks the scheme and sets up one
 * easy handle inside a multi handle. It drives that handle until the headers are in, and gives
 * null on any failure or on a status of 400 or more. The Transfer it hands to HTTPStream keeps a
 * buffer that ReceiveBody fills and Read empties. Read runs the multi handle again, through
 * WaitForData, only when that buffer is empty.
 */
#include "Platform/HTTPStream.h"

#include "Base/EngineError.h"
#include "Base/TextConversion.h"

#include <algorithm>
#include <cstring>
#include <curl/curl.h>
#include <mutex>

namespace Brantle::Platform
{
// One easy handle driven through a multi handle, so that the body can be
// pulled in pieces instead of pushed through a callback in one go.
struct HTTPStream::Transfer
{
    CURLM* multi = nullptr;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string pending; // body bytes received but not yet read
    std::size_t pendingOffset = 0;
    bool done = false;
    CURLcode result = CURLE_OK;

    // Takes the easy handle out of the multi handle before either is cleaned up, and frees the
    // header list last because the easy handle points at it; each early null in OpenURLStream
    // relies on this.
    ~Transfer()
    {
        if (multi && easy)
            curl_multi_remove_handle(multi, easy);
        if (easy)
            curl_easy_cleanup(easy);
        if (multi)
            curl_multi_cleanup(multi);
        curl_slist_free_all(headers);
    }

    std::size_t Available() const { return pending.size() - pendingOffset; }

    // Returning size * count tells libcurl every byte was taken; any other count would end the
    // transfer with an error.
    static std::size_t ReceiveBody(char* data, std::size_t size, std::size_t count, void* self)
    {
        auto* transfer = static_cast<Transfer*>(self);
        // Once the reader has taken everything, the buffer starts over instead of growing: with 10
        // bytes pending at offset 10, a 4-byte piece leaves 4 bytes at offset 0.
        if (transfer->pendingOffset == transfer->pending.size())
        {
            transfer->pending.clear();
            transfer->pendingOffset = 0;
        }
        transfer->pending.append(data, size * count);
        return size * count;
    }

    // Runs the transfer until some body is pending or it has ended.
    void WaitForData()
    {
        while (!done && Available() == 0)
        {
            int running = 0;
            // Ends the transfer as failed, so Read returns false instead of looping for ever.
            if (curl_multi_perform(multi, &running) != CURLM_OK)
            {
                done = true;
                result = CURLE_FAILED_INIT;
                break;
            }
            int queued = 0;
            // A finished easy handle reports its CURLcode here; Read later turns it into success
            // or failure.
            while (CURLMsg* message = curl_multi_info_read(multi, &queued))
            {
                if (message->msg == CURLMSG_DONE)
                {
                    done = true;
                    result = message->data.result;
                }
            }
            // Waits at most 100 ms for socket activity, so the loop checks again without spinning.
            if (!done && Available() == 0)
                curl_multi_poll(multi, nullptr, 0, 100, nullptr);
        }
    }
};

namespace
{
void InitCurlOnce()
{
    static std::once_flag once;
    // call_once runs curl_global_init a single time, even when two threads open their first stream
    // at once.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool IsHttpUrl(const std::string& url)
{
    auto startsWith = [&](const char* prefix)
    {
        std::size_t length = std::strlen(prefix);
        if (url.size() < length)
            return false;
        for (std::size_t i = 0; i < length; ++i)
        {
            char c = url[i];
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
            if (c != prefix[i])
                return false;
        }
        return true;
    };
    return startsWith("http://") || startsWith("https://");
}

[[noreturn]] void ThrowUnsupported(const char* call)
{
    throw engine_error(__FILE__, __LINE__, std::string("HTTPStream does not implement ") + call + ".");
}
} // namespace

HTTPStream::HTTPStream(std::wstring url, std::unique_ptr<Transfer> transfer, long long contentLength)
    : m_url(std::move(url)), m_transfer(std::move(transfer)), m_contentLength(contentLength)
{
}

HTTPStream::~HTTPStream() = default;

std::uint32_t HTTPStream::GetSize()
{
    return m_contentLength < 0 ? 0xFFFFFFFFu : static_cast<std::uint32_t>(m_contentLength);
}

bool HTTPStream::Read(void* buffer, int bytes, int* bytesRead)
{
    if (bytesRead)
        *bytesRead = 0;
    // Reads nothing and reports success, so a failed transfer returns false just once.
    if (bytes <= 0 || m_eof)
        return true;

    Transfer& transfer = *m_transfer;
    transfer.WaitForData();
    // WaitForData returns only with bytes pending or the transfer over, so count is zero only at
    // the end; asking for 10 with 3 pending copies 3.
    std::size_t count = std::min(transfer.Available(), static_cast<std::size_t>(bytes));
    if (count == 0)
    {
        m_eof = true;
        // A timeout or a lost connection leaves a result other than CURLE_OK, and Read returns
        // false.
        return transfer.result == CURLE_OK;
    }
    std::memcpy(buffer, transfer.pending.data() + transfer.pendingOffset, count);
    transfer.pendingOffset += count;
    if (bytesRead)
        *bytesRead = static_cast<int>(count);
    return true;
}

bool HTTPStream::ReadOptimized(const void**, int, int*)
{
    ThrowUnsupported("ReadOptimized");
}

bool HTTPStream::Write(const void*, int, int*)
{
    ThrowUnsupported("Write");
}

int HTTPStream::Seek(int, int)
{
    ThrowUnsupported("Seek");
}

int HTTPStream::Tell()
{
    ThrowUnsupported("Tell");
}

std::unique_ptr<HTTPStream> OpenURLStream(const std::wstring& url, const HTTPOptions& options)
{
    // Anything but http or https is refused before libcurl is set up.
    const std::string narrowUrl = ToUtf8(url);
    if (!IsHttpUrl(narrowUrl))
        return nullptr;

    InitCurlOnce();
    auto transfer = std::make_unique<HTTPStream::Transfer>();
    transfer->easy = curl_easy_init();
    transfer->multi = curl_multi_init();
    // Returning here, or at any later null, destroys transfer, and its destructor frees the
    // handles made so far.
    if (!transfer->easy || !transfer->multi)
        return nullptr;

    CURL* easy = transfer->easy;
    // Proxies ask the origin server again instead of answering from their cache.
    transfer->headers = curl_slist_append(nullptr, "Pragma: no-cache");
    transfer->headers = curl_slist_append(transfer->headers, "Cache-Control: no-cache");

    // && stops at the first option libcurl rejects. WRITEDATA hands ReceiveBody the Transfer,
    // which the unique_ptr keeps at one address after the move into the stream.
    bool configured =
        curl_easy_setopt(easy, CURLOPT_URL, narrowUrl.c_str()) == CURLE_OK &&
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK &&
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https") == CURLE_OK &&
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L) == CURLE_OK &&
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, options.maxRedirects) == CURLE_OK &&
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK &&
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK &&
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, options.connectTimeoutMilliseconds) == CURLE_OK &&
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, options.totalTimeoutMilliseconds) == CURLE_OK &&
        curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L) == CURLE_OK &&
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L) == CURLE_OK &&
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers) == CURLE_OK &&
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HTTPStream::Transfer::ReceiveBody) == CURLE_OK &&
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get()) == CURLE_OK;
    if (!configured || curl_multi_add_handle(transfer->multi, easy) != CURLM_OK)
        return nullptr;

    // The headers are in once the first body bytes arrive or the transfer ends.
    transfer->WaitForData();
    // A transfer that already ended with an error, such as a timeout or an unreachable server,
    // gives no stream.
    if (transfer->done && transfer->result != CURLE_OK)
        return nullptr;
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    if (status >= 400)
        return nullptr;

    curl_off_t contentLength = -1;
    // libcurl gives -1 when the response stated no length; a failed query is treated the same.
    if (curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &contentLength) != CURLE_OK)
        contentLength = -1;
    return std::unique_ptr<HTTPStream>(
        new HTTPStream(url, std::move(transfer), static_cast<long long>(contentLength)));
}
} // namespace Brantle::Platform
