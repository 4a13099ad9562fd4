/*
 * Shows the program's messages as Qt boxes and translates between its answers and Qt's standard
 * buttons. A question goes through show, which blocks until it has an answer; a notice goes
 * through notify, which returns at once. Both look at the shared hook first and, while it is
 * armed, record the message and open no window. Caption and text are converted from code page
 * bytes, and the caption also picks the icon.
 */
#include "app/qt_message_boxes.h"

#include <QMessageBox>
#include <QPushButton>

#include "app/qt_text.h"

namespace scoralis {

MessageBoxHook& messageBoxHook() {
    static MessageBoxHook hook;
    return hook;
}

namespace {

// Captions are compared exactly, except that anything starting with "Error" counts as critical:
// "Error 5" does, "error" does not. Captions not listed get no icon.
QMessageBox::Icon iconFor(const std::string& caption) {
    if (caption == "Information")
        return QMessageBox::Information;
    if (caption == "Warning")
        return QMessageBox::Warning;
    if (caption.rfind("Error", 0) == 0 || caption == "File Save Error" || caption == "Device Error")
        return QMessageBox::Critical;
    return QMessageBox::NoIcon;
}

// Used to find the default button. Save and SaveAs share one Qt button, so this mapping cannot be
// reversed; show finds the answer through its own table of choices.
QMessageBox::StandardButton buttonOf(MessageAnswer answer) {
    switch (answer) {
        case MessageAnswer::Ok:
            return QMessageBox::Ok;
        case MessageAnswer::Cancel:
            return QMessageBox::Cancel;
        case MessageAnswer::Yes:
            return QMessageBox::Yes;
        case MessageAnswer::No:
            return QMessageBox::No;
        case MessageAnswer::Save:
            return QMessageBox::Save;
        case MessageAnswer::DontSave:
            return QMessageBox::Discard;
        case MessageAnswer::Reload:
            return QMessageBox::Retry;
        case MessageAnswer::SaveAs:
            return QMessageBox::Save;
    }
    return QMessageBox::Ok;
}

}  // namespace

MessageAnswer QtMessageBoxes::show(const std::string& text, const std::string& caption,
                                   MessageButtons buttons, MessageAnswer defaultAnswer) {
    // The message is recorded before it is answered. An answerer takes precedence and leaves the
    // queued answers untouched.
    MessageBoxHook& hook = messageBoxHook();
    if (hook.armed) {
        hook.shown.push_back({text, caption, buttons, defaultAnswer});
        if (hook.answerer)
            return hook.answerer->show(text, caption, buttons, defaultAnswer);
        if (hook.answers.empty())
            return defaultAnswer;
        const MessageAnswer answer = hook.answers.front();
        hook.answers.pop_front();
        return answer;
    }

    QMessageBox box(iconFor(caption), fromCodePage(caption), fromCodePage(text),
                    QMessageBox::NoButton, owner_);
    // Keeps markup characters in a message, such as "<b>", as literal text instead of formatting.
    box.setTextFormat(Qt::PlainText);
    struct Choice {
        QMessageBox::StandardButton button;
        MessageAnswer answer;
    };
    // The order matters: the last row is also the answer for Escape, so YesNo gives No and the
    // three-button sets give Cancel.
    std::vector<Choice> choices;
    switch (buttons) {
        case MessageButtons::Ok:
            choices = {{QMessageBox::Ok, MessageAnswer::Ok}};
            break;
        case MessageButtons::OkCancel:
            choices = {{QMessageBox::Ok, MessageAnswer::Ok},
                       {QMessageBox::Cancel, MessageAnswer::Cancel}};
            break;
        case MessageButtons::YesNo:
            choices = {{QMessageBox::Yes, MessageAnswer::Yes},
                       {QMessageBox::No, MessageAnswer::No}};
            break;
        case MessageButtons::SaveDontSaveCancel:
            choices = {{QMessageBox::Save, MessageAnswer::Save},
                       {QMessageBox::Discard, MessageAnswer::DontSave},
                       {QMessageBox::Cancel, MessageAnswer::Cancel}};
            break;
        case MessageButtons::ReloadSaveAsCancel:
            choices = {{QMessageBox::Retry, MessageAnswer::Reload},
                       {QMessageBox::Save, MessageAnswer::SaveAs},
                       {QMessageBox::Cancel, MessageAnswer::Cancel}};
            break;
    }
    for (const auto& choice : choices) {
        QPushButton* button = box.addButton(choice.button);
        // Qt's own words for Discard differ from desktop to desktop.
        if (choice.button == QMessageBox::Discard)
            button->setText("Don't Save");
    }
    // Runs after the buttons are added, since button() finds only those already in the box.
    if (buttons == MessageButtons::ReloadSaveAsCancel) {
        // Standard buttons for their roles, with the words the question uses.
        box.button(QMessageBox::Retry)->setText("&Reload");
        box.button(QMessageBox::Save)->setText("Save &As...");
    }
    box.setDefaultButton(buttonOf(defaultAnswer));
    // Escape and the close box answer as the second button would, or OK when there is one.
    box.setEscapeButton(box.button(choices.back().button));
    box.exec();
    // The clicked button is looked up in this box's own choices, so Save means SaveAs in the
    // reload question and Save elsewhere. A button that matches no row counts as the last choice.
    const auto clicked = box.standardButton(box.clickedButton());
    for (const auto& choice : choices)
        if (choice.button == clicked)
            return choice.answer;
    return choices.back().answer;
}

// The armed hook only records a notice: it takes no queued answer and does not call the answerer.
void QtMessageBoxes::notify(const std::string& text, const std::string& caption) {
    MessageBoxHook& hook = messageBoxHook();
    if (hook.armed) {
        hook.shown.push_back({text, caption, MessageButtons::Ok, MessageAnswer::Ok});
        return;
    }
    // notice_ clears itself when its box is destroyed, so a set pointer means the earlier notice
    // still exists and the new one is dropped.
    if (notice_)
        return;
    notice_ = new QMessageBox(iconFor(caption), fromCodePage(caption), fromCodePage(text),
                              QMessageBox::Ok, owner_);
    notice_->setTextFormat(Qt::PlainText);
    // Closing must delete the box, not just hide it; otherwise notice_ would stay set and block
    // later notices.
    notice_->setAttribute(Qt::WA_DeleteOnClose);
    notice_->setWindowModality(Qt::NonModal);
    notice_->show();
}

}  // namespace scoralis
