#include "app/qt_dialog_host.h"

#include <algorithm>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QValidator>

#include "app/dialog_forms.h"
#include "app/list_box_widget.h"
#include "app/qt_message_boxes.h"
#include "app/qt_text.h"

namespace scoralis {

namespace {

// What a box takes as typed or pasted: never a tab or a line break (a contest file field cannot
// carry them), only digits in a digits-only box, capitals in a capitals box.
class BoxValidator : public QValidator {
  public:
    BoxValidator(unsigned styles, QObject* parent) : QValidator(parent), styles_(styles) {}
    State validate(QString& input, int& pos) const override {
        QString out;
        int cursor = pos;
        for (qsizetype i = 0; i < input.size(); ++i) {
            QChar c = input[i];
            const bool drop = c == u'\t' || c == u'\n' || c == u'\r' ||
                              ((styles_ & kStyleDigitsOnly) && (c < u'0' || c > u'9'));
            if (drop) {
                if (i < pos)
                    --cursor;
                continue;
            }
            if ((styles_ & kStyleUppercase) && c >= u'a' && c <= u'z')
                c = QChar(c.unicode() - 32);
            out += c;
        }
        input = out;
        pos = cursor;
        return Acceptable;
    }

  private:
    unsigned styles_;
};

// Refuses a typed key a box cannot take (a letter in a digits-only box): the box keeps its text
// and selection, as such a box does; the validator then only has pasted text to mend. Alt with a
// letter that is no label's mnemonic types nothing either (a box would take the letter), so a
// missed mnemonic leaves the box as it was. A filter, so it serves the boxes of a form and the
// host's own alike.
class RefusedKeys : public QObject {
  public:
    RefusedKeys(unsigned styles, QObject* parent) : QObject(parent), styles_(styles) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->modifiers() & Qt::AltModifier) && !(key->modifiers() & Qt::ControlModifier) &&
            !key->text().isEmpty() && key->text()[0].isPrint()) {
            event->accept();
            return true;
        }
        if (!(styles_ & kStyleDigitsOnly))
            return QObject::eventFilter(watched, event);
        const auto mods = key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
        const QString typed = key->text();
        if (mods == Qt::NoModifier && !typed.isEmpty() && typed[0].isPrint() &&
            !std::all_of(typed.begin(), typed.end(),
                         [](QChar c) { return c >= u'0' && c <= u'9'; })) {
            event->accept();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    unsigned styles_;
};

// A read-only box looks it, as the window system draws one, and takes no Tab stop.
void showReadOnly(QWidget* w) {
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        edit->setReadOnly(true);
    w->setFocusPolicy(Qt::NoFocus);
    QPalette palette = w->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    w->setPalette(palette);
}

// A caption as the dialog means it: mnemonic marks are the form's, not part of the text.
QString captionOf(const QString& shown, const std::string& text) {
    const QString wanted = fromCodePage(text);
    if (withoutMnemonic(shown) == wanted)
        return shown;
    QString escaped = wanted;
    return escaped.replace(u'&', QStringLiteral("&&"));
}

// Records, when the scope ends, what the dialog has made of a list's selection.
class SelectionSetByDialog {
  public:
    explicit SelectionSetByDialog(QWidget* widget) : list_(dynamic_cast<ListBoxWidget*>(widget)) {}
    ~SelectionSetByDialog() {
        if (list_)
            list_->dialogSetSelection();
    }
    SelectionSetByDialog(const SelectionSetByDialog&) = delete;
    SelectionSetByDialog& operator=(const SelectionSetByDialog&) = delete;

  private:
    ListBoxWidget* list_;
};

bool labelled(const ControlTemplate& c) {
    return !c.label.empty() && (c.kind == ControlKind::Edit || c.kind == ControlKind::ListBox ||
                                c.kind == ControlKind::DropDown);
}

}  // namespace

QtDialogWindow::QtDialogWindow(QtDialogHost& host, QWidget* parent)
    : QDialog(parent), host_(host) {}

void QtDialogWindow::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const auto mods = event->modifiers() & ~Qt::KeypadModifier;
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && mods == Qt::NoModifier) {
        event->accept();
        host_.pressEnter();
        return;
    }
    if (key == Qt::Key_Escape && mods == Qt::NoModifier) {
        event->accept();
        host_.pressEscape();
        return;
    }
    QDialog::keyPressEvent(event);
}

void QtDialogWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    host_.shown();
}

void QtDialogWindow::closeEvent(QCloseEvent* event) {
    if (host_.ending()) {
        event->accept();
        return;
    }
    // The dialog decides: it may refuse to close, or run Done.
    event->ignore();
    host_.pressCloseBox();
}

void QtDialogWindow::reject() {
    if (host_.ending())
        QDialog::reject();
    else
        host_.pressEscape();
}

QtDialogHost::QtDialogHost(const DialogTemplate& dialogTemplate, QWidget* parent)
    : template_(dialogTemplate), window_(new QtDialogWindow(*this, parent)) {
    window_->setWindowTitle(fromCodePage(template_.caption));
    window_->setModal(true);
    build();
    focusConnection_ = QObject::connect(qApp, &QApplication::focusChanged, window_,
                                        [this](QWidget*, QWidget* now) { focusMoved(now); });
}

QtDialogHost::~QtDialogHost() {
    QObject::disconnect(focusConnection_);
    delete window_;
}

void QtDialogHost::build() {
    const DialogForm* form = findDialogForm(template_.id);
    if (form) {
        form->setup(window_);
        window_->setWindowTitle(fromCodePage(template_.caption));
        // A label is drawn a little wider than the font measures it on some screens, and a
        // layout that gives it no more than that cuts its last letter against the box it names.
        for (auto* label : window_->findChildren<QLabel*>())
            if (label->buddy())
                label->setMinimumWidth(label->sizeHint().width() +
                                       label->fontMetrics().averageCharWidth());
        for (const auto& c : template_.controls) {
            auto* w = window_->findChild<QWidget*>(controlName(c.id));
            if (!w || !widgetFitsControl(w, c)) {
                // A form out of step with its template; the forms test catches this.
                qWarning("form %s: control %d missing or of another kind", form->name, c.id);
                controls_.clear();
                break;
            }
            controls_[c.id] = Control{c, w};
        }
        if (controls_.empty()) {
            const QString title = window_->windowTitle();
            QWidget* parent = window_->parentWidget();
            delete window_;
            window_ = new QtDialogWindow(*this, parent);
            window_->setWindowTitle(title);
            window_->setModal(true);
        }
    }
    if (controls_.empty())
        buildGenerated();
    std::map<int, QButtonGroup*> radioGroups;
    for (const auto& c : template_.controls) {
        QWidget* w = controls_[c.id].widget;
        bindControl(c, w);
        if (c.kind == ControlKind::Radio) {
            auto& group = radioGroups[c.group];
            if (!group)
                group = new QButtonGroup(window_);
            group->addButton(qobject_cast<QAbstractButton*>(w));
        }
        ids_[w] = c.id;
        if (c.kind == ControlKind::Button && (c.styles & kStyleDefault))
            default_ = c.id;
    }
    linkListsInStep(window_);
    setDefaultButton(default_);
}

// The dialogs without a form: a column of labelled controls over a grid of buttons.
void QtDialogHost::buildGenerated() {
    auto* grid = new QGridLayout(window_);
    auto* buttons = new QGridLayout;
    int row = 0;
    int buttonCount = 0;
    for (const auto& c : template_.controls) {
        QWidget* w = nullptr;
        switch (c.kind) {
            case ControlKind::Label:
                w = new QLabel(fromCodePage(c.label), window_);
                break;
            case ControlKind::GroupBox: {
                auto* label = new QLabel(fromCodePage(c.label), window_);
                QFont font = label->font();
                font.setBold(true);
                label->setFont(font);
                w = label;
                break;
            }
            case ControlKind::Edit:
                if (c.styles & kStyleMultiLine)
                    w = new QPlainTextEdit(window_);
                else
                    w = new QLineEdit(window_);
                break;
            case ControlKind::Button:
                w = new QPushButton(fromCodePage(c.label), window_);
                break;
            case ControlKind::CheckBox:
                w = new QCheckBox(fromCodePage(c.label), window_);
                break;
            case ControlKind::Radio:
                w = new QRadioButton(fromCodePage(c.label), window_);
                break;
            case ControlKind::ListBox:
                w = new ListBoxWidget(window_);
                break;
            case ControlKind::DropDown:
                w = new QComboBox(window_);
                break;
        }
        w->setObjectName(controlName(c.id));
        if (c.kind == ControlKind::Button) {
            buttons->addWidget(w, buttonCount / 4, buttonCount % 4);
            ++buttonCount;
        } else if (labelled(c)) {
            grid->addWidget(new QLabel(fromCodePage(c.label), window_), row, 0);
            grid->addWidget(w, row++, 1);
        } else {
            grid->addWidget(w, row++, 0, 1, 2);
        }
        controls_[c.id] = Control{c, w};
    }
    grid->addLayout(buttons, row, 0, 1, 2);
}

