#pragma once
// The seam between a dialog's logic and whatever shows it. A dialog reacts to events and works
// its controls, addressed by id, through the host; the Qt host, the in-memory host of the tests
// and the script host of the batch tool implement it.
//
// Like the window system this mirrors, setting a box's text from code fires textChanged, and
// moving the focus from code fires focusLost / focusGained; selecting a list line or checking a
// box from code fires nothing.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/dialog_template.h"
#include "platform/message_boxes.h"

namespace scoralis {

class DialogHost {
  public:
    virtual ~DialogHost() = default;

    // Boxes, fields and labels.
    virtual std::string text(int id) const = 0;
    virtual void setText(int id, const std::string& text) = 0;
    // The box read as an unsigned number: empty is 0; nothing when it holds anything but digits
    // or a value beyond 32 bits.
    std::optional<uint32_t> number(int id) const;
    void setNumber(int id, int64_t value) { setText(id, std::to_string(value)); }

    // Check boxes and radio buttons.
    virtual bool checked(int id) const = 0;
    virtual void setChecked(int id, bool checked) = 0;

    virtual void enable(int id, bool enabled) = 0;
    virtual bool enabled(int id) const = 0;
    // Moves the keyboard focus; selectAll selects the box's text as tabbing into it would.
    virtual void focus(int id, bool selectAll = false) = 0;
    virtual int focused() const = 0;  // 0 when no control has it
    // The push button that Enter presses.
    virtual void setDefaultButton(int id) = 0;
    virtual int defaultButton() const = 0;  // 0 when none

    // List boxes and drop-downs. A sorted list puts an added line at its case-insensitive place
    // and returns that index; an unsorted one appends.
    virtual void listClear(int id) = 0;
    virtual int listAdd(int id, const std::string& text) = 0;
    virtual int listInsert(int id, int index, const std::string& text) = 0;  // -1 appends
    virtual void listDelete(int id, int index) = 0;
    virtual int listCount(int id) const = 0;
    virtual std::string listText(int id, int index) const = 0;  // "" outside the list
    // Single selection; -1 for none. listSelect(id, -1) clears it.
    virtual int listSelected(int id) const = 0;
    virtual void listSelect(int id, int index) = 0;
    // Multiple selection.
    virtual bool listIsSelected(int id, int index) const = 0;
    virtual void listSetSelected(int id, int index, bool selected) = 0;
    std::vector<int> listSelection(int id) const;
    // First line equal to text, or -1.
    int listFind(int id, const std::string& text) const;

    // A modal message box owned by the dialog.
    virtual MessageAnswer message(const std::string& text, const std::string& caption,
                                  MessageButtons buttons = MessageButtons::Ok,
                                  MessageAnswer defaultAnswer = MessageAnswer::Ok) = 0;

    // Closes the dialog once the current event has been handled.
    virtual void endDialog(int result) = 0;
};

// A dialog's logic: one handler per event. The Enter key presses the default button, so it
// arrives as command(defaultButton()). Escape and the close box have their own events; by
// default both give the cancel command, as the window system does.
class Dialog {
  public:
    virtual ~Dialog() = default;
    virtual void opened(DialogHost& host) = 0;
    virtual void command(DialogHost& host, int id) { (void)host, (void)id; }
    virtual void selectionChanged(DialogHost& host, int id) { (void)host, (void)id; }
    virtual void textChanged(DialogHost& host, int id) { (void)host, (void)id; }
    virtual void focusGained(DialogHost& host, int id) { (void)host, (void)id; }
    virtual void focusLost(DialogHost& host, int id) { (void)host, (void)id; }
    virtual void escape(DialogHost& host) { command(host, 2); }
    virtual void closeBox(DialogHost& host) { command(host, 2); }
};

// Whether the Tab key stops at the control: boxes that can be typed into, lists, drop-downs and
// buttons of every kind; never labels, frames or read-only boxes.
bool takesTabStop(const ControlTemplate& control);
// The first enabled tab stop of the dialog in template order, or 0: where the focus goes when a
// dialog opens without putting it anywhere.
int firstTabStop(const DialogHost& host, const DialogTemplate& dialogTemplate);

// Case-insensitive order of sorted lists (bytes compared after folding ASCII letters).
bool listLess(const std::string& a, const std::string& b);

}  // namespace scoralis
