#pragma once
// Score > Import Scores From File... and File > Merge Station Files...: choose the file(s), show
// what would happen, and store and save only on Apply.

#include <QString>
#include <string_view>

#include "platform/menu_commands.h"
#include "platform/session.h"

class QWidget;

namespace scoralis {

// Both return true when the contest was changed and saved.
bool importScoresCommand(QWidget* owner, Session& session);
bool mergeStationsCommand(QWidget* owner, Session& session);
// The import's preview of CSV bytes already at hand (`name` heads the counts), then Apply.
bool importScoresPreview(QWidget* owner, Session& session, const QString& name,
                         std::string_view bytes);

}  // namespace scoralis