// What a control does, the same whether a form drew it or the host did.
void QtDialogHost::bindControl(const ControlTemplate& c, QWidget* w) {
    if (c.styles & kStyleDisabled)
        w->setEnabled(false);
    if (auto* edit = qobject_cast<QPlainTextEdit*>(w)) {
        edit->setTabChangesFocus(true);
        edit->setReadOnly((c.styles & kStyleReadOnly) != 0);
        edit->installEventFilter(new RefusedKeys(c.styles & ~kStyleDigitsOnly, edit));
        QObject::connect(edit, &QPlainTextEdit::textChanged, window_, [this, id = c.id] {
            if (live())
                dialog_->textChanged(*this, id);
        });
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        edit->setValidator(new BoxValidator(c.styles, edit));
        edit->installEventFilter(new RefusedKeys(c.styles, edit));
        if (c.maxLength > 0)
            edit->setMaxLength(static_cast<int>(c.maxLength));
        QObject::connect(edit, &QLineEdit::textChanged, window_, [this, id = c.id] {
            if (live())
                dialog_->textChanged(*this, id);
        });
    }
    if (c.styles & kStyleReadOnly)
        showReadOnly(w);
    // What a dialog puts in a label (a team's name, say) is text: "<b>" or "&" shows as typed.
    if (auto* label = qobject_cast<QLabel*>(w))
        label->setTextFormat(Qt::PlainText);
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        // Only the dialog moves the default button, and a click leaves the focus where it was,
        // as the in-memory host does.
        if (auto* push = qobject_cast<QPushButton*>(button))
            push->setAutoDefault(false);
        button->setFocusPolicy(Qt::TabFocus);
        QObject::connect(button, &QAbstractButton::clicked, window_, [this, id = c.id] {
            if (live())
                dialog_->command(*this, id);
        });
    } else if (auto* list = dynamic_cast<ListBoxWidget*>(w)) {
        list->setSelectionMode((c.styles & kStyleMultiSelect) ? QAbstractItemView::MultiSelection
                                                              : QAbstractItemView::SingleSelection);
        list->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        QObject::connect(list, &QListWidget::itemSelectionChanged, window_,
                         [this, list, id = c.id] {
                             list->selectionMoved = true;
                             if (list->dialogChose())
                                 return;
                             if (list->stepping())
                                 list->noteSteppedSelection();
                             else
                                 listSelectionChanged(id);
                         });
        list->onClickedSelected = [this, id = c.id] { listSelectionChanged(id); };
        list->onSteppedTo = [this, id = c.id] { listSelectionChanged(id); };
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        QObject::connect(combo, &QComboBox::activated, window_, [this, id = c.id] {
            if (live())
                dialog_->selectionChanged(*this, id);
        });
    }
}

const QtDialogHost::Control* QtDialogHost::find(int id) const {
    const auto it = controls_.find(id);
    return it == controls_.end() ? nullptr : &it->second;
}

QWidget* QtDialogHost::widget(int id) const {
    const Control* c = find(id);
    return c ? c->widget : nullptr;
}

void QtDialogHost::sizeForOpening() {
    // As large as the form asks with what the dialog has put in it, never past the screen: room
    // is left for the window frame.
    QSize size = window_->sizeHint().expandedTo(window_->minimumSizeHint());
    if (const QScreen* screen = window_->screen())
        size = size.boundedTo(screen->availableSize() - QSize(16, 48));
    window_->resize(size);
}

