#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "server/level_service.h"
#include "server/maker_site.h"

namespace omb {

/// How the server fails. While it does, it carries nothing out.
enum class Fault {
    none,
    /// Status 503.
    down,
    /// Holds every answer back until the fault is changed, and then goes on as that says.
    slow,
    /// Closes the connection in the middle of the answer.
    cutOff,
    emptyAnswer,
    html,
    brokenJson,
    deepJson,
    /// Only pictures are spoilt.
    brokenPicture,
};

struct ReceivedRequest {
    /// Without the leading "/": "play", "omv2/", "int_boolean.php".
    std::string path;
    /// What follows the "?".
    std::string query;
    /// Empty unless it is a rightly signed request.
    Fields fields;
};

struct ServerState {
    LevelService service;
    MakerSite site;
    Fault fault = Fault::none;
    /// By path: answers that take the place of the usual ones.
    std::map<std::string, std::string> fixedAnswers;
    std::vector<ReceivedRequest> requests;
};

/// The level service, the level download server and the maker's site at one address on loopback, served from
/// threads of its own for as long as it lives. It starts empty, with its adverts off.
///
///     StandInServer server;
///     server->service.addLevel("Attic", mapText);
///     server->fault = Fault::html;
class StandInServer {
public:
    /// Keeps the server's threads away from the state until the end of the statement.
    struct Access {
        std::unique_lock<std::recursive_mutex> lock;
        ServerState* state;

        ServerState* operator->() const { return state; }
    };

    /// Port 0 is any free one. Throws when the port cannot be had.
    explicit StandInServer(int port = 0);
    ~StandInServer();

    /// Ends in "/".
    std::string address() const;
    /// What sends a game here.
    std::map<std::string, std::string, std::less<>> settings() const;

    Access operator->() const;
    /// The requests that have come for one path, oldest first.
    std::vector<ReceivedRequest> received(std::string_view path) const;

private:
    class Listener;

    std::unique_ptr<Listener> listener_;
};

}  // namespace omb
