/*
 * Letter keys pressed in a menu reach an event filter before the menu itself, and the filter looks
 * up the enabled, visible items whose mnemonic is that letter. With no such item the key goes on
 * to Qt, with one the item is run, and with several the highlight moves from one to the next. The
 * item highlighted last is the only thing remembered between presses, and it is forgotten when the
 * menu is about to show.
 */
#include "app/menu_mnemonics.h"

#include <algorithm>

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>
#include <vector>

namespace scoralis {

namespace {

class RepeatedMnemonics : public QObject {
  public:
    explicit RepeatedMnemonics(QMenu* menu) : QObject(menu), menu_(menu) {
        // Each opening starts over at the first item.
        connect(menu, &QMenu::aboutToShow, this, [this] { chosen_ = nullptr; });
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != menu_ || event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Alt and Shift still let a letter name an item; with Ctrl or another modifier the key is
        // left to Qt, as are keys without a single character of text, such as the arrows.
        const auto mods = key->modifiers() & ~(Qt::AltModifier | Qt::ShiftModifier);
        if (mods != Qt::NoModifier || key->text().size() != 1)
            return false;
        const std::vector<QAction*> named = itemsNamedBy(key->text().at(0).toUpper());
        if (named.empty())
            return false;
        if (named.size() == 1) {
            // The one item that can run, run at once. Qt would only highlight it when a disabled
            // item shares its letter, since it counts those too.
            menu_->setActiveAction(named.front());
            // This Enter passes through the same filter, but it carries no text, so it is let
            // through to the menu and runs the highlighted item.
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QCoreApplication::sendEvent(menu_, &enter);
            return true;
        }
        QAction* next = named.front();
        // Going on from the last item needs the highlight to be where the filter left it; after an
        // arrow key or the mouse has moved it, the letter starts at the first item again. With
        // three items A, B and C, repeated presses give A, B, C, A.
        if (chosen_ && menu_->activeAction() == chosen_) {
            const auto at = std::find(named.begin(), named.end(), chosen_.data());
            if (at != named.end() && at + 1 != named.end())
                next = *(at + 1);
        }
        chosen_ = next;
        menu_->setActiveAction(next);
        return true;
    }

  private:
    std::vector<QAction*> itemsNamedBy(QChar letter) const {
        std::vector<QAction*> named;
        for (QAction* action : menu_->actions()) {
            if (action->isSeparator() || !action->isEnabled() || !action->isVisible())
                continue;
            const QKeySequence mnemonic = QKeySequence::mnemonic(action->text());
            // The mnemonic comes as Alt plus the key; the mask drops the modifier bits and leaves
            // the key code, which for a Latin letter is its upper-case character. That is why the
            // caller passes the letter in upper case.
            if (!mnemonic.isEmpty() && (mnemonic[0].toCombined() & 0xffff) == letter.unicode())
                named.push_back(action);
        }
        return named;
    }

    QMenu* menu_;
    // Becomes null by itself when the action is deleted, so it never dangles between two presses.
    QPointer<QAction> chosen_;
};

}  // namespace

void cycleRepeatedMnemonics(QMenu* menu) {
    // The menu is the parent of the filter and deletes it.
    menu->installEventFilter(new RepeatedMnemonics(menu));
}

}  // namespace scoralis
