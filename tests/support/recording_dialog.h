#pragma once
// A dialog that only records the events a host gives it, one line each, for the host tests.

#include <functional>
#include <string>
#include <vector>

#include "platform/dialog_host.h"

namespace scoralis::testing {

struct RecordingDialog : Dialog {
    std::vector<std::string> events;
    std::function<void(DialogHost&)> onEscape;  // what Escape does besides being recorded
    void opened(DialogHost&) override { events.push_back("opened"); }
    void command(DialogHost&, int id) override {
        events.push_back("command " + std::to_string(id));
    }
    void textChanged(DialogHost& h, int id) override {
        events.push_back("text " + std::to_string(id) + " " + h.text(id));
    }
    void selectionChanged(DialogHost&, int id) override {
        events.push_back("select " + std::to_string(id));
    }
    void focusGained(DialogHost&, int id) override {
        events.push_back("gain " + std::to_string(id));
    }
    void focusLost(DialogHost&, int id) override { events.push_back("lose " + std::to_string(id)); }
    void escape(DialogHost& h) override {
        events.push_back("escape");
        if (onEscape)
            onEscape(h);
    }
    void closeBox(DialogHost&) override { events.push_back("close box"); }
};

}  // namespace scoralis::testing