void QtDialogHost::shown() {
    // Focus given while the window was hidden is given again once it shows, so the dialog opens
    // with the focus where it put it, not in the first box of the Tab chain.
    if (const Control* c = find(focused_); c && c->widget->focusPolicy() != Qt::NoFocus)
        c->widget->setFocus(Qt::OtherFocusReason);
}

void QtDialogHost::focusFirstTabStop() {
    // A dialog that puts the focus nowhere opens with it on its first tab stop, chosen here by
    // the host's rule rather than by the widgets' focus chain.
    if (focused_ == 0 && !closed_)
        if (const int first = firstTabStop(*this, template_); first != 0)
            focus(first);
}

void QtDialogHost::listSelectionChanged(int id) {
    if (live())
        dialog_->selectionChanged(*this, id);
}

int QtDialogHost::exec(Dialog& dialog) {
    dialog_ = &dialog;
    dialog.opened(*this);
    focusFirstTabStop();
    if (closed_)
        return result_;
    sizeForOpening();
    window_->exec();
    // Closed by the window system without the dialog's say (its owner went away): a cancel.
    if (!closed_) {
        closed_ = true;
        result_ = kIdCancel;
    }
    return result_;
}

void QtDialogHost::open(Dialog& dialog) {
    dialog_ = &dialog;
    dialog.opened(*this);
    focusFirstTabStop();
    if (!closed_) {
        sizeForOpening();
        window_->show();
    }
}

void QtDialogHost::pressEnter() {
    if (!live() || default_ == 0)
        return;
    const Control* c = find(default_);
    if (c && c->widget->isEnabled())
        dialog_->command(*this, default_);
}

void QtDialogHost::pressEscape() {
    if (live())
        dialog_->escape(*this);
}

void QtDialogHost::pressCloseBox() {
    if (live())
        dialog_->closeBox(*this);
}

void QtDialogHost::focusMoved(QWidget* now) {
    // The focus taken from a control of the active dialog without going anywhere else.
    if (!now && QApplication::activeWindow() == window_) {
        moveFocus(0);
        return;
    }
    // Focus moving to another window (a message box) is not the dialog's business.
    for (QWidget* w = now; w; w = w->parentWidget()) {
        const auto it = ids_.find(w);
        if (it != ids_.end()) {
            moveFocus(it->second);
            return;
        }
        if (w == window_)
            return;
    }
}

void QtDialogHost::moveFocus(int id) {
    if (id == focused_ || !live())
        return;
    const int previous = focused_;
    focused_ = id;
    if (onFocusMoved)
        onFocusMoved(id);
    if (previous != 0)
        dialog_->focusLost(*this, previous);
    if (id != 0 && focused_ == id && live())
        dialog_->focusGained(*this, id);
}

std::string QtDialogHost::text(int id) const {
    const Control* c = find(id);
    if (!c)
        return {};
    if (auto* edit = qobject_cast<QLineEdit*>(c->widget))
        return toCodePage(edit->text());
    if (auto* edit = qobject_cast<QPlainTextEdit*>(c->widget)) {
        std::string text = toCodePage(edit->toPlainText());
        std::erase(text, '\t');
        return text;
    }
    if (auto* label = qobject_cast<QLabel*>(c->widget))
        return toCodePage(label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(c->widget))
        return toCodePage(withoutMnemonic(button->text()));
    if (auto* group = qobject_cast<QGroupBox*>(c->widget))
        return toCodePage(withoutMnemonic(group->title()));
    return {};
}

void QtDialogHost::setText(int id, const std::string& text) {
    const Control* c = find(id);
    if (!c)
        return;
    if (auto* edit = qobject_cast<QLineEdit*>(c->widget)) {
        // Text set by the dialog is shown as it is (a negative number read from a file, say):
        // the box's style governs typing only.
        const QValidator* validator = edit->validator();
        edit->setValidator(nullptr);
        const int limit = edit->maxLength();
        edit->setMaxLength(32767);
        const QString shown = fromCodePage(text);
        // Setting a box's text tells the dialog even when the text stays the same, as the
        // window system does.
        const bool same = edit->text() == shown;
        edit->setText(shown);
        if (same && live())
            dialog_->textChanged(*this, id);
        edit->setMaxLength(limit);
        edit->setValidator(validator);
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(c->widget)) {
        edit->setPlainText(fromCodePage(text));
    } else if (auto* label = qobject_cast<QLabel*>(c->widget)) {
        label->setText(fromCodePage(text));
    } else if (auto* button = qobject_cast<QAbstractButton*>(c->widget)) {
        button->setText(captionOf(button->text(), text));
    } else if (auto* group = qobject_cast<QGroupBox*>(c->widget)) {
        group->setTitle(captionOf(group->title(), text));
    }
}

