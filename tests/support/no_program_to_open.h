#pragma once
// An environment in which the desktop's opener (xdg-open) finds no program for anything, for as
// long as the value lives: no desktop, no applications, and a browser that does not exist.

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace scoralis::testing {

class NoProgramToOpen {
  public:
    explicit NoProgramToOpen(const std::string& emptyFolder) {
        set("BROWSER", "scoralis-test-no-such-browser");
        set("XDG_DATA_HOME", emptyFolder);
        set("XDG_DATA_DIRS", emptyFolder);
        set("XDG_CONFIG_HOME", emptyFolder);
        set("XDG_CONFIG_DIRS", emptyFolder);
        for (const char* name : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION",
                                 "GNOME_DESKTOP_SESSION_ID", "XDG_SESSION_DESKTOP"})
            set(name, std::nullopt);
    }
    ~NoProgramToOpen() {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second)
                setenv(it->first.c_str(), it->second->c_str(), 1);
            else
                unsetenv(it->first.c_str());
        }
    }
    NoProgramToOpen(const NoProgramToOpen&) = delete;
    NoProgramToOpen& operator=(const NoProgramToOpen&) = delete;

  private:
    void set(const char* name, const std::optional<std::string>& value) {
        const char* old = std::getenv(name);
        saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

}  // namespace scoralis::testing
