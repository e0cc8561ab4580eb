#include "Platform/InstanceLock.h"

#include "Base/Log.h"
#include "Platform/IClock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace Brantle::Platform
{
namespace
{
constexpr char RaiseRequest[] = "raise";
constexpr char RaiseTaken[] = "ok";
constexpr int RaiseReadTimeoutMs = 100;
// How often a waiting copy looks for the holder's answer and the lock.
constexpr std::uint32_t AnswerPollMs = 50;

std::string SafeName(const std::string& name)
{
    std::string safe;
    for (char c : name)
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
            c == '-' || c == '_')
            safe += c;
    return safe.empty() ? std::string("Brantle") : safe;
}

// Makes the folder when missing; true when it is ours and closed to others.
bool PreparePrivateFolder(const std::filesystem::path& folder)
{
    if (folder.empty())
        return false;
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat info
    {
    };
    return lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == geteuid() &&
           (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

bool FillAddress(const std::filesystem::path& path, sockaddr_un& address)
{
    address = sockaddr_un{};
    address.sun_family = AF_UNIX;
    const std::string& text = path.native();
    if (text.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, text.c_str(), text.size() + 1);
    return true;
}

bool PeerIsThisUser(int fd)
{
    ucred credentials{};
    socklen_t length = sizeof credentials;
    return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) == 0 &&
           length == sizeof credentials && credentials.uid == geteuid();
}

// Reads what the peer sends until it closes, at most a few bytes and a short while.
std::string ReadRequest(int fd)
{
    std::string request;
    char buffer[16];
    while (request.size() < sizeof buffer)
    {
        pollfd waiting{fd, POLLIN, 0};
        if (poll(&waiting, 1, RaiseReadTimeoutMs) <= 0)
            break;
        ssize_t count = recv(fd, buffer, sizeof buffer - request.size(), 0);
        if (count <= 0)
            break;
        request.append(buffer, static_cast<std::size_t>(count));
    }
    return request;
}

// Connects to the holder's socket and sends "raise", closing this side for
// writing so the holder reads it at once; the open connection, or -1.
int SendRaise(const std::filesystem::path& socketPath)
{
    sockaddr_un address;
    if (socketPath.empty() || !FillAddress(socketPath, address))
        return -1;
    // Non-blocking: a holder whose queue is full must not hang this copy.
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 && PeerIsThisUser(fd) &&
        send(fd, RaiseRequest, sizeof RaiseRequest - 1, MSG_NOSIGNAL) ==
            static_cast<ssize_t>(sizeof RaiseRequest - 1) &&
        shutdown(fd, SHUT_WR) == 0)
        return fd;
    close(fd);
    return -1;
}

enum class Reply
{
    None,   // nothing yet
    Taken,  // the holder answered "ok"
    Closed, // the connection ended without it
};

// Reads what the holder answered so far without waiting.
Reply ReadReply(int fd, std::string& reply)
{
    for (;;)
    {
        char buffer[8];
        const ssize_t count = recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
        if (count > 0)
        {
            reply.append(buffer, static_cast<std::size_t>(count));
            if (reply == RaiseTaken)
                return Reply::Taken;
            if (reply.size() >= sizeof RaiseTaken)
                return Reply::Closed;
            continue;
        }
        if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
            return Reply::None;
        return Reply::Closed; // the end of the stream, or a reset when the listener closed
    }
}
} // namespace

InstanceLock::InstanceLock(const std::filesystem::path& folder, const std::string& name)
{
    if (!PreparePrivateFolder(folder))
    {
        BRANTLE_LOG("InstanceLock: no private folder for the lock, running without one\n");
        return;
    }
    const std::string safe = SafeName(name);
    m_socketPath = folder / (safe + ".socket");
    m_lockPath = folder / (safe + ".lock");
    m_lockFd = open(m_lockPath.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (m_lockFd < 0)
        return;
    if (TryTake())
        return;
    // Kept open while another holds the lock: AskHolderToComeForward tries again.
    m_heldByAnother = errno == EWOULDBLOCK;
    if (!m_heldByAnother)
    {
        close(m_lockFd);
        m_lockFd = -1;
    }
}

bool InstanceLock::TryTake()
{
    if (m_held)
        return true;
    if (m_lockFd < 0 || flock(m_lockFd, LOCK_EX | LOCK_NB) != 0)
        return false;
    m_held = true;
    m_heldByAnother = false;
    Listen();
    return true;
}

InstanceLock::~InstanceLock()
{
    if (m_listenFd >= 0)
    {
        close(m_listenFd);
        unlink(m_socketPath.c_str());
    }
    if (m_lockFd >= 0)
        close(m_lockFd);
}

void InstanceLock::Listen()
{
    sockaddr_un address;
    if (!FillAddress(m_socketPath, address))
    {
        BRANTLE_LOG("InstanceLock: socket path too long, raise requests are off\n");
        return;
    }
    // We hold the lock, so a socket already there was left by a copy that died.
    unlink(m_socketPath.c_str());
    m_listenFd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (m_listenFd < 0)
        return;
    if (bind(m_listenFd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        chmod(m_socketPath.c_str(), 0600) != 0 || listen(m_listenFd, 8) != 0)
    {
        close(m_listenFd);
        m_listenFd = -1;
        unlink(m_socketPath.c_str());
    }
}

InstanceLock::HolderAnswer InstanceLock::AskHolderToComeForward(IClock& clock, std::uint32_t limitMs)
{
    if (m_lockFd < 0)
        return HolderAnswer::Silent;
    const std::uint32_t start = clock.GetMilliseconds();
    int request = -1;
    std::string reply;
    HolderAnswer answer = HolderAnswer::Silent;
    for (;;)
    {
        if (TryTake())
        {
            answer = HolderAnswer::Ended;
            break;
        }
        if (request < 0)
        {
            request = SendRaise(m_socketPath);
            reply.clear();
        }
        if (request >= 0)
        {
            const Reply state = ReadReply(request, reply);
            if (state == Reply::Taken)
            {
                answer = HolderAnswer::CameForward;
                break;
            }
            if (state == Reply::Closed)
            {
                // The holder is ending, or its socket went: the lock comes
                // free soon, or the next round asks whoever holds it then.
                close(request);
                request = -1;
            }
        }
        if (clock.GetMilliseconds() - start >= limitMs)
            break;
        clock.Sleep(AnswerPollMs);
    }
    if (request >= 0)
        close(request);
    return answer;
}

bool InstanceLock::TakeRaiseRequest()
{
    if (m_listenFd < 0)
        return false;
    bool raise = false;
    for (;;)
    {
        int fd = accept4(m_listenFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0)
            break;
        if (PeerIsThisUser(fd) && ReadRequest(fd) == RaiseRequest)
        {
            // The asking copy ends on this answer; if it left already, nothing is lost.
            send(fd, RaiseTaken, sizeof RaiseTaken - 1, MSG_NOSIGNAL);
            raise = true;
        }
        close(fd);
    }
    return raise;
}
} // namespace Brantle::Platform
