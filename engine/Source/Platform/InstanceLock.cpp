#include "Platform/InstanceLock.h"

#include "Base/Log.h"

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
constexpr int RaiseReadTimeoutMs = 100;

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
    m_lockFd = open((folder / (safe + ".lock")).c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (m_lockFd < 0)
        return;
    if (flock(m_lockFd, LOCK_EX | LOCK_NB) == 0)
    {
        m_held = true;
        Listen();
    }
    else
    {
        m_heldByAnother = errno == EWOULDBLOCK;
        close(m_lockFd);
        m_lockFd = -1;
    }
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

bool InstanceLock::SendRaise() const
{
    sockaddr_un address;
    if (m_socketPath.empty() || !FillAddress(m_socketPath, address))
        return false;
    // Non-blocking: a holder whose queue is full must not hang this copy.
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    bool sent = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                PeerIsThisUser(fd) &&
                send(fd, RaiseRequest, sizeof RaiseRequest - 1, MSG_NOSIGNAL) ==
                    static_cast<ssize_t>(sizeof RaiseRequest - 1);
    close(fd);
    return sent;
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
            raise = true;
        close(fd);
    }
    return raise;
}
} // namespace Brantle::Platform