bool QtDialogHost::checked(int id) const {
    const Control* c = find(id);
    auto* button = c ? qobject_cast<QAbstractButton*>(c->widget) : nullptr;
    return button && button->isChecked();
}

void QtDialogHost::setChecked(int id, bool checked) {
    const Control* c = find(id);
    if (auto* button = c ? qobject_cast<QAbstractButton*>(c->widget) : nullptr) {
        const QSignalBlocker block(button);
        button->setChecked(checked);
    }
}

void QtDialogHost::enable(int id, bool enabled) {
    if (const Control* c = find(id))
        c->widget->setEnabled(enabled);
}

bool QtDialogHost::enabled(int id) const {
    const Control* c = find(id);
    return c && c->widget->isEnabled();
}

void QtDialogHost::focus(int id, bool selectAll) {
    const Control* c = find(id);
    if (!c)
        return;
    moveFocus(id);
    if (focused_ != id)
        return;  // a focus handler moved it on
    c->widget->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(c->widget); edit && selectAll)
        edit->selectAll();
}

void QtDialogHost::setDefaultButton(int id) {
    if (id != default_ && onDefaultMoved)
        onDefaultMoved(id);
    default_ = id;
    for (const auto& [otherId, c] : controls_)
        if (auto* button = qobject_cast<QPushButton*>(c.widget))
            button->setDefault(otherId == id);
}

void QtDialogHost::listClear(int id) {
    const Control* c = find(id);
    if (!c)
        return;
    const QSignalBlocker block(c->widget);
    const SelectionSetByDialog note(c->widget);
    if (auto* list = qobject_cast<QListWidget*>(c->widget))
        list->clear();
    if (auto* combo = qobject_cast<QComboBox*>(c->widget))
        combo->clear();
}

int QtDialogHost::listAdd(int id, const std::string& text) {
    const Control* c = find(id);
    if (!c)
        return -1;
    if (!(c->control.styles & kStyleSorted))
        return listInsert(id, -1, text);
    // After every line that does not sort after the new one, so equal lines keep their order.
    int low = 0;
    int high = listCount(id);
    while (low < high) {
        const int mid = low + (high - low) / 2;
        if (listLess(text, listText(id, mid)))
            high = mid;
        else
            low = mid + 1;
    }
    return listInsert(id, low, text);
}

int QtDialogHost::listInsert(int id, int index, const std::string& text) {
    const Control* c = find(id);
    if (!c)
        return -1;
    const int count = listCount(id);
    if (index < 0 || index > count)
        index = count;
    const QSignalBlocker block(c->widget);
    const SelectionSetByDialog note(c->widget);
    if (auto* list = qobject_cast<QListWidget*>(c->widget))
        list->insertItem(index, fromCodePage(text));
    else if (auto* combo = qobject_cast<QComboBox*>(c->widget)) {
        // A drop-down shows its first line as soon as it has one; here nothing is chosen until
        // the dialog or the user chooses.
        const bool none = combo->currentIndex() < 0;
        combo->insertItem(index, fromCodePage(text));
        if (none)
            combo->setCurrentIndex(-1);
    } else {
        return -1;
    }
    return index;
}

