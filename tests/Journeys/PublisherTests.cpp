/*
 * Runs a real nginx over the game's storage folder, has the game fetch a song from it, and checks
 * both the files that arrive and the server's own log. The server picks a free loopback port and
 * the launch settings name that port as the storage URL. The server therefore has to be up before
 * the launch, and it lives until the end of the test because its logs are read last.
 */
#include "engine/Storage/Resources.h"
#include "framework/Manager/GameManager.h"
#include "tests/Support/Journey.h"

#include <fmt/core.h>

#include <csignal>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/wait.h>

namespace
{
// The port in the address is left at 0, so bind makes the system pick an unused one and
// getsockname reads it back. The probe is closed before the return so that the server can bind the
// same port.
int FreeLoopbackPort()
{
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* name = reinterpret_cast<sockaddr*>(&address);
    ENGINE_ASSERT(bind(probe, name, size) == 0 && getsockname(probe, name, &size) == 0);
    close(probe);
    return ntohs(address.sin_port);
}

// A stock web server over storage/.
class Nginx
{
public:
    Nginx()
    {
        // Doubled braces are literal ones to fmt; the two single pairs take the port and the root.
        // With the daemon and the master process off, the spawned process is the server itself, so
        // killing m_process stops it. Relative paths fall under the prefix given by -p, the
        // temporary folder.
        std::string configuration =
            m_folder.Write("nginx.conf", fmt::format(R"(
            daemon off; master_process off; pid nginx.pid; events {{}}
            http {{
                access_log access.log;
                client_body_temp_path .; proxy_temp_path .; fastcgi_temp_path .; uwsgi_temp_path .; scgi_temp_path .;
                server {{ listen 127.0.0.1:{}; root "{}"; }}
            }})",
                                                     m_port, Engine::Resources().StorageFolder()));
        const char* arguments[] = {"/usr/sbin/nginx",       "-e", "error.log",           "-p",
                                   m_folder.Path().c_str(), "-c", configuration.c_str(), nullptr};
        ENGINE_ASSERT(posix_spawn(&m_process, arguments[0], nullptr, nullptr, const_cast<char**>(arguments), environ) ==
                      0);
        // waitpid with WNOHANG gives 0 while the child runs, so a server that exits early ends the
        // wait instead of hanging the test.
        while (!m_folder.Has("nginx.pid") && waitpid(m_process, nullptr, WNOHANG) == 0) // written once it listens
            usleep(1000);
    }

    ~Nginx()
    {
        kill(m_process, SIGKILL);
        // Reaps the child, so it is gone before m_folder, destroyed after this body, goes too.
        waitpid(m_process, nullptr, 0);
    }

    int Port() const { return m_port; }
    std::string Log(std::string_view name) const { return m_folder.Read(name); }

private:
    TemporaryFolder m_folder;
    pid_t m_process = 0;
    int m_port = FreeLoopbackPort();
};

using PublisherJourney = Journey;
} // namespace

TEST_F(PublisherJourney, ASongComesFromNginxServingTheStorageFolder)
{
    const Nginx server;
    Launch(fmt::format(R"({{"ZKGameConfig": {{"URLStorages": ["http://127.0.0.1:{}"]}}}})", server.Port()));
    ASSERT_TRUE(Reaches("MainGame"));
    ASSERT_TRUE(Game().Play(4));
    ASSERT_TRUE(Reaches("LoadingScene"));
    ASSERT_TRUE(Reaches("MainGame", 30)) << server.Log("error.log");

    const std::string song = "Music/" + Zendrik::GameManager::Instance().CurrentSong->SongNameDownload;
    for (const std::string& file : {song + ".ogg", song + ".json"})
    {
        EXPECT_TRUE(m_data.Has(file)) << file;
        // The log line must hold both the path and status 200, which shows that nginx served the
        // file and that it was not there from elsewhere.
        EXPECT_NE(server.Log("access.log").find(file + " HTTP/1.1\" 200"), std::string::npos)
            << server.Log("access.log");
    }
}
