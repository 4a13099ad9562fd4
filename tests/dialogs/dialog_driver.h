#pragma once
// Drives a dialog through the in-memory host over a fake session, with user actions written as
// the batch tool's script lines ("type 1001 Name", "click delete-member", "select 1071 0",
// "enter" ...): a control by its number or its name.

#include <memory>
#include <string>
#include <vector>

#include "platform/memory_dialog_host.h"
#include "support/fake_services.h"

namespace scoralis::testing {

template <class D>
struct DialogDriver {
    FakeSession fake;
    std::unique_ptr<D> dialog;
    std::unique_ptr<MemoryDialogHost> host;

    explicit DialogDriver(const DialogTemplate& dialogTemplate) : templ(dialogTemplate) {}
    ContestDocument& doc() { return fake.document; }
    // Opens the dialog on the document as it now stands.
    void open() {
        dialog = std::make_unique<D>(fake.session);
        host = std::make_unique<MemoryDialogHost>(templ, fake.messages);
        host->open(*dialog);
    }
    // Plays the actions; returns the first refusal of the host, or "".
    std::string play(const std::vector<std::string>& actions);
    // The texts of the messages shown so far, then forgets them.
    std::vector<std::string> takeMessages();
    const ShownMessage* lastMessage() const {
        return fake.messages.shown.empty() ? nullptr : &fake.messages.shown.back();
    }

  private:
    DialogTemplate templ;
};

std::string playAction(MemoryDialogHost& host, const std::string& line);

template <class D>
std::string DialogDriver<D>::play(const std::vector<std::string>& actions) {
    for (const auto& line : actions)
        if (auto why = playAction(*host, line); !why.empty())
            return line + ": " + why;
    return {};
}

template <class D>
std::vector<std::string> DialogDriver<D>::takeMessages() {
    std::vector<std::string> texts;
    for (const auto& m : fake.messages.shown)
        texts.push_back(m.caption + " | " + m.text);
    fake.messages.shown.clear();
    return texts;
}

// Every line of a list.
std::vector<std::string> listLines(const DialogHost& host, int id);

}  // namespace scoralis::testing
