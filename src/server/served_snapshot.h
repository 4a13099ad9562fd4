#pragma once
// The document at one revision, for HTTP threads to read while the owner goes on changing the
// live one; the results pages made from it are kept with it.

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "export/html_site_data.h"
#include "server/contest_server.h"

namespace scoralis {

struct ContestServer::Snapshot {
    Snapshot(uint64_t rev, const ContestDocument& live) : revision(rev), doc(live) {}

    const uint64_t revision;
    const ContestDocument doc;

    // The rankings every page draws on, made by the first request that needs them.
    const SiteData& site() const {
        std::call_once(siteMade_, [this] { site_ = std::make_unique<SiteData>(doc); });
        return *site_;
    }
    // A page made before at this revision, or the one `make` makes now.
    template <class Make>
    std::shared_ptr<const std::string> page(const std::string& name, Make make) const {
        {
            std::lock_guard lock(pagesMutex_);
            const auto it = pages_.find(name);
            if (it != pages_.end())
                return it->second;
        }
        auto made = make();
        if (!made)
            return nullptr;
        auto bytes = std::make_shared<const std::string>(std::move(*made));
        std::lock_guard lock(pagesMutex_);
        return pages_.emplace(name, std::move(bytes)).first->second;
    }

  private:
    mutable std::once_flag siteMade_;
    mutable std::unique_ptr<SiteData> site_;
    mutable std::mutex pagesMutex_;
    mutable std::map<std::string, std::shared_ptr<const std::string>> pages_;
};

}  // namespace scoralis
