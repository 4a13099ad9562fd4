#pragma once
// The server's three faces, each adding its routes: the results pages, the stations' JSON API
// and the stations' browser pages; and what they share.

#include <httplib.h>

#include <nlohmann/json.hpp>
#include <string>

#include "server/contest_server.h"
#include "server/station_access.h"
#include "server/station_entry.h"

namespace scoralis {

void addResultsRoutes(httplib::Server& http, ContestServer& server);
void addStationApi(httplib::Server& http, ContestServer& server, StationAccess& access);
void addStationPages(httplib::Server& http, ContestServer& server, StationAccess& access);

// A score keyed through the owner: reached is false when the server is stopping or the owner
// did not answer in time (nothing can be said to be stored then).
struct KeyedAnswer {
    bool reached = false;
    bool journalled = true;  // false: the journal refused it and the change was undone
    StationOutcome outcome;
    uint64_t revision = 0;
};
KeyedAnswer keyThroughOwner(ContestServer& server, const StationEntry& entry,
                            const std::string& station);

void sendJson(httplib::Response& res, int status, const nlohmann::json& body);

}  // namespace scoralis
