#pragma once
// Score > Import Scores From File... and File > Merge Station Files...: choose the file(s), show
// what would happen, and store and save only on Apply.

#include "platform/menu_commands.h"
#include "platform/session.h"

class QWidget;

namespace scoralis {

// Both return true when the contest was changed and saved.
bool importScoresCommand(QWidget* owner, Session& session);
bool mergeStationsCommand(QWidget* owner, Session& session);

}  // namespace scoralis
