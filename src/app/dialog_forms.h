#pragma once
// The dialogs' Qt Designer forms (src/app/forms/<name>.ui), one per dialog template, laid out as
// drawn: control widgets named c<ID>, their labels l<ID> with a mnemonic and a buddy, the Tab
// order in the form. The Qt host finds the controls by name and gives them their behaviour; a
// form holds no logic.

#include <QString>
#include <string>
#include <vector>

#include "platform/dialog_template.h"

class QDialog;
class QWidget;

namespace scoralis {

struct DialogForm {
    const char* name;  // the form's file name; the dialog command's name
    int templateId;
    DialogTemplate (*makeTemplate)();
    void (*setup)(QDialog* window);  // puts the form's widgets and layout on window
};

const std::vector<DialogForm>& dialogForms();
const DialogForm* findDialogForm(int templateId);
const DialogForm* findDialogForm(const std::string& name);

QString controlName(int id);  // "c1008"
QString labelName(int id);    // "l1008"
// The text without its mnemonic marks: "&Add" is "Add", "&&" a single "&".
QString withoutMnemonic(const QString& text);
// Whether the widget is what a control of this kind is drawn as.
bool widgetFitsControl(const QWidget* widget, const ControlTemplate& control);
// Lists sharing an "inStep" name scroll together, as the columns of one table.
void linkListsInStep(QWidget* window);

}  // namespace scoralis