void QtDialogHost::listDelete(int id, int index) {
    const Control* c = find(id);
    if (!c || index < 0 || index >= listCount(id))
        return;
    const QSignalBlocker block(c->widget);
    const SelectionSetByDialog note(c->widget);
    if (auto* list = qobject_cast<QListWidget*>(c->widget)) {
        // Taking a line out moves the list's current line on to the next one and may select
        // it; here the other lines keep their selection, and the current line goes with the
        // deleted one, so a second Delete finds nothing selected.
        const int current = list->currentRow();
        std::vector<int> selected;
        for (int row = 0; row < list->count(); ++row)
            if (row != index && list->item(row)->isSelected())
                selected.push_back(row < index ? row : row - 1);
        delete list->takeItem(index);
        list->clearSelection();
        for (int row : selected)
            list->item(row)->setSelected(true);
        const int now =
            current == index || current < 0 ? -1 : (current < index ? current : current - 1);
        list->selectionModel()->setCurrentIndex(
            now < 0 ? QModelIndex() : list->model()->index(now, 0), QItemSelectionModel::NoUpdate);
    }
    if (auto* combo = qobject_cast<QComboBox*>(c->widget)) {
        const int current = combo->currentIndex();
        combo->removeItem(index);
        if (current == index)
            combo->setCurrentIndex(-1);
    }
}

int QtDialogHost::listCount(int id) const {
    const Control* c = find(id);
    if (!c)
        return 0;
    if (auto* list = qobject_cast<QListWidget*>(c->widget))
        return list->count();
    if (auto* combo = qobject_cast<QComboBox*>(c->widget))
        return combo->count();
    return 0;
}

std::string QtDialogHost::listText(int id, int index) const {
    const Control* c = find(id);
    if (!c || index < 0 || index >= listCount(id))
        return {};
    if (auto* list = qobject_cast<QListWidget*>(c->widget))
        return toCodePage(list->item(index)->text());
    if (auto* combo = qobject_cast<QComboBox*>(c->widget))
        return toCodePage(combo->itemText(index));
    return {};
}

int QtDialogHost::listSelected(int id) const {
    const Control* c = find(id);
    if (!c)
        return -1;
    if (auto* combo = qobject_cast<QComboBox*>(c->widget))
        return combo->currentIndex();
    auto* list = qobject_cast<QListWidget*>(c->widget);
    if (!list)
        return -1;
    if (c->control.styles & kStyleMultiSelect)
        return list->currentRow();
    const auto selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.front());
}

void QtDialogHost::listSelect(int id, int index) {
    const Control* c = find(id);
    if (!c)
        return;
    if (index < -1 || index >= listCount(id))
        index = -1;
    const QSignalBlocker block(c->widget);
    const SelectionSetByDialog note(c->widget);
    if (auto* combo = qobject_cast<QComboBox*>(c->widget)) {
        combo->setCurrentIndex(index);
    } else if (auto* list = qobject_cast<QListWidget*>(c->widget)) {
        list->clearSelection();
        if (index >= 0) {
            list->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
        } else {
            list->setCurrentRow(-1);
        }
    }
}

bool QtDialogHost::listIsSelected(int id, int index) const {
    const Control* c = find(id);
    auto* list = c ? qobject_cast<QListWidget*>(c->widget) : nullptr;
    if (!list)
        return c && index >= 0 && listSelected(id) == index;
    QListWidgetItem* item = list->item(index);
    return item && item->isSelected();
}

void QtDialogHost::listSetSelected(int id, int index, bool selected) {
    const Control* c = find(id);
    auto* list = c ? qobject_cast<QListWidget*>(c->widget) : nullptr;
    if (!list) {
        if (c && selected)
            listSelect(id, index);
        return;
    }
    QListWidgetItem* item = list->item(index);
    if (!item)
        return;
    const QSignalBlocker block(list);
    const SelectionSetByDialog note(list);
    if (!(c->control.styles & kStyleMultiSelect) && selected)
        list->clearSelection();
    item->setSelected(selected);
}

MessageAnswer QtDialogHost::message(const std::string& text, const std::string& caption,
                                    MessageButtons buttons, MessageAnswer defaultAnswer) {
    // The shell's message boxes, owned by the dialog, so one test hook answers them all.
    return QtMessageBoxes(window_).show(text, caption, buttons, defaultAnswer);
}

void QtDialogHost::endDialog(int result) {
    if (closed_)
        return;
    closed_ = true;
    result_ = result;
    window_->done(result);
}

int QtDialogRunner::run(const DialogTemplate& dialogTemplate, Dialog& dialog) {
    QtDialogHost host(dialogTemplate, parent_);
    return host.exec(dialog);
}

}  // namespace scoralis
