// sample_server PORT [FOLDER]: serves FOLDER (content/servers/ of the source tree by default) on
// 127.0.0.1:PORT as the maker's servers, for `game --domestic-server` and `--overseas-server`, until
// it is stopped.
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string>

#include "app/server/SampleServer.h"

namespace {
volatile std::sig_atomic_t stop = 0;
void OnSignal(int) { stop = 1; }
}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: sample_server PORT [FOLDER]\n";
        return 2;
    }
    char* end = nullptr;
    const long port = std::strtol(argv[1], &end, 10);
    if (!end || *end || port <= 0 || port > 65535) {
        std::cerr << "sample_server: '" << argv[1] << "' is no port\n";
        return 2;
    }
    const std::string folder = argc > 2 ? argv[2] : std::string(GAME_SOURCE_DIR) + "/content/servers";
    SampleServer server(folder);
    if (!server.Start(static_cast<int>(port))) {
        std::cerr << "sample_server: cannot listen on 127.0.0.1:" << port << "\n";
        return 1;
    }
    std::cout << "serving " << folder << " on " << server.base() << std::endl;
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    while (!stop) pause();
    server.Stop();
    return 0;
}
